// World: owns every scene object, runs the component life cycle, delayed calls, routines and the
// frame, and loads scenes. One per process (`World::Get()`); tests call `World::Reset()`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A phase that the physics layer (or a test) plugs into each fixed step, after FixedUpdate.
using FixedStepHook = std::function<void()>;
using FrameHook = std::function<void()>;

class World {
  public:
    static World& Get();
    // Destroys everything and starts a fresh world (time, scenes, routines, delayed calls).
    static void Reset();

    // --- objects ---
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Destroyed at the end of the frame (after `delay` seconds of game time when given).
    void Destroy(GameObject* go, float delay = 0.0f);
    void Destroy(Component* c);
    // Runs the destruction hooks and empties every handle now; the memory goes at the frame's end.
    void DestroyImmediate(GameObject* go);
    // Copies a subtree: every component's fields, handles inside the subtree pointing into the copy.
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                            bool worldPositionStays = false);
    GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    void DontDestroyOnLoad(GameObject* go);
    // An inactive object kept across scene loads under which templates are stored.
    Transform* TemplateRoot();
    const std::vector<Transform*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // --- scenes ---
    using SceneBuilder = std::function<void()>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    // Requested now, carried out at the end of this frame (or of the next, when asked between
    // frames); the last request of a frame wins.
    void LoadScene(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    uint32_t activeSceneHandle() const { return sceneHandle_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    // Load at once (program start and tests); inside a frame or a scene builder it waits like LoadScene.
    void LoadSceneNow(const std::string& name);
    // While building, creation steps wait until the build ends, so a builder can set fields first.
    void BeginBuild();
    void EndBuild();

    // --- the frame ---
    // One frame with `realDelta` seconds of real time (capped at 0.1 s).
    void Step(double realDelta);
    void AddFixedStepHook(FixedStepHook hook) { fixedHooks_.push_back(std::move(hook)); }
    void AddRenderHook(FrameHook hook) { renderHooks_.push_back(std::move(hook)); }
    void AddInputHook(FrameHook hook) { inputHooks_.push_back(std::move(hook)); }
    // Runs each due-for-start component's Start (normally done by the frame).
    void FlushStarts();
    void BroadcastApplicationPause(bool paused);

    // --- delayed calls ---
    void Invoke(Component* c, std::string_view name, double delay, double rate);
    void CancelInvoke(const Component* c, std::string_view name);
    void CancelInvokeAll(const Component* c);
    bool IsInvoking(const Component* c, std::string_view name) const;
    bool IsInvokingAny(const Component* c) const;
    size_t pendingInvokeCount() const { return invokes_.size(); }

    // --- routines ---
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineId id) const;
    size_t routineCount() const;

    // Internal: life-cycle plumbing called by GameObject and Component.
    void OnComponentAdded(Component* c);
    void OnActiveChanged(GameObject* go, bool nowActive);
    void OnComponentEnabledChanged(Component* c);
    void SetScene(GameObject* go, uint32_t scene);  // the subtree's scene
    // How many components each per-frame phase calls now (enabled, started, on active objects).
    size_t liveCount(uint32_t hook) const;
    // Counts the changes of the hierarchy's shape: objects made or destroyed, parents and the
    // order of siblings, activation, components added, enabled, disabled or destroyed. It never
    // goes back (not even for a new world), so whatever was worked out from the hierarchy at one
    // count holds for as long as the count is the same.
    static uint64_t hierarchyStamp() { return hierarchyStamp_; }

  private:
    World();
    ~World();
    struct Invocation {
        Ref<Component> target;
        const Component* owner;
        std::string name;
        double due;
        double rate;  // < 0: once
        uint64_t seq;
        bool cancelled = false;
    };
    struct RoutineEntry {
        RoutineId id;
        Ref<Component> owner;
        const Component* ownerPtr;
        Routine::Handle handle;
        bool running = false;
        bool stopRequested = false;
    };

    void Awaken(Component* c);
    void DeliverEnable(Component* c);
    void DeliverDisable(Component* c);
    void InsertOrdered(Component* c);
    void MergeAddedInPhase();
    void ActivateSubtree(GameObject* go);
    void DeactivateSubtree(GameObject* go);
    void RefreshActive(GameObject* go, bool parentActive, std::vector<GameObject*>& changed);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
    void RunPhase(uint32_t hook);
    // Puts a component into (or takes it out of) the phase lists its hooks and flags call for.
    void RefreshLive(Component* c);
    void RefreshLiveObject(GameObject* go);
    void RunDueInvokes();
    void ResumeRoutines(WaitKind phase);
    void ResumeEntry(size_t index);
    void ProcessDestroys();
    void CompactComponents();
    void DoSceneLoad(const std::string& name);
    void AddRoot(Transform* t);
    void RemoveRoot(Transform* t);
    GameObject* CloneTree(const GameObject* src, Transform* parent,
                          std::vector<std::pair<const Object*, Object*>>& map);

    friend class GameObject;
    friend class Transform;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> ordered_;  // by execution order, then creation
    bool orderedDirty_ = false;
    // While a phase walks `ordered_`, new components wait here, so the walk neither repeats nor
    // skips anyone.
    int phaseDepth_ = 0;
    std::vector<Component*> addedInPhase_;
    // Per phase (Update, FixedUpdate, LateUpdate): only the components that phase calls, in
    // the same order as `ordered_`. An entry taken out while a phase walks its list is left
    // empty (its key stays, so the walk can find its place again) and swept afterwards.
    struct LiveEntry {
        int order;
        uint64_t seq;
        Component* c;
    };
    struct LiveList {
        std::vector<LiveEntry> entries;
        bool changed = false;  // entries moved since the walk last looked
        bool holes = false;    // some entry is empty
        int walking = 0;
    };
    static constexpr int kPhases = 3;
    LiveList live_[kPhases];
    bool objectsDestroyed_ = false;     // some object waits to be freed
    bool componentsDestroyed_ = false;  // some component destroyed on its own waits to be freed
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> awakeQueue_;  // during a build
    int buildDepth_ = 0;
    uint64_t nextSeq_ = 1;

    std::vector<Invocation> invokes_;
    uint64_t invokeSeq_ = 1;
    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutine_ = 1;

    struct DelayedDestroy {
        Ref<GameObject> target;
        double due;
    };
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    std::map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    uint32_t sceneHandle_ = 1;
    bool loading_ = false;  // a scene builder is running
    Ref<GameObject> templateRoot_;

    static void NoteHierarchyChange() { ++hierarchyStamp_; }
    static inline uint64_t hierarchyStamp_ = 1;

    std::vector<FixedStepHook> fixedHooks_;
    std::vector<FrameHook> renderHooks_;
    std::vector<FrameHook> inputHooks_;
    bool inFrame_ = false;
};

// Shorthands in the style game code expects.
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return World::Get().Instantiate(original, parent, worldPositionStays);
}
inline GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    return World::Get().Instantiate(original, position, rotation, parent);
}
inline void Destroy(GameObject* go, float delay = 0.0f) {
    World::Get().Destroy(go, delay);
}
inline void Destroy(Component* c) {
    World::Get().Destroy(c);
}
inline void DontDestroyOnLoad(GameObject* go) {
    World::Get().DontDestroyOnLoad(go);
}

namespace SceneManager {
inline void LoadScene(const std::string& name) {
    World::Get().LoadScene(name);
}
inline const std::string& ActiveSceneName() {
    return World::Get().activeScene();
}
}  // namespace SceneManager

}  // namespace engine
