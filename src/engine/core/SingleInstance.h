// The one live copy of a component kept in a static `Instance` handle: the first copy claims it
// at its creation step, a later copy destroys its own object, and the live copy lets go of the
// handle when it is destroyed.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// True when `self` is (now) the live copy; false when it is a second copy, whose object is
// destroyed. The live copy survives scene loads when `keepAcrossScenes`.
template <class T>
bool ClaimInstance(Ref<T>& instance, T* self, bool keepAcrossScenes) {
    if (instance && instance.get() != self) {
        Destroy(self->gameObject());
        return false;
    }
    instance = self;
    if (keepAcrossScenes) DontDestroyOnLoad(self->gameObject());
    return true;
}

// Empties `instance` when `self` is the live copy; true when it was.
template <class T>
bool ReleaseInstance(Ref<T>& instance, const T* self) {
    if (instance.get() != self) return false;
    instance = nullptr;
    return true;
}

}  // namespace engine
