// World: objects, the component life cycle, scenes, the frame, delayed calls and routines.
// Sections (search for "[SECTION] name"):
//   objects: create, destroy (deferred and at once), freeing
//   copies: Instantiate and the handles inside a copy
//   life cycle: Awake, OnEnable/OnDisable, Start, the phase lists and the phases
//   scenes: registration and loading
//   the frame: World::Step
//   delayed calls: Invoke and its kin
//   routines: start, stop, resume
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace engine {

World& World::Get() {
    static World* w = new World();  // lives for the process; never torn down at exit
    return *w;
}

World::World() = default;
World::~World() = default;

void World::Reset() {
    World& w = Get();
    NoteHierarchyChange();
    // Tear everything down, persistent objects and templates included.
    std::vector<Transform*> roots = w.roots_;
    for (Transform* r : roots)
        if (!r->gameObject()->isDestroyed()) w.DestroyNow(r->gameObject());
    w.objects_.clear();
    w.roots_.clear();
    w.ordered_.clear();
    w.orderedDirty_ = false;
    for (LiveList& l : w.live_) l = LiveList{};
    w.phaseDepth_ = 0;
    w.addedInPhase_.clear();
    w.objectsDestroyed_ = w.componentsDestroyed_ = false;
    w.startQueue_.clear();
    w.awakeQueue_.clear();
    w.buildDepth_ = 0;
    w.invokes_.clear();
    for (auto& r : w.routines_)
        if (r.handle) r.handle.destroy();
    w.routines_.clear();
    w.destroyQueue_.clear();
    w.componentDestroyQueue_.clear();
    w.delayedDestroys_.clear();
    w.scenes_.clear();
    w.activeScene_.clear();
    w.pendingScene_.clear();
    w.sceneHandle_ = 1;
    w.loading_ = false;
    w.templateRoot_.Reset();
    w.inFrame_ = false;
    Time::Reset();
    Input::Reset();
    // Subsystem hooks (physics, UI, render) are installed once per process and stay.
}

// [SECTION] objects

GameObject* World::CreateObject(std::string name, Transform* parent) {
    if (parent && parent->gameObject()->destroyed_) {
        // A child of an object on its way out would be left pointing at freed memory.
        Debug::LogWarning("\"" + name + "\" made under a destroyed object goes to the scene root");
        parent = nullptr;
    }
    NoteHierarchyChange();
    auto* go = new GameObject(std::move(name));
    objects_.emplace_back(go);
    auto* t = new Transform();
    t->gameObject_ = go;
    t->awoken_ = t->started_ = true;
    go->transform_ = t;
    go->components_.emplace_back(t);
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        go->scene_ = parent->gameObject()->scene_;
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        go->scene_ = sceneHandle_;
        go->activeInHierarchy_ = true;
        AddRoot(t);
    }
    return go;
}

void World::AddRoot(Transform* t) {
    NoteHierarchyChange();
    roots_.push_back(t);
}

void World::RemoveRoot(Transform* t) {
    NoteHierarchyChange();
    roots_.erase(std::remove(roots_.begin(), roots_.end(), t), roots_.end());
}

void World::SetScene(GameObject* go, uint32_t scene) {
    go->scene_ = scene;
    for (Transform* c : go->transform_->children_) SetScene(c->gameObject(), scene);
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* root = go->transform()->root();
    SetScene(root->gameObject(), 0);
}

Transform* World::TemplateRoot() {
    if (!templateRoot_) {
        GameObject* go = CreateObject("Templates");
        go->activeSelf_ = false;
        go->activeInHierarchy_ = false;
        SetScene(go, 0);
        templateRoot_ = go;
    }
    return templateRoot_->transform();
}

void World::Destroy(GameObject* go, float delay) {
    if (!go || go->destroyed_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<GameObject>(go), Time::timeAsDouble() + delay});
        return;
    }
    if (go->pendingDestroy_) return;
    go->pendingDestroy_ = true;
    destroyQueue_.emplace_back(go);
}

