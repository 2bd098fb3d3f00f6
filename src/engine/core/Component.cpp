/*
 * Holds the part of a component that is the same for every concrete type. Questions about the
 * owner go to the GameObject and get a null, empty or false answer while there is none. Timers and
 * routines are handed to the World, and operations by name go through the virtual
 * OperationsTable(), so a call made here reaches the derived type's own table.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Copies only the enabled flag. Owner, lifecycle flags and creation number keep their defaults, so
// a clone starts unattached and not yet awoken.
Component::Component(const Component& o) : Object(o), enabled_(o.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->tag == tag;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already switched when the World hears of it, and setting the same value again
    // never gets this far.
    if (gameObject_) World::Get().OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyed_;
}

const OperationTable& Component::OperationsTable() const {
    static const OperationTable empty;
    return empty;
}

bool Component::CallOperation(std::string_view name, const Arg& arg) {
    const OperationFn* fn = OperationsTable().Find(name);
    // False means the name is unknown; it says nothing about how an operation went.
    if (!fn) return false;
    (*fn)(this, arg);
    return true;
}

bool Component::HasOperation(std::string_view name) const {
    return OperationsTable().Find(name) != nullptr;
}

void Component::SendMessage(std::string_view name, const Arg& arg) const {
    if (gameObject_) gameObject_->SendMessage(name, arg);
}

void Component::Invoke(std::string_view name, float delay) {
    // The negative rate marks a single call; InvokeRepeating lets only rates above zero through,
    // so the two cannot be confused.
    World::Get().Invoke(this, name, delay, -1.0);
}
void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
    // A rate of zero would call every frame as often as the catch-up allows: refuse it.
    if (!(rate > 0.0f)) {
        // The negated test also catches NaN, which a plain rate <= 0 would let pass.
        Debug::LogError("InvokeRepeating \"" + std::string(name) + "\" needs a rate above zero");
        return;
    }
    World::Get().Invoke(this, name, delay, rate);
}
void Component::CancelInvoke(std::string_view name) {
    World::Get().CancelInvoke(this, name);
}
void Component::CancelInvoke() {
    World::Get().CancelInvokeAll(this);
}
bool Component::IsInvoking(std::string_view name) const {
    return World::Get().IsInvoking(this, name);
}
bool Component::IsInvoking() const {
    return World::Get().IsInvokingAny(this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return World::Get().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    World::Get().StopRoutine(id);
}
void Component::StopAllRoutines() {
    World::Get().StopRoutinesOf(this);
}

}  // namespace engine
