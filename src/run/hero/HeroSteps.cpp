// The hero's shared step helpers (see HeroSteps.h).
#include "run/hero/HeroSteps.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "run/chaser/CameraController.h"
#include "run/hero/BarrierInformation.h"
#include "run/scenery/ETFXRotation.h"
#include "state/GameLayers.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// The hero's rays never see the hero itself, nor the pick-ups' triggers floating over the track.
constexpr uint32_t kHeroRayMask = ~(1u << GameLayers::kHero);
constexpr auto kNoTriggers = QueryTriggerInteraction::Ignore;
constexpr int kHapticsHit = 1;

}  // namespace

namespace HeroSteps {

// There is no length limit, so callers that care how near the surface is must check the hit
// themselves.
bool RayHit(Vector3 origin, Vector3 direction, RaycastHit& hit) {
    return Physics::Raycast(origin, direction, hit, Physics::kInfinity, kHeroRayMask, kNoTriggers);
}

// Mixes the generation into the bits above the slot, so an object that reuses a slot gets another
// id: generation 3 in slot 5 gives 3145728 ^ 5 = 3145733. The object must not be null.
int InstanceId(const GameObject* go) {
    return static_cast<int>((go->generation() << 20) ^ go->slot());
}

bool Playing() {
    return Modules::statusGame == StatusGame::play;
}

void SetShown(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Parts of one obstacle resolve to their shared parent, so hits on two of them count as the same
// obstacle. Without a record or a parent, the object that was hit stands for itself.
GameObject* ObstacleOf(GameObject* other, const BarrierInformation* info) {
    if (info && info->parentBarrier) return info->parentBarrier.get();
    return other;
}

CameraController* Follow() {
    Camera* cam = Camera::main();
    return cam ? cam->gameObject()->GetComponent<CameraController>() : nullptr;
}

GameObject* MainCamera() {
    Camera* cam = Camera::main();
    return cam ? cam->gameObject() : nullptr;
}

void ResetTimeFollow() {
    if (CameraController* follow = Follow()) follow->ResetTimeFollow();
}

void ShowStunned(const Ref<GameObject>& effect) {
    if (!effect) return;
    // The effect is switched on before its spin starts; one without ETFXRotation is simply shown.
    effect->SetActive(true);
    if (auto* spin = effect->GetComponent<ETFXRotation>()) spin->StartEffect();
}

void Vibrate() {
    Haptics::Vibrate(kHapticsHit);
}

}  // namespace HeroSteps