void World::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    if (dynamic_cast<Transform*>(c)) {
        Destroy(c->gameObject());
        return;
    }
    if (c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    componentDestroyQueue_.emplace_back(c);
}

void World::DestroyImmediate(GameObject* go) {
    if (!go || go->destroyed_) return;
    // The caller may be deep inside a hook of this very object, a walk over the components or
    // another destruction: freeing waits for the frame's end (or the next one, between frames).
    DestroyNow(go);
}

void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    // Parts already being destroyed belong to the destruction that started on them.
    if (go->destroyed_) return;
    out.push_back(go);
    for (Transform* c : go->transform_->children_) CollectSubtree(c->gameObject(), out);
}

void World::DestroyNow(GameObject* go) {
    NoteHierarchyChange();
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) g->destroyed_ = true;
    for (GameObject* g : subtree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (!c->destroyed_) DeliverDisable(c);
        }
    }
    for (GameObject* g : subtree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            RefreshLive(c);
            if (c->awoken_) c->OnDestroy();
            CancelInvokeAll(c);
            StopRoutinesOf(c);
        }
        g->activeInHierarchy_ = false;
    }
    Transform* t = go->transform_;
    if (t->parent_)
        t->parent_->RemoveChild(t);
    else
        RemoveRoot(t);
    t->parent_ = nullptr;
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) c->ReleaseHandles();
        g->ReleaseHandles();
    }
    orderedDirty_ = true;
    objectsDestroyed_ = true;
}

void World::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    NoteHierarchyChange();
    DeliverDisable(c);
    c->destroyed_ = true;
    RefreshLive(c);
    if (c->awoken_) c->OnDestroy();
    CancelInvokeAll(c);
    StopRoutinesOf(c);
    c->ReleaseHandles();
    orderedDirty_ = true;
    componentsDestroyed_ = true;
}

void World::CompactComponents() {
    if (!orderedDirty_ || phaseDepth_ > 0) return;
    ordered_.erase(
        std::remove_if(ordered_.begin(), ordered_.end(), [](Component* c) { return c->destroyed_; }),
        ordered_.end());
    orderedDirty_ = false;
}

void World::ProcessDestroys() {
    double now = Time::timeAsDouble();
    for (auto& d : delayedDestroys_)
        if (d.due <= now + 1e-9)
            if (GameObject* g = d.target.get()) Destroy(g);
    delayedDestroys_.erase(
        std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                       [now](const DelayedDestroy& d) { return !d.target || d.due <= now + 1e-9; }),
        delayedDestroys_.end());

    // OnDestroy may destroy more; keep going until the queues are empty.
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyComponentNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs)
            if (GameObject* g = r.get(); g && !g->destroyed_) DestroyNow(g);
    }
    // Nothing is freed while a phase still walks the component list.
    if (phaseDepth_ > 0) return;
    CompactComponents();
    if (objectsDestroyed_ || componentsDestroyed_) NoteHierarchyChange();  // memory goes now
    if (objectsDestroyed_) {
        objectsDestroyed_ = false;
        objects_.erase(
            std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; }),
            objects_.end());
    }
    // Components removed on their own: drop them from their objects.
    if (componentsDestroyed_) {
        componentsDestroyed_ = false;
        for (auto& o : objects_) {
            auto& cs = o->components_;
            if (std::any_of(cs.begin(), cs.end(), [](auto& c) { return c->destroyed_; }))
                cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->destroyed_; }),
                         cs.end());
        }
    }
}

// [SECTION] copies

