/*
 * Covers the object's ownership of its components, the searches over the scene and the sending of
 * messages. Searches start from the World's roots and pass over destroyed and inactive objects.
 * Creation, activation and newly attached components are reported to the World once the object's
 * own fields are set.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go first, in reverse order, so the transform outlives them.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

// For "/Level/Door" the leading slash goes, "Level" is matched against the roots and "Door" is
// looked up below the match. A root whose match is missing or inactive does not end the search, so
// a later root of the same name can still answer.
GameObject* GameObject::Find(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Transform* root : World::Get().roots()) {
        GameObject* go = root->gameObject();
        if (go->isDestroyed() || go->name() != first) continue;
        Transform* t = rest.empty() ? root : root->Find(rest);
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

namespace {
// Walks depth first, parent before children. An inactive or destroyed object cuts off its whole
// subtree. With firstOnly, out must be empty on entry, since any content ends the walk.
void CollectTagged(Transform* t, std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->isDestroyed()) return;
    if (go->tag == tag) {
        out.push_back(go);
        if (firstOnly) return;
    }
    for (Transform* c : t->children()) {
        CollectTagged(c, tag, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Transform* root : World::Get().roots()) {
        CollectTagged(root, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Transform* root : World::Get().roots()) CollectTagged(root, tag, out, false);
    return out;
}

void GameObject::SetActive(bool on) {
    // A destroyed object keeps its last state, and the World hears of real changes only.
    if (activeSelf_ == on || destroyed_) return;
    activeSelf_ = on;
    World::Get().OnActiveChanged(this, on);
}

bool GameObject::SendMessage(std::string_view name, const Arg& arg) const {
    bool any = false;
    // Index loop: an operation may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        // Fetched anew on each pass, because an added component can make the vector reallocate.
        // The size is read again too, so the newcomer also gets the message.
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        // The |= does not short-circuit: every remaining component is called even after one has
        // answered.
        any |= c->CallOperation(name, arg);
    }
    return any;
}

void GameObject::AttachComponent(Component* c) {
    // The owner is set before the World is told, so code reached from there can already use
    // gameObject(). From the next line on, the list owns the component.
    c->gameObject_ = this;
    components_.emplace_back(c);
    World::Get().OnComponentAdded(c);
}

}  // namespace engine
