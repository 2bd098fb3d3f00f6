// The temple's entry scene, its chest and its way down (see TempleRun.h).
#include "run/scenes/TempleRun.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "run/chaser/CameraController.h"
#include "run/hero/HeroController.h"
#include "run/hero/HeroSteps.h"
#include "run/scenes/BonusBackdrop.h"
#include "run/scenes/OpenChestTemple.h"
#include "run/scenes/WayDown.h"
#include "run/track/TerrainController.h"
#include "state/Modules.h"
#include "tasks/TaskData.h"

using namespace engine;

// Brings the hero into the temple scene and takes the hero out again through a chain of timed
// steps. SetDownTempleRun starts the way down and schedules OverTempleRun, which triggers the
// backdrop and schedules CheckEffectTempleDone; that one repeats until the view is covered, then
// rebuilds the normal run. The steps are scheduled by name, so the strings bound here must match
// those given to Invoke and WayDown::After.
void TempleRun::BindOperations(Operations<TempleRun>& ops) {
    ops.Bind("OverTempleRun", &TempleRun::OverTempleRun);
    ops.Bind("CheckEffectTempleDone", &TempleRun::CheckEffectTempleDone);
}

HeroController* TempleRun::Hero() const {
    return GetComponent<HeroController>();
}

void TempleRun::StartTempleScene(HeroController& hero) {
    if (TerrainController* track = WayDown::Track()) track->SetTempleScene();
    Camera* cam = Camera::main();
    if (cam && Modules::audioTempleRun)
        Modules::PlayAudioClipLoop(Modules::audioTempleRun, cam->gameObject(), true, true);
    hero.numberLaneOld = hero.numberLaneNew = 0;
    // Only the height is kept: a hero at (5, 3, 2) goes to (0, 3, 0). oldPointBefore gets the same
    // point, so it does not hold the place before the jump.
    const Vector3 centre{0, hero.transform()->position().y, 0};
    hero.transform()->SetPosition(centre);
    hero.oldPointBefore = centre;
    if (cam) {
        const Vector3 p = cam->transform()->position();
        cam->transform()->SetPosition({0, p.y, p.z});
    }
    if (CameraController* follow = HeroSteps::Follow()) {
        follow->ResetDeltaPoint();
        follow->timeFollow = 0.1f;
    }
}

void TempleRun::TakeChest(GameObject* chest) {
    HeroController* hero = Hero();
    if (!hero || !chest || !Modules::useTemple) return;
    TaskData::Report(TaskEvent::templeChest);
    Transform* t = transform();
    const Vector3 p = t->position();
    t->SetPosition({chest->transform()->position().x, p.y, p.z});
    if (auto* open = chest->GetComponent<OpenChestTemple>()) open->StartOpen();
    SetDownTempleRun(2, 4.0f, false);
}

void TempleRun::SetDownTempleRun(int typeAni, float timeDelay, bool stopCam) {
    HeroController* hero = Hero();
    if (!hero || !WayDown::Begin(*hero, typeAni, stopCam)) return;
    // A drone still about flies off.
    SendMessage("HideFlyCam");
    WayDown::After(*this, timeDelay, "OverTempleRun");
}

void TempleRun::OverTempleRun() {
    BonusBackdrop::Trigger("TriOpen");
    Invoke("CheckEffectTempleDone", 0.1f);
}

void TempleRun::CheckEffectTempleDone() {
    HeroController* hero = Hero();
    // When the backdrop is not yet covering, Covered has already scheduled this operation again,
    // so returning here means waiting. If the run has left bonusEffect, nothing is scheduled and
    // useTemple and the speed stay untouched.
    if (!hero || !WayDown::Covered(*this, "CheckEffectTempleDone")) return;
    Modules::useTemple = false;
    WayDown::Rebuild(*hero, true);
    Modules::speedGame = Modules::speedTempleRunBefore;
}