GameObject* World::CloneTree(const GameObject* src, Transform* parent,
                             std::vector<std::pair<const Object*, Object*>>& map) {
    GameObject* go = CreateObject(src->name_, parent);
    go->tag = src->tag;
    go->layer = src->layer;
    go->activeSelf_ = src->activeSelf_;
    go->activeInHierarchy_ = src->activeSelf_ && (parent ? parent->gameObject()->activeInHierarchy_ : true);
    go->transform_->localPosition = src->transform_->localPosition;
    go->transform_->localRotation = src->transform_->localRotation;
    go->transform_->localScale = src->transform_->localScale;
    map.emplace_back(src, go);
    map.emplace_back(src->transform_, go->transform_);
    for (auto& c : src->components_) {
        if (c.get() == src->transform_ || c->destroyed_) continue;
        Component* copy = c->CloneComponent();
        if (!copy) continue;
        map.emplace_back(c.get(), copy);
        go->AttachComponent(copy);
    }
    for (Transform* child : src->transform_->children_)
        if (!child->gameObject()->destroyed_) CloneTree(child->gameObject(), go->transform_, map);
    return go;
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || original->destroyed_) return nullptr;
    Vector3 wp = original->transform_->position();
    Quaternion wr = original->transform_->rotation();
    Vector3 ws = original->transform_->lossyScale();

    RefCopyRecorder recorder;
    RefCopyRecorder* previous = RefCopyRecorder::active;
    RefCopyRecorder::active = &recorder;
    std::vector<std::pair<const Object*, Object*>> map;
    BeginBuild();
    GameObject* root = CloneTree(original, parent, map);
    RefCopyRecorder::active = previous;

    // Handles that pointed into the original's subtree now point into the copy.
    std::unordered_map<uint64_t, Object*> byHandle;
    byHandle.reserve(map.size());
    for (auto& [from, to] : map)
        byHandle[(static_cast<uint64_t>(from->slot()) << 32) | from->generation()] = to;
    for (RefBase* r : recorder.refs) {
        if (!r) continue;
        auto it = byHandle.find((static_cast<uint64_t>(r->slot()) << 32) | r->generation());
        if (it != byHandle.end()) r->Retarget(it->second->slot(), it->second->generation());
    }

    root->name_ += "(Clone)";
    if (!parent || worldPositionStays) {
        root->transform_->SetPosition(wp);
        root->transform_->SetRotation(wr);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        root->transform_->localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                        ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    EndBuild();
    return root;
}

GameObject* World::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    if (!original || original->destroyed_) return nullptr;
    // Place before the creation steps run, so they see the final placement.
    BeginBuild();
    GameObject* go = Instantiate(original, parent, false);
    if (go) {
        go->transform_->SetPosition(position);
        go->transform_->SetRotation(rotation);
    }
    EndBuild();
    return go;
}

// [SECTION] life cycle

void World::OnComponentAdded(Component* c) {
    NoteHierarchyChange();
    c->creationSeq_ = nextSeq_++;
    c->hookMask_ = c->HookMask();
    if (c->gameObject_->destroyed_) {
        // Added from a destruction hook: it goes with its object, without ever running.
        c->destroyed_ = true;
        c->ReleaseHandles();
        return;
    }
    if (phaseDepth_ > 0)
        addedInPhase_.push_back(c);
    else
        InsertOrdered(c);
    if (!c->gameObject_->activeInHierarchy_) return;
    if (buildDepth_ > 0)
        awakeQueue_.emplace_back(c);
    else
        Awaken(c);
}

void World::InsertOrdered(Component* c) {
    int order = c->ExecutionOrder();
    auto pos = std::upper_bound(ordered_.begin(), ordered_.end(), order,
                                [](int o, Component* x) { return o < x->ExecutionOrder(); });
    if (pos == ordered_.end())
        ordered_.push_back(c);
    else
        ordered_.insert(pos, c);
}

void World::MergeAddedInPhase() {
    if (phaseDepth_ > 0 || addedInPhase_.empty()) return;
    std::vector<Component*> added = std::move(addedInPhase_);
    addedInPhase_.clear();
    for (Component* c : added) InsertOrdered(c);
}

void World::DeliverEnable(Component* c) {
    if (c->enableDelivered_) return;
    c->enableDelivered_ = true;
    c->OnEnable();
}

