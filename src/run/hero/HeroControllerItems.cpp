// HeroController: the ends of the timed power-ups (sneakers, magnet, multiplier boost, double
// coins), the run-clip switch of a magnet, cutting a slot short and the clean-up at a revive.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "run/hero/HeroController.h"
#include "run/items/HeroPickups.h"
#include "run/items/ModulesItems.h"
#include "run/items/PanelShowUseItem.h"
#include "run/items/RunItems.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Yields null while no main character is set; the hero is looked up afresh at each call, so no
// stale pointer is kept here.
Transform* HeroTransform() {
    GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->transform() : nullptr;
}

}  // namespace

// Turns the run state into its magnet twin and starts the clip that goes with it. A state that
// already has the magnet falls to the default case, so a second magnet restarts no clip. Unlike
// the removal below, there is no check of doneJumpHero: the magnet clip is called for in mid-jump
// too.
void HeroController::SetAniAddMagnet() {
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            typeAniRun = TypeAniRun::runMagnet;
            CallAniNew(Modules::usePower ? aniRunSneakerMagnet : aniRunMagnet, typeAniRun);
            break;
        case TypeAniRun::runSkis:
            typeAniRun = TypeAniRun::runSkisMagnet;
            // The hoverbike is asked first, then the boat, and the plain board is what remains.
            // The hoverbike has no clips of its own here and shares those of the cable.
            CallAniNew(RidingHoverbike()  ? aniRunCableMagnet
                       : Modules::useBoat ? aniRunBoatMagnet
                                          : aniRunSkisMagnet,
                       typeAniRun);
            break;
        case TypeAniRun::runRocket:
            typeAniRun = TypeAniRun::runRocketMagnet;
            CallAniNew(JetpackIsBroom() ? aniRunBroomMagnet : aniRunRocketMagnet, typeAniRun);
            break;
        case TypeAniRun::runCable:
            typeAniRun = TypeAniRun::runCableMagnet;
            CallAniNew(aniRunCableMagnet, typeAniRun);
            break;
        case TypeAniRun::runJetBall:
            typeAniRun = TypeAniRun::runJetBallMagnet;
            CallAniNew(aniRunJetBallMagnet, typeAniRun);
            break;
        default:
            break;
    }
    // Ends a roll in progress, since the new clip replaces the rolling one: the collider gets its
    // full size back, with no downward push and no check for a fall.
    ResetDown(false, false);
}

// The way back from SetAniAddMagnet, state by state. A state without a magnet is left as it is.
void HeroController::SetAniRemoveMagnet() {
    switch (typeAniRun) {
        case TypeAniRun::runMagnet:
            typeAniRun = TypeAniRun::runNormal;
            // In mid-jump only the state changes and the jump's clip plays on. The flight cases
            // below carry no such check: JumpHero clears doneJumpHero for flights as well, so it
            // would hold the magnet clip there.
            if (doneJumpHero) CallAniNew(Modules::usePower ? aniRunSneaker : aniRunNormal, typeAniRun);
            break;
        case TypeAniRun::runSkisMagnet:
            typeAniRun = TypeAniRun::runSkis;
            if (doneJumpHero)
                CallAniNew(RidingHoverbike()  ? aniRunCable
                           : Modules::useBoat ? aniRunBoat
                                              : aniRunSkis,
                           typeAniRun);
            break;
        case TypeAniRun::runRocketMagnet:
            typeAniRun = TypeAniRun::runRocket;
            CallAniNew(JetpackIsBroom() ? aniRunBroom : aniRunRocket, typeAniRun);
            break;
        case TypeAniRun::runCableMagnet:
            typeAniRun = TypeAniRun::runCable;
            CallAniNew(aniRunCable, typeAniRun);
            break;
        case TypeAniRun::runJetBallMagnet:
            typeAniRun = TypeAniRun::runJetBall;
            CallAniNew(aniRunJetBall, typeAniRun);
            break;
        default:
            break;
    }
    ResetDown(false, false);
}

// With setAni false, typeAniRun keeps its magnet value until something else sets it, as
// SetAniAfterFall does from useMagnet. The flag is therefore cleared here in both cases.
void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    Modules::RemoveModelUseItem(HeroTransform(), "Magnet");
    if (setAni) SetAniRemoveMagnet();
}

