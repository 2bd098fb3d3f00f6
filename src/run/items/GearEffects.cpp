// The gear's dressing components (see GearEffects.h).
#include "run/items/GearEffects.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "state/Modules.h"

using namespace engine;

// Drives gear effects from flags in Modules and from direct calls, with timed steps going through
// operations bound by name. A name given to Invoke or CancelInvoke must match its string in
// BindOperations. Missing objects or particle systems are skipped.
void PlayFlameSkis::BindOperations(Operations<PlayFlameSkis>& ops) {
    ops.Bind("ResetStatus", &PlayFlameSkis::ResetStatus);
}

void PlayFlameSkis::PlaySpeedFlame() {
    for (const FlameSkisEffect& flame : listFrames)
        if (GameObject* go = flame.effect.get())
            if (auto* ps = go->GetComponent<ParticleSystem>()) ps->startSpeed = flame.speedValue;
    // Dropping the pending reset gives the latest boost its full time: with timeReset 3, boosts at
    // 0 s and 2 s end at 5 s, not 3 s.
    CancelInvoke("ResetStatus");
    Invoke("ResetStatus", timeReset);
}

void PlayFlameSkis::ResetStatus() {
    for (const FlameSkisEffect& flame : listFrames)
        if (GameObject* go = flame.effect.get())
            if (auto* ps = go->GetComponent<ParticleSystem>()) ps->startSpeed = flame.normalValue;
}

void PlaySparksBoat::BindOperations(Operations<PlaySparksBoat>& ops) {
    ops.Bind("ShowHideSparks", &PlaySparksBoat::ShowHideSparks);
}

void PlaySparksBoat::ShowHideSparks(bool show) {
    GameObject* sparks = containSparks.get();
    if (!sparks) return;
    sparks->SetActive(show);
    if (!show) return;
    // The list already holds the nested systems, so each one is restarted by itself.
    for (ParticleSystem* ps : sparks->GetComponentsInChildren<ParticleSystem>()) {
        ps->Stop(false);
        ps->Play(false);
    }
}

void PlaySparksSkis::PlayParticle(bool leftSide) {
    ParticleSystem* ps = (leftSide ? parLeft : parRight).get();
    if (!ps) return;
    ps->Stop(true);
    ps->Play(true);
}

void TurnOffHoverbike::OnEnable() {
    if (!Modules::allowHoverbike) gameObject()->SetActive(false);
}

// The page is checked once, on waking; effects hidden here are not shown again by this component.
void TurnOffJectpackEffect::Awake() {
    GameObject* run = Modules::containMainGame.get();
    if (run && run->activeInHierarchy()) return;
    for (const auto& effect : listEffect)
        if (GameObject* go = effect.get()) go->SetActive(false);
}

void WarningHoverboard::BindOperations(Operations<WarningHoverboard>& ops) {
    ops.Bind("ShowWarning", &WarningHoverboard::ShowWarning);
    ops.Bind("DisableMe", &WarningHoverboard::DisableMe);
}

// Does not activate the object itself. A repeated call restarts the countdown to DisableMe.
void WarningHoverboard::ShowWarning() {
    if (Label* label = textNumber.get()) label->text = std::to_string(Modules::totalSkis);
    CancelInvoke();
    Invoke("DisableMe", timeShow);
}

void WarningHoverboard::DisableMe() {
    gameObject()->SetActive(false);
}