void World::DeliverDisable(Component* c) {
    if (!c->enableDelivered_) return;
    c->enableDelivered_ = false;
    c->OnDisable();
}

void World::Awaken(Component* c) {
    if (c->destroyed_) return;
    GameObject* g = c->gameObject_;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (c->destroyed_ || g->destroyed_) return;
    }
    if (c->enabled_ && g->activeInHierarchy_) {
        DeliverEnable(c);
        if (!c->started_ && !c->startQueued_ && !c->destroyed_) {
            c->startQueued_ = true;
            startQueue_.emplace_back(c);
        }
    }
}

namespace {
// Lower execution orders first; equal orders keep their creation order.
void SortByExecutionOrder(std::vector<Ref<Component>>& batch) {
    bool mixed = false;
    for (auto& r : batch)
        if (Component* c = r.get(); c && c->ExecutionOrder() != 0) mixed = true;
    if (!mixed) return;
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return (a ? a->ExecutionOrder() : 0) < (b ? b->ExecutionOrder() : 0);
    });
}
}  // namespace

void World::BeginBuild() {
    ++buildDepth_;
}

void World::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // A creation step may copy or build more; that build wakes its own objects when it ends,
    // inside the step that made it, and never reaches into the rest of this batch.
    std::vector<Ref<Component>> batch = std::move(awakeQueue_);
    awakeQueue_.clear();
    SortByExecutionOrder(batch);
    for (auto& r : batch) {
        Component* c = r.get();
        if (c && c->gameObject_->activeInHierarchy_ && !c->awoken_) Awaken(c);
    }
}

void World::RefreshActive(GameObject* go, bool parentActive, std::vector<GameObject*>& changed) {
    bool now = parentActive && go->activeSelf_;
    if (now != go->activeInHierarchy_) {
        go->activeInHierarchy_ = now;
        changed.push_back(go);
    }
    for (Transform* c : go->transform_->children_) RefreshActive(c->gameObject(), now, changed);
}

void World::OnActiveChanged(GameObject* go, bool) {
    NoteHierarchyChange();
    Transform* p = go->transform_->parent_;
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    std::vector<GameObject*> changed;
    RefreshActive(go, parentActive, changed);
    // The phases see the new state at once, as they did when they read the flags as they went.
    for (GameObject* g : changed) RefreshLiveObject(g);
    for (GameObject* g : changed) {
        if (g->destroyed_) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroyed_ || c == g->transform_) continue;
            // Read again for each component: a hook may have switched the object back, and the
            // balanced OnEnable/OnDisable pair follows wherever it ends up.
            if (g->activeInHierarchy_) {
                if (buildDepth_ > 0 && !c->awoken_)
                    awakeQueue_.emplace_back(c);
                else
                    Awaken(c);
            } else {
                StopRoutinesOf(c);
                DeliverDisable(c);
            }
        }
    }
}

void World::OnComponentEnabledChanged(Component* c) {
    NoteHierarchyChange();
    RefreshLive(c);
    GameObject* g = c->gameObject_;
    if (!g->activeInHierarchy_ || c->destroyed_ || !c->awoken_) return;
    if (c->enabled_) {
        DeliverEnable(c);
        if (!c->started_ && !c->startQueued_ && !c->destroyed_) {
            c->startQueued_ = true;
            startQueue_.emplace_back(c);
        }
    } else {
        DeliverDisable(c);
    }
}

void World::FlushStarts() {
    if (startQueue_.empty()) return;
    std::vector<Ref<Component>> queue = std::move(startQueue_);
    startQueue_.clear();
    SortByExecutionOrder(queue);
    for (auto& r : queue) {
        Component* c = r.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->destroyed_) continue;
        // Already on its way out (a second singleton removing itself in Awake): it never starts.
        if (c->pendingDestroy_ || c->gameObject_->pendingDestroy_) continue;
        if (c->isActiveAndEnabled()) {
            c->started_ = true;
            RefreshLive(c);
            c->Start();
        }
        // Not ready: it is queued again when it is next enabled.
    }
}

