// Component: the unit of game behaviour attached to a GameObject. Game components derive from
// `Behaviour<T>`, which gives them copying (for templates), their table of operations by name
// and the set of hooks they override, so the frame loop calls only what exists.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Operations.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Bits of the hooks a component type overrides.
enum HookBits : uint32_t {
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
};

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& o);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Hooks. Each is optional.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnApplicationPause(bool paused) {}

    // Lower runs first within a phase; equal orders run in creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Operations by name.
    bool CallOperation(std::string_view name, const Arg& arg = {});
    bool HasOperation(std::string_view name) const;
    void SendMessage(std::string_view name, const Arg& arg = {}) const;

    // Delayed calls in scaled game time; they outlive deactivation and die with the component.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Routines stop when the object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Defined here, through the object's type once GameObject.h has made it complete: a file
    // that calls these without including GameObject.h fails to compile, instead of linking in
    // a debug build and failing to link in an optimised one.
    template <class T>
    T* GetComponent() const {
        return Owner<T>()->template GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return Owner<T>()->template GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return Owner<T>()->template GetComponentInParent<T>();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Owner<T>()->template GetComponentsInChildren<T>(includeInactive);
    }

    // Engine internals.
    virtual Component* CloneComponent() const = 0;
    virtual const OperationTable& OperationsTable() const;
    virtual uint32_t HookMask() const { return 0; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    uint64_t creationSeq() const { return creationSeq_; }

  private:
    friend class GameObject;
    friend class World;
    // The object's type, named through T so that it is looked up where the call is instantiated.
    template <class T>
    struct OwnerOf {
        using type = GameObject;
    };
    template <class T>
    typename OwnerOf<T>::type* Owner() const {
        return gameObject_;
    }
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    bool startQueued_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet: keeps the pair balanced
    uint32_t hookMask_ = 0;
    uint32_t liveIn_ = 0;  // the phase lists it is in (hook bits)
    int liveOrder_ = 0;    // its execution order when it joined them
    uint64_t creationSeq_ = 0;
};

// CRTP base for game components: `class HeroController : public Behaviour<HeroController>`.
// Optional: `static void BindOperations(Operations<HeroController>& ops)`.
template <class T>
class Behaviour : public Component {
  public:
    Component* CloneComponent() const override { return new T(static_cast<const T&>(*this)); }

    const OperationTable& OperationsTable() const override {
        static const OperationTable table = [] {
            OperationTable t;
            if constexpr (requires(Operations<T> & o) { T::BindOperations(o); }) {
                Operations<T> ops(t);
                T::BindOperations(ops);
            }
            return t;
        }();
        return table;
    }

    uint32_t HookMask() const override {
        uint32_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            m |= kHookFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
        return m;
    }
};

}  // namespace engine
