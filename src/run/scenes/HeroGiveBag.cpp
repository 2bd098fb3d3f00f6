// The courier's run up, hand-over and run off (see HeroGiveBag.h).
#include "run/scenes/HeroGiveBag.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "run/hero/HeroController.h"
#include "run/scenes/BagAddHero.h"
#include "run/scenes/BagController.h"
#include "state/Modules.h"

using namespace engine;

// Puts the courier on its way; Update does nothing until startGive is set here. The controller is
// looked up once and kept for later calls. The look drawn for the bag is stored in bagLook, so the
// hero later receives the same one the courier carried.
void HeroGiveBag::CallStart(GameObject* controller) {
    if (!bagController && controller) bagController = controller->GetComponent<BagController>();
    if (GameObject* bag = bagObject.get()) {
        bag->SetActive(true);
        if (auto* look = bag->GetComponent<BagAddHero>()) bagLook = look->RandomMaterial();
    }
    startGive = runForward = true;
    speedNow = speedRunStart;
    transform()->localRotation = Quaternion::identity();
}

// Clearing runForward is what makes Update head for farToDeactive instead of the hero.
void HeroGiveBag::TurnBack() {
    runForward = false;
    speedNow = speedRunEnd;
    transform()->localRotation = Quaternion::Euler({0, 180, 0});
}

void HeroGiveBag::Update() {
    if (!startGive) return;
    GameObject* heroObject = Modules::mainCharacter.get();
    auto* hero = heroObject ? heroObject->GetComponent<HeroController>() : nullptr;
    Transform* t = transform();
    if (runForward) {
        // No hand-over outside the plain run: on a vehicle, a flight, a ride or after the end the
        // courier turns back and the round waits a little longer.
        if (!hero || BagController::CheckUseSpecialItem() || Modules::statusGame != StatusGame::play) {
            TurnBack();
            if (BagController* controller = bagController.get()) controller->SetBackCooldown();
            return;
        }
        // In reach, the courier's own bag is hidden in the same step in which the hero gets one,
        // so two never show.
        if (Vector3::Distance(t->position(), hero->transform()->position()) <= distanceMax) {
            if (GameObject* bag = bagObject.get()) bag->SetActive(false);
            hero->SetTakeBag(bagLook);
            TurnBack();
        }
    }
    // Chosen after the checks above, so a courier that has just handed over already runs back in
    // this frame.
    const Vector3 target =
        runForward && hero ? hero->transform()->position() : Vector3{0, t->position().y, farToDeactive};
    t->SetPosition(Vector3::MoveTowards(t->position(), target, speedNow * Time::deltaTime()));
    // The margin of 1 ends the run slightly early: with farToDeactive at -7 the courier goes at z
    // -6 or less.
    if (!runForward && t->position().z <= farToDeactive + 1) {
        startGive = false;
        Destroy(gameObject());
    }
}
