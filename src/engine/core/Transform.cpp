/*
 * Keeps the scene tree's links and derives world placement from local values. A transform's
 * parent_ and the list holding it (the parent's children_, or World's roots_) must agree, so
 * SetParent changes both together. World getters go up through the parents; world setters convert
 * into the parent's space and store local fields. CachedWorld needs no invalidation calls, since
 * it compares stamps and local values at each read.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
void SetSceneRecursive(GameObject* go, uint32_t scene);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// An empty path gives this transform itself, and empty parts are skipped, so "A//B" equals "A/B".
// Each part takes the first child of that name without backtracking: if only the second of two "A"
// children holds "B", "A/B" gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->gameObject()->name() == name) return c;
        if (Transform* t = c->FindDeep(name)) return t;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : World::Get().roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : World::Get().roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    World::NoteHierarchyChange();
    list.erase(it);
    // Clamped after the removal, so a large index means the end: of four siblings three remain,
    // and SetAsLastSibling's 1 << 30 becomes 3.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

// Counts a transform as its own child, which lets SetParent refuse itself as well as its
// descendants.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::RemoveChild(Transform* c) {
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Joining (or leaving) an object that is being destroyed would leave a pointer into freed memory.
    if (gameObject()->isDestroyed() || (newParent && newParent->gameObject()->isDestroyed())) return;
    // Read before relinking, since these go through the old parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();

    World& w = World::Get();
    World::NoteHierarchyChange();
    if (parent_)
        parent_->RemoveChild(this);
    else
        w.RemoveRoot(this);
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        // The whole subtree takes the new parent's scene; one moved to the root keeps its handle.
        SetSceneRecursive(gameObject(), parent_->gameObject()->sceneHandle());
    } else {
        w.AddRoot(this);
    }

    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // Per axis, world scale 6 under parent scale 2 gives local 3; a zero parent axis keeps the
        // world value instead of dividing by zero.
        localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                      ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    // Comes last because OnEnable or OnDisable may run here, and they then see the final
    // placement.
    w.OnActiveChanged(gameObject(), gameObject()->activeSelf());
}

namespace {
// Stamps of computed world matrices: each new matrix takes the next, so one stamp names one
// matrix of one transform for the whole process.
uint64_t nextWorldStamp = 1;

// Compares bits, not values, so an unchanged NaN matches itself and does not force a new matrix at
// each read.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

const Matrix4x4& Transform::CachedWorld() const {
    // The parent first: its stamp says whether the matrix this one was made from still holds.
    const Matrix4x4* parentWorld = parent_ ? &parent_->CachedWorld() : nullptr;
    // No parent gives 0, which no computed matrix carries. Stamps are unique across transforms, so
    // a change of parent shows as a mismatch too: a child made from stamp 5 rebuilds once its
    // parent holds 9.
    const uint64_t parentStamp = parent_ ? parent_->cache_.stamp : 0;
    WorldCache& c = cache_;
    if (c.stamp != 0 && c.parentStamp == parentStamp && SameBits(c.position, localPosition) &&
        SameBits(c.rotation, localRotation) && SameBits(c.scale, localScale))
        return c.world;
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    c.world = parentWorld ? *parentWorld * local : local;
    c.position = localPosition;
    c.rotation = localRotation;
    c.scale = localScale;
    c.parentStamp = parentStamp;
    c.stamp = nextWorldStamp++;
    return c.world;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->CachedWorld().MultiplyPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation).normalized() : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    localRotation = parent_ ? (Quaternion::Inverse(parent_->rotation()) * world).normalized() : world;
}

// Multiplies the scales axis by axis and ignores the rotations between levels.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return CachedWorld().MultiplyPoint(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return worldToLocalMatrix().MultiplyPoint(world);
}

void Transform::Translate(Vector3 delta, Space space) {
    // A Self delta is rotated but not scaled, so its length stays in world units.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 e, Space space) {
    Quaternion q = Quaternion::Euler(e);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        localRotation = (localRotation * q).normalized();
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - position();
    // Within about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, up));
}

namespace {
void SetSceneRecursive(GameObject* go, uint32_t scene) {
    World::Get().SetScene(go, scene);
}
}  // namespace

}  // namespace engine
