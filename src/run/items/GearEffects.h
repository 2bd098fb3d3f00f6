// The small components that dress the ridden and worn gear: boost flames of a board, the sparks
// of a boat and of a board's sides, hoverbike parts hidden where hoverbikes do not exist, jetpack
// effects hidden outside the run, and the hoverboard count shown for a moment on the main page.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

struct FlameSkisEffect {
    engine::Ref<engine::GameObject> effect;  // carries the flame's particles
    float normalValue = 0;                   // particle start speed while cruising
    float speedValue = 0;                    // and during a boost
};

class PlayFlameSkis : public engine::Behaviour<PlayFlameSkis> {
  public:
    std::vector<FlameSkisEffect> listFrames;
    float timeReset = 3;

    static void BindOperations(engine::Operations<PlayFlameSkis>& ops);
    void PlaySpeedFlame();
    void ResetStatus();
};

class PlaySparksBoat : public engine::Behaviour<PlaySparksBoat> {
  public:
    engine::Ref<engine::GameObject> containSparks;

    static void BindOperations(engine::Operations<PlaySparksBoat>& ops);
    void ShowHideSparks(bool show);
};

class PlaySparksSkis : public engine::Behaviour<PlaySparksSkis> {
  public:
    engine::Ref<engine::ParticleSystem> parLeft, parRight;

    void PlayParticle(bool leftSide);
};

// Hides its object each time it is activated while hoverbike content is switched off.
class TurnOffHoverbike : public engine::Behaviour<TurnOffHoverbike> {
  public:
    void OnEnable() override;
};

// Hides the listed effects of a jetpack model shown outside the run (menus, previews).
class TurnOffJectpackEffect : public engine::Behaviour<TurnOffJectpackEffect> {
  public:
    std::vector<engine::Ref<engine::GameObject>> listEffect;

    void Awake() override;
};

class WarningHoverboard : public engine::Behaviour<WarningHoverboard> {
  public:
    float timeShow = 3;
    engine::Ref<engine::Label> textNumber;

    static void BindOperations(engine::Operations<WarningHoverboard>& ops);
    void ShowWarning();
    void DisableMe();
};