namespace {
int PhaseIndex(uint32_t hook) {
    return hook == kHookUpdate ? 0 : hook == kHookFixedUpdate ? 1 : 2;
}
}  // namespace

size_t World::liveCount(uint32_t hook) const {
    size_t n = 0;
    for (const LiveEntry& e : live_[PhaseIndex(hook)].entries)
        if (e.c) ++n;
    return n;
}

void World::RefreshLiveObject(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) RefreshLive(go->components_[i].get());
}

void World::RefreshLive(Component* c) {
    // What the walk over every component used to test before each call, in one place.
    uint32_t want = 0;
    if (c->started_ && c->enabled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy_)
        want = c->hookMask_ & (kHookUpdate | kHookFixedUpdate | kHookLateUpdate);
    const uint32_t diff = want ^ c->liveIn_;
    if (!diff) return;
    if (c->liveIn_ == 0) c->liveOrder_ = c->ExecutionOrder();
    const auto before = [](const LiveEntry& e, std::pair<int, uint64_t> key) {
        return e.order != key.first ? e.order < key.first : e.seq < key.second;
    };
    const std::pair<int, uint64_t> key{c->liveOrder_, c->creationSeq_};
    for (uint32_t hook : {kHookUpdate, kHookFixedUpdate, kHookLateUpdate}) {
        if (!(diff & hook)) continue;
        LiveList& list = live_[PhaseIndex(hook)];
        auto it = std::lower_bound(list.entries.begin(), list.entries.end(), key, before);
        bool found = it != list.entries.end() && it->order == key.first && it->seq == key.second;
        if (want & hook) {
            if (found) {
                it->c = c;  // an empty entry of its own, left by a walk: filled again
            } else {
                list.entries.insert(it, LiveEntry{key.first, key.second, c});
                list.changed = true;
            }
        } else if (found) {
            if (list.walking > 0) {
                it->c = nullptr;
                list.holes = true;
            } else {
                list.entries.erase(it);
            }
        }
    }
    c->liveIn_ = want;
}

void World::RunPhase(uint32_t hook) {
    FlushStarts();
    ++phaseDepth_;
    LiveList& list = live_[PhaseIndex(hook)];
    ++list.walking;
    // A call may add or take out components: an entry taken out is emptied in place, one added
    // goes to its place in the order, and the walk then finds its own place again by its key,
    // so whoever comes later in the order this frame is called, as before.
    for (size_t i = 0; i < list.entries.size();) {
        const LiveEntry e = list.entries[i];
        if (Component* c = e.c) {
            list.changed = false;
            switch (hook) {
                case kHookUpdate:
                    c->Update();
                    break;
                case kHookFixedUpdate:
                    c->FixedUpdate();
                    break;
                case kHookLateUpdate:
                    c->LateUpdate();
                    break;
                default:
                    break;
            }
            if (list.changed) {
                i = static_cast<size_t>(std::upper_bound(list.entries.begin(), list.entries.end(), e,
                                                         [](const LiveEntry& key, const LiveEntry& x) {
                                                             return key.order != x.order ? key.order < x.order
                                                                                         : key.seq < x.seq;
                                                         }) -
                                        list.entries.begin());
                continue;
            }
        }
        ++i;
    }
    if (--list.walking == 0 && list.holes) {
        std::erase_if(list.entries, [](const LiveEntry& x) { return x.c == nullptr; });
        list.holes = false;
    }
    --phaseDepth_;
    MergeAddedInPhase();
}

void World::BroadcastApplicationPause(bool paused) {
    ++phaseDepth_;
    const size_t n = ordered_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = ordered_[i];
        if (c->awoken_ && !c->destroyed_ && c->gameObject_->activeInHierarchy_) c->OnApplicationPause(paused);
    }
    --phaseDepth_;
    MergeAddedInPhase();
}

