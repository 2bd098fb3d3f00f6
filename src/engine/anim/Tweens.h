// Tweens: preset animators for UI boxes. A box animator has two states driven by triggers:
// "Open" (the default, so activating a box plays it) scales the box in from nearly 0 to 1;
// "Close" scales it out and its end event calls "OffBox" (BoxCloser), which deactivates the box.
// "TriOpen" and "TriClose" reach their state from any state, restarting it if it already plays.
#pragma once

#include "engine/anim/AnimatorController.h"

namespace engine {

class Animator;
class GameObject;

namespace Tweens {

constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kClosedScale = 0.01f;

AnimatorControllerPtr MakeBoxController(float openSeconds = kOpenSeconds, float closeSeconds = kCloseSeconds);
// Adds a BoxCloser (unless there is one) and an animator with the box controller to `box`.
Animator* MakeBoxAnimator(GameObject* box, float openSeconds = kOpenSeconds,
                          float closeSeconds = kCloseSeconds);
// Shows a box and plays its opening: activates it and sets "TriOpen".
void OpenBox(GameObject* box);
// Plays a box's closing (it deactivates itself at the end): sets "TriClose".
void CloseBox(GameObject* box);

}  // namespace Tweens
}  // namespace engine
