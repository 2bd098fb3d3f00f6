// DestroyParticle: the sound, the lifetime and the hide and show triggers.
#include "run/scenery/DestroyParticle.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Start plays the sound and then either books the object's destruction or, when hideObjects is
// set, sends that object its hide trigger and leaves the removal to ShowPanelHide. OnDestroy sends
// the matching show trigger, whichever way the effect ends.
void Trigger(GameObject* target, const char* trigger) {
    if (!target) return;
    if (Animator* animator = target->GetComponent<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

void DestroyParticle::BindOperations(Operations<DestroyParticle>& ops) {
    ops.Bind("ShowPanelHide", &DestroyParticle::ShowPanelHide);
}

void DestroyParticle::Start() {
    // A non-empty list overrides the single sound set beforehand.
    if (!listSound.empty())
        sound = listSound[static_cast<size_t>(Random::Range(0, static_cast<int>(listSound.size())))];
    Modules::PlayAudioClipFree(sound, sound && sound->name == "EatCoin");
    // Leaving here also skips the hide trigger and the booked removal.
    if (timeMore < 0) return;
    float lifetime = timeMore;
    // Particles lasting 2 seconds with a margin of 0.5 give a lifetime of 2.5.
    if (const ParticleSystem* particles = GetComponent<ParticleSystem>()) lifetime += particles->duration;
    if (!hideObjects) {
        Destroy(gameObject(), lifetime);
        return;
    }
    Trigger(hideObjects.get(), "TriHide");
    Invoke("ShowPanelHide", lifetime);
}

void DestroyParticle::ShowPanelHide() {
    Destroy(gameObject());
}

void DestroyParticle::OnDestroy() {
    Trigger(hideObjects.get(), "TriShow");
}
