// The way down from the bonus road and the temple (see WayDown.h).
#include "run/scenes/WayDown.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "run/chaser/CameraController.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/HeroController.h"
#include "run/hero/HeroSteps.h"
#include "run/items/ModulesItems.h"
#include "run/page/PageMainGame.h"
#include "run/scenes/BonusBackdrop.h"
#include "run/track/TerrainController.h"
#include "state/Modules.h"

using namespace engine;

namespace WayDown {

// Provides the shared steps that lead a run out of the bonus road or the temple. A scene calls
// Begin, uses After to bring the backdrop in, polls with Covered, and calls Rebuild once that
// returns true. Modules::statusGame ties the steps together: Begin sets bonusEffect and refuses to
// start while it is set, Covered stops polling when it is gone, and Rebuild ends by setting play.
TerrainController* Track() {
    PageMainGame* page = PageMainGame::OnMainCamera();
    return page ? page->GetComponent<TerrainController>() : nullptr;
}

EnemyController* Chaser() {
    PageMainGame* page = PageMainGame::OnMainCamera();
    GameObject* chaser = page ? page->createEnemyLeft.get() : nullptr;
    return chaser ? chaser->GetComponent<EnemyController>() : nullptr;
}

bool Begin(HeroController& hero, int typeAni, bool stopCam) {
    if (Modules::statusGame == StatusGame::bonusEffect) return false;
    Modules::statusGame = StatusGame::bonusEffect;
    if (stopCam)
        if (CameraController* follow = HeroSteps::Follow()) follow->StopAllowFollow();
    if (typeAni == 1) {
        hero.CallAniNew(hero.aniDieBack, TypeAniRun::dieBack);
    } else if (typeAni == 0) {
        hero.SetAniFalling();
    } else {
        hero.CallAniNew(hero.aniIdleMenu, TypeAniRun::idleMenu);
    }
    // Shown but not yet coming in: the track halts under it from here on.
    BonusBackdrop::Show();
    return true;
}

void After(Component& scene, float timeDelay, const char* over) {
    // With exactly 0 the operation has already run when After returns; other delays go through
    // Invoke.
    if (timeDelay == 0) {
        scene.CallOperation(over);
    } else {
        scene.Invoke(over, timeDelay);
    }
}

bool Covered(Component& scene, const char* check) {
    if (Modules::statusGame != StatusGame::bonusEffect) return false;
    if (BonusBackdrop::Covered()) return true;
    // The name must be bound as an operation of the scene, and that operation must call Covered
    // again, or the polling ends here.
    scene.Invoke(check, 0.1f);
    return false;
}

void Rebuild(HeroController& hero, bool temple) {
    // Raises a low value only: 0.5 becomes 1, while 1.5 stays.
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
    Modules::SetAllowHoverbike(true);

    hero.numberLaneOld = hero.numberLaneNew = 0;
    const Vector3 top{0, hero.jumpCableHeight, 0};
    hero.transform()->SetPosition(top);
    hero.oldPointBefore = top;
    if (temple)
        if (Camera* cam = Camera::main()) {
            Transform* t = cam->transform();
            const Vector3 p = t->position();
            t->SetPosition({0, p.y, p.z});
        }

    // Clears what a jump, lane change or backward move may have left half done, so that the hero
    // starts the drop in a plain falling state.
    hero.doneJumpHero = false;
    hero.checkFalling = true;
    hero.doneBackHero = true;
    hero.mesStartBack = false;
    hero.mesStartJump = false;
    hero.doneMoveLeftRight = true;
    hero.mesStartMove = false;
    hero.SetAniFalling();
    hero.SetRigibodyNormal();
    hero.AddForceHero(5);

    // The cast drops the fraction, so a distance of 1.9 shows the chaser and 2.0 does not.
    if (static_cast<int>(Modules::distanceEnemy) < 2)
        if (EnemyController* chaser = Chaser()) chaser->ShowMesh();
    // Cancelling first leaves one pending call, and the countdown starts again at its full length.
    hero.CancelInvoke("UpdateFarEnemy");
    hero.Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));

    // Done whether or not Begin stopped the camera, since stopCam is not remembered.
    if (CameraController* follow = HeroSteps::Follow()) follow->StartAllowFollow();
    if (TerrainController* track = Track()) track->SetNewScene(-1);

    Modules::runAffterDownBonus = true;
    if (Camera* cam = Camera::main())
        if (Modules::audioBackgrond)
            Modules::PlayAudioClipLoop(Modules::audioBackgrond, cam->gameObject(), true, true);
    BonusBackdrop::Trigger("TriClose");
    // Set last, so the run counts as bonusEffect during the whole rebuild; from here on Begin can
    // start a new way down.
    Modules::statusGame = StatusGame::play;
}

}  // namespace WayDown
