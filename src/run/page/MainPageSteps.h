// MainPageSteps: small helpers the main page's step files share (PageMainGame.cpp and the
// PageMainGame*.cpp files of the run's start, the buttons and the input).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class HeroController;

namespace MainPageSteps {

// Two taps closer together than this use a hoverboard.
constexpr float kDoubleTapTime = 0.25f;
// The intro moves the hero and the chaser at most this far per second.
constexpr float kIntroSpeed = 7.5f;

void SetShown(engine::GameObject* object, bool shown);
// A box root opens only once a component on it fills it and closes it again (it takes
// "StartShowMessage"): an empty root would stay open for good and hold the back key.
bool HasBoxContent(const engine::GameObject* box);
// The run's hero, on Modules.mainCharacter.
HeroController* Hero();
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep);

}  // namespace MainPageSteps
