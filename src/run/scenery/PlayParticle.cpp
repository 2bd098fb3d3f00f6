// A pooled effect's play and its busy test, which the pools use to pick a free effect.
#include "run/scenery/PlayParticle.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "state/Modules.h"

using namespace engine;

// Play starts the sound and the particles and, when hideObjects is set, triggers its hiding and
// books ShowPanelHide to bring it back. IsPlay reports whether the effect is still busy.
void PlayParticle::BindOperations(Operations<PlayParticle>& ops) {
    ops.Bind("ShowPanelHide", &PlayParticle::ShowPanelHide);
}

bool PlayParticle::IsPlay() const {
    // The object's own particle system decides alone; the first child is asked only when there is
    // none.
    if (auto* own = GetComponent<ParticleSystem>()) return own->isPlaying();
    if (transform()->childCount() > 0)
        if (auto* first = transform()->GetChild(0)->gameObject()->GetComponent<ParticleSystem>())
            return first->isPlaying();
    return false;
}

void PlayParticle::Play(bool isCoins, bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree(audioPlay, isCoins);
    if (auto* own = GetComponent<ParticleSystem>()) own->Play(false);
    // Only direct children are started here, not deeper ones.
    for (Transform* child : transform()->children())
        if (auto* ps = child->gameObject()->GetComponent<ParticleSystem>()) ps->Play(false);
    if (hideObjects) {
        if (auto* ani = hideObjects->GetComponent<Animator>()) ani->SetTrigger("TriHide");
        Invoke("ShowPanelHide", timeParticle);
    }
}

void PlayParticle::ShowPanelHide() {
    // The call comes timeParticle seconds later, so the reference is tested again.
    if (!hideObjects) return;
    if (auto* ani = hideObjects->GetComponent<Animator>()) ani->SetTrigger("TriShow");
}