// [SECTION] scenes

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("no scene named \"" + name + "\"");
        return;
    }
    // Between frames the caller may be a scripted press still inside the page being replaced,
    // so the load always waits for a frame's end.
    pendingScene_ = name;
}

void World::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("no scene named \"" + name + "\"");
        return;
    }
    if (inFrame_ || loading_ || phaseDepth_ > 0) {
        pendingScene_ = name;
        return;
    }
    pendingScene_.clear();
    DoSceneLoad(name);
}

void World::DoSceneLoad(const std::string& name) {
    // What an unloading object makes in its OnDisable or OnDestroy goes with its scene.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        std::vector<Transform*> roots = roots_;
        for (Transform* r : roots) {
            GameObject* g = r->gameObject();
            if (!g->destroyed_ && g->scene_ != 0) {
                DestroyNow(g);
                any = true;
            }
        }
        if (!any) break;
    }
    ProcessDestroys();
    ++sceneHandle_;
    activeScene_ = name;
    auto builder = scenes_[name];  // a copy: the builder may register scenes
    loading_ = true;
    BeginBuild();
    builder();
    EndBuild();
    loading_ = false;
}

// [SECTION] the frame

void World::Step(double realDelta) {
    inFrame_ = true;
    Time::State& t = Time::state();
    double dt = std::clamp(realDelta, 0.0, Time::kMaxFrameTime);
    t.frame++;
    t.unscaledDelta = dt;
    t.realTime += dt;
    t.delta = dt * t.scale;
    t.time += t.delta;

    for (auto& h : inputHooks_) h();

    // The fixed steps the scaled time owes: floor(time * 50), with a tolerance for the
    // rounding of the summed frame times, so 1 s is exactly 50 steps.
    FlushStarts();
    const auto owed = static_cast<uint64_t>(std::floor(t.time * Time::kStepsPerSecond + 1e-6));
    while (t.fixedSteps < owed) {
        t.fixedSteps++;
        t.inFixedStep = true;
        RunPhase(kHookFixedUpdate);
        for (auto& h : fixedHooks_) h();
        t.inFixedStep = false;
        ResumeRoutines(WaitKind::FixedStep);
    }

    RunPhase(kHookUpdate);
    ResumeRoutines(WaitKind::NextFrame);
    RunDueInvokes();
    RunPhase(kHookLateUpdate);
    for (auto& h : renderHooks_) h();
    ProcessDestroys();
    inFrame_ = false;
    if (!pendingScene_.empty()) {
        std::string n = std::move(pendingScene_);
        pendingScene_.clear();
        DoSceneLoad(n);
    }
}

// [SECTION] delayed calls

void World::Invoke(Component* c, std::string_view name, double delay, double rate) {
    if (!c) return;
    invokes_.push_back({Ref<Component>(c), c, std::string(name), Time::timeAsDouble() + std::max(0.0, delay),
                        rate, invokeSeq_++});
}

void World::CancelInvoke(const Component* c, std::string_view name) {
    for (auto& e : invokes_)
        if (e.owner == c && e.name == name) e.cancelled = true;
}

void World::CancelInvokeAll(const Component* c) {
    for (auto& e : invokes_)
        if (e.owner == c) e.cancelled = true;
}

bool World::IsInvoking(const Component* c, std::string_view name) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.owner == c && e.name == name) return true;
    return false;
}

bool World::IsInvokingAny(const Component* c) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.owner == c) return true;
    return false;
}

void World::RunDueInvokes() {
    const double now = Time::timeAsDouble() + 1e-9;
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].cancelled && invokes_[i].due <= now) due.push_back(i);
    if (!due.empty()) {
        std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
            const auto &x = invokes_[a], &y = invokes_[b];
            return x.due != y.due ? x.due < y.due : x.seq < y.seq;
        });
        for (size_t idx : due) {
            // A repeating call catches up when its rate is shorter than the frame.
            for (int guard = 0; guard < 1000; ++guard) {
                Invocation& e = invokes_[idx];
                if (e.cancelled || e.due > now) break;
                Component* c = e.target.get();
                if (!c || c->destroyed_) {
                    e.cancelled = true;
                    break;
                }
                std::string name = e.name;
                if (e.rate >= 0)
                    e.due += std::max(e.rate, 1e-3);
                else
                    e.cancelled = true;
                c->CallOperation(name);  // may add invocations: `e` is not used after this
            }
        }
    }
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(), [](const Invocation& e) { return e.cancelled; }),
        invokes_.end());
}

