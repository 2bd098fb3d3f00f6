// Every scene object and component registers in one slot table; `Ref<T>` is a generational
// weak handle into it, so a reference to something destroyed or unloaded reads as empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// The slot table. Slots are reused; each reuse bumps the generation.
class ObjectRegistry {
  public:
    struct Slot {
        Object* ptr = nullptr;
        uint32_t generation = 1;
    };
    static uint32_t Register(Object* o);
    static void Unregister(uint32_t slot);
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        auto& s = slots();
        if (slot >= s.size()) return nullptr;
        const Slot& e = s[slot];
        return e.generation == generation ? e.ptr : nullptr;
    }
    static uint32_t GenerationOf(uint32_t slot) { return slots()[slot].generation; }
    static size_t LiveCount();

  private:
    static std::vector<Slot>& slots();
};

// Base of everything that can be referenced by handle.
class Object {
  public:
    Object() : slot_(ObjectRegistry::Register(this)), generation_(ObjectRegistry::GenerationOf(slot_)) {}
    // A copy is a new object with a handle of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        if (!released_) ObjectRegistry::Unregister(slot_);
    }

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // Every handle to this object reads empty from now on, though its memory is freed later
    // (an object destroyed in the middle of a frame stays readable by the code walking it).
    void ReleaseHandles() {
        if (released_) return;
        released_ = true;
        ObjectRegistry::Unregister(slot_);
    }

  private:
    uint32_t slot_;
    uint32_t generation_;
    bool released_ = false;
};

class RefBase;

// While a subtree is copied, every handle that is copy-constructed is recorded here, so the
// copy's handles into the template's own subtree can be pointed at the copy afterwards.
class RefCopyRecorder {
  public:
    static RefCopyRecorder* active;
    std::vector<RefBase*> refs;
    void Add(RefBase* r) { refs.push_back(r); }
    void Remove(RefBase* r) {
        for (auto& p : refs)
            if (p == r) p = nullptr;
    }
};

class RefBase {
  public:
    RefBase() = default;
    explicit RefBase(const Object* o) {
        if (o) {
            slot_ = o->slot();
            generation_ = o->generation();
        }
    }
    RefBase(const RefBase& o) : slot_(o.slot_), generation_(o.generation_) {
        if (RefCopyRecorder::active) RefCopyRecorder::active->Add(this);
    }
    RefBase& operator=(const RefBase& o) {
        slot_ = o.slot_;
        generation_ = o.generation_;
        return *this;
    }
    ~RefBase() {
        if (RefCopyRecorder::active) RefCopyRecorder::active->Remove(this);
    }

    Object* object() const { return generation_ ? ObjectRegistry::Resolve(slot_, generation_) : nullptr; }
    void Reset() { slot_ = generation_ = 0; }
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    void Retarget(uint32_t slot, uint32_t generation) {
        slot_ = slot;
        generation_ = generation;
    }
    bool SameTarget(const RefBase& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

  private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never matches a live slot
};

// A weak handle to an object or component of type T.
template <class T>
class Ref : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* o) : RefBase(static_cast<const Object*>(o)) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : RefBase(o) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

}  // namespace engine
