// HeroSteps: small helpers the hero's step files share (HeroController.cpp and the
// HeroController*.cpp files of its motion, animation and contacts).
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

class BarrierInformation;
class CameraController;

namespace HeroSteps {

// A ray from origin that sees neither the hero nor the pick-ups' triggers over the track.
bool RayHit(engine::Vector3 origin, engine::Vector3 direction, engine::RaycastHit& hit);
// An id for an object that a reused slot does not repeat.
int InstanceId(const engine::GameObject* go);
bool Playing();
void SetShown(const engine::Ref<engine::GameObject>& go, bool on);
engine::GameObject* ObstacleOf(engine::GameObject* other, const BarrierInformation* info);
// The run's follow camera, on the main camera's object.
CameraController* Follow();
// The main camera's object, which carries the track, the page and the drone scheduler.
engine::GameObject* MainCamera();
void ResetTimeFollow();
// Shows the stun stars and lets them switch themselves off after their time.
void ShowStunned(const engine::Ref<engine::GameObject>& effect);
// The short vibration of a stumble or a crash.
void Vibrate();

}  // namespace HeroSteps