// [SECTION] routines

RoutineId World::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    if (!owner || owner->destroyed_ || !owner->gameObject_->activeInHierarchy_) {
        Debug::LogWarning("a routine cannot start on an inactive object");
        h.destroy();
        return 0;
    }
    RoutineId id = nextRoutine_++;
    routines_.push_back({id, Ref<Component>(owner), owner, h});
    ResumeEntry(routines_.size() - 1);
    return id;
}

void World::ResumeEntry(size_t index) {
    RoutineId id = routines_[index].id;
    Routine::Handle h = routines_[index].handle;
    routines_[index].running = true;
    h.promise().wait = {};
    h.resume();
    // The vector may have grown while the routine ran.
    for (auto& e : routines_) {
        if (e.id != id) continue;
        e.running = false;
        if (e.handle && (e.handle.done() || e.stopRequested)) {
            e.handle.destroy();
            e.handle = {};
        }
        break;
    }
}

void World::StopRoutine(RoutineId id) {
    for (auto& e : routines_) {
        if (e.id != id || !e.handle) continue;
        if (e.running)
            e.stopRequested = true;
        else {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void World::StopRoutinesOf(const Component* owner) {
    for (auto& e : routines_) {
        if (e.ownerPtr != owner || !e.handle) continue;
        if (e.running)
            e.stopRequested = true;
        else {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

bool World::IsRoutineRunning(RoutineId id) const {
    for (auto& e : routines_)
        if (e.id == id) return e.handle && !e.stopRequested;
    return false;
}

size_t World::routineCount() const {
    size_t n = 0;
    for (auto& e : routines_)
        if (e.handle && !e.stopRequested) ++n;
    return n;
}

void World::ResumeRoutines(WaitKind phase) {
    const size_t n = routines_.size();
    const uint64_t frame = Time::frameCount();
    const double now = Time::timeAsDouble(), real = Time::realtimeAsDouble();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.handle || e.running) continue;
        if (!e.owner) {
            e.handle.destroy();
            e.handle = {};
            continue;
        }
        const RoutineWait& w = e.handle.promise().wait;
        bool ready = false;
        if (phase == WaitKind::FixedStep) {
            ready = w.kind == WaitKind::FixedStep && Time::fixedStepCount() > w.frame;
        } else {
            switch (w.kind) {
                case WaitKind::None:
                case WaitKind::NextFrame:
                    ready = frame > w.frame;
                    break;
                case WaitKind::Seconds:
                    ready = now + 1e-9 >= w.until;
                    break;
                case WaitKind::Realtime:
                    ready = real + 1e-9 >= w.until;
                    break;
                case WaitKind::Until: {
                    // The predicate is game code: it may stop this very routine, which must not
                    // free the frame holding the predicate while it runs.
                    if (!w.predicate) {
                        ready = true;
                        break;
                    }
                    e.running = true;
                    bool result = w.predicate();
                    RoutineEntry& again = routines_[i];
                    again.running = false;
                    if (again.stopRequested) {
                        again.handle.destroy();
                        again.handle = {};
                        continue;
                    }
                    ready = result;
                    break;
                }
                case WaitKind::Routine:
                    ready = !IsRoutineRunning(w.routine);
                    break;
                case WaitKind::FixedStep:
                    break;
            }
        }
        if (ready) ResumeEntry(i);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineEntry& e) { return !e.handle && !e.running; }),
                    routines_.end());
}

}  // namespace engine