// Sneakers have no run state of their own, they only select another clip. So typeAniRun stays and
// the clip for it is started again, now without sneakers.
void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    Modules::RemoveModelUseItem(HeroTransform(), "ShoeLeft");
    Modules::RemoveModelUseItem(HeroTransform(), "ShoeRight");
    if (Modules::useBonus || Modules::useTemple || !doneJumpHero) return;
    const bool bike = RidingHoverbike(), boat = Modules::useBoat;
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            CallAniNew(aniRunNormal, typeAniRun);
            break;
        case TypeAniRun::runMagnet:
            CallAniNew(aniRunMagnet, typeAniRun);
            break;
        case TypeAniRun::runSkis:
            CallAniNew(bike ? aniRunCable : boat ? aniRunBoat : aniRunSkis, typeAniRun);
            break;
        case TypeAniRun::runSkisMagnet:
            CallAniNew(bike ? aniRunCableMagnet : boat ? aniRunBoatMagnet : aniRunSkisMagnet, typeAniRun);
            break;
        default:
            break;
    }
}

void HeroController::RemoveXPointItem() {
    // Without a running boost the multiplier and its text stay untouched. With one, a secret-box
    // bonus of 5 and a countScoreUse of 3 leave 8, whatever the boost had made of it.
    if (Modules::useXPoint) {
        // The boost's gain goes; the secret-box bonus and the boosters stay.
        Modules::xPointPlayer = Modules::xPointSecretBox + Modules::countScoreUse;
        RunItems::UpdateXPointText();
    }
    Modules::useXPoint = false;
}

// With setAudio false only the flag changes and no music is started. Otherwise the loop goes back
// to the background music, or to a random delivery clip while a bag is carried; an empty delivery
// list falls back to the background music.
void HeroController::RemoveDoubleCoinItem(bool setAudio) {
    Modules::useDouble = false;
    if (!setAudio) return;
    AudioClipPtr music = Modules::audioBackgrond;
    if (useBag && !Modules::audioDeliveryBag.empty())
        music = Modules::audioDeliveryBag[static_cast<size_t>(
            Random::Range(0, static_cast<int>(Modules::audioDeliveryBag.size())))];
    if (Camera* cam = Camera::main(); cam && music)
        Modules::PlayAudioClipLoop(music, cam->gameObject(), true, true);
}

// The scan does not stop at the first match, so several slots showing the same item would all be
// cut short.
void HeroController::RemoveProgress(TypeItems codeItem, bool handleContent) {
    GameObject* container = Modules::containMesItems.get();
    if (!container) return;
    Transform* t = container->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* slot = t->GetChild(i)->gameObject()->GetComponent<PanelShowUseItem>();
            slot && slot->codeItemNow == codeItem)
            slot->RemovePanel(handleContent);
}

// Takes off the models and undoes the secret box. The flags of the power-ups, such as useMagnet
// and usePower, are not changed here.
void HeroController::ResetItemUse() {
    for (const char* name :
         {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable", "JetBall"})
        Modules::RemoveModelUseItem(HeroTransform(), name);
    // The secret box's timed calls run on the pick-ups component of this hero.
    for (Component* owner :
         {static_cast<Component*>(this), static_cast<Component*>(GetComponent<HeroPickups>())}) {
        // GetComponent gives null for a hero without the pick-ups component.
        if (!owner) continue;
        // A call left pending would still fire after the reset and change the fresh values set
        // below.
        owner->CancelInvoke("RemoveHoverSecretBox");
        owner->CancelInvoke("RemoveXDiamondSecretBox");
        owner->CancelInvoke("RemoveXPointSecretBox");
    }
    Modules::useHoverSecretBox = 0;
    Modules::xDiamondSecretBox = 1;
    // The same sum as in RemoveXPointItem with the secret-box part at zero, so a boost's gain goes
    // too. A countScoreUse of 3 shows as "x3".
    Modules::xPointPlayer = Modules::countScoreUse;
    Modules::xPointSecretBox = 0;
    if (Label* label = Modules::textXPointPlay.get())
        label->text = "x" + std::to_string(Modules::xPointPlayer);
}
