// HeroController's animation states: which clip a move, a fall or a menu pose starts, and when
// the run's basic clip comes back.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "run/chaser/CameraController.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/BarrierInformation.h"
#include "run/hero/HeroController.h"
#include "run/hero/HeroSteps.h"
#include "run/hero/ShadowFixed.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/ETFXRotation.h"
#include "run/scenes/BalloonRide.h"
#include "run/track/TerrainController.h"
#include "state/GameLayers.h"
#include "state/Modules.h"
#include "tasks/TaskData.h"

using namespace engine;
using namespace HeroSteps;

// ---------------------------------------------------------------------------------------------
// Animation states

void HeroController::CallAniNew(const Clip& aniClip, TypeAniRun typeAni) {
    // A clip that cannot be played changes nothing: mesAniRunNow still names the previous state
    // and the playing flag keeps its value. Callers get no sign of this, so code after the call
    // runs either way.
    if (!aniHero || aniClip.empty() || !aniHero->HasState(0, aniClip)) return;
    CheckFinishTakeBag();
    mesAniRunNow = typeAni;
    // Stays true until SetFinishAnimation clears it. Meanwhile ReturnRunBasic leaves the clip
    // alone.
    Modules::IsHeroAniPlaying = true;
    aniHero->CrossFade(aniClip, 0.25f, 0, 0.0f, 0.75f);
}

bool HeroController::CheckAniRunBasic() const {
    // The test is a range over the enum's order. A value placed between runNormal and runJumper
    // would count as a basic run clip, and ReturnRunBasic would then let it stay.
    int v = static_cast<int>(mesAniRunNow);
    return v >= static_cast<int>(TypeAniRun::runNormal) && v <= static_cast<int>(TypeAniRun::runJumper);
}

bool HeroController::CheckAniAllowReturnRun() const {
    // States from jumpNormal to fallJumper must not turn into a run just because their clip ran
    // out, as the hero may still be in the air. This too depends on the enum's order.
    int v = static_cast<int>(mesAniRunNow);
    return !(v >= static_cast<int>(TypeAniRun::jumpNormal) && v <= static_cast<int>(TypeAniRun::fallJumper));
}

bool HeroController::CheckAniAllowJump() const {
    int v = static_cast<int>(mesAniRunNow);
    // A jump clip does not start over another jump clip. The range starts where the one in
    // CheckAniAllowReturnRun starts but has its own end, so a new jump state has to be placed with
    // both in mind.
    if (v >= static_cast<int>(TypeAniRun::jumpNormal) &&
        v <= static_cast<int>(TypeAniRun::jumpSkisMagnetPower))
        return false;
    return !Flying();
}

bool HeroController::CheckAniAllowDown() const {
    return !Flying();
}

bool HeroController::CheckAniAllowSkis() const {
    // A board can be called only when none is in use and no flight is on.
    return !Modules::useSkis && !Flying();
}

void HeroController::SetFinishAnimation() {
    // Bound by name. Clearing the flag does not pick a clip itself; the next Update does so
    // through ReturnRunBasic.
    Modules::IsHeroAniPlaying = false;
}

void HeroController::PlayAniSkis(std::string state) {
    // Starts the state from its beginning at once, without the blend that CallAniNew uses. Without
    // a board animator nothing happens.
    if (aniSkis) aniSkis->Play(state, 0, 0.0f);
}

void HeroController::PlayAniBike(std::string state) {
    if (aniBike) aniBike->Play(state, 0, 0.0f);
}

void HeroController::ReturnRunBasic() {
    // Comes before the playing test, so the drone's ride is handled even while a clip runs. The
    // game state is read again below, so a change made in this call counts in the same frame.
    if (Modules::statusGame == StatusGame::flyScene) ReturnFromFlyCamClip();
    if (Modules::IsHeroAniPlaying) return;
    if (Modules::statusGame == StatusGame::flyScene) {
        // The balloon's mount clip leads into the climb, its landing clip back to the run.
        if (mesAniRunNow == TypeAniRun::balloonDown) {
            // The run clip is asked for while the state is still flyScene, and play resumes right
            // after, whether or not a clip was started.
            SetReturnRunBasic(true);
            Modules::statusGame = StatusGame::play;
        } else if (mesAniRunNow == TypeAniRun::balloonUp) {
            // Playing the driver clip moves mesAniRunNow on from balloonUp, so the next frame does
            // not enter this branch and start the climb again.
            CallAniNew(aniDriver, TypeAniRun::balloonDriver);
            if (auto* balloon = GetComponent<BalloonRide>()) balloon->FlyBalloon();
        }
    } else if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallB) {
        // The playing flag is already down here, so the panel waits for the crash clip to end.
        ShowPanelCrack();
    } else if (Playing()) {
        CheckFinishTakeBag();
        // A basic run clip is left to go on. After another clip, such as moveNormalLeft, has
        // finished, the run clip for typeAniRun is brought back.
        if (!CheckAniRunBasic()) SetReturnRunBasic(true);
    }
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    // ResetDown is called for its effect as well as its answer, and stands first so that it also
    // runs while overBonusRoad is set. If either is true, the present clip stays.
    if (ResetDown(true, true) || overBonusRoad) return;
    // autoReturn means the last clip simply ended. Example: jumpNormal runs out while checkFalling
    // is set, so the fall clip follows instead of the run. With autoReturn false this test is
    // skipped, and the run clip can replace even a jump.
    if (autoReturn && !CheckAniAllowReturnRun()) {
        if (checkFalling) SetAniFalling();
        return;
    }
    // The end of the board call has its own way back to the run: it returns early, so the stumble
    // handling and AutoControlLast at the end are not reached.
    if (mesAniRunNow == TypeAniRun::callSkis) {
        if (typeAniRun == TypeAniRun::runSkisMagnet) {
            CallAniNew(aniRunSkisMagnet, TypeAniRun::runSkisMagnet);
        } else if (typeAniRun == TypeAniRun::runSkis) {
            CallAniNew(aniRunSkis, TypeAniRun::runSkis);
        }
        // Lifts a slowed speed to 1 but leaves a boost alone: 0.6 becomes 1, while 1.5 stays.
        if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
        statusHero = StatusHero::run;
        return;
    }
    // Boards: hoverbikes are told apart by their catalogue record, which boards bring with them.
    bool hoverbike = RidingHoverbike();
    bool boat = Modules::useBoat;
    bool sneakers = Modules::usePower;
    // typeAniRun says how the hero is running, mesAniRunNow which clip is on. Passing typeAniRun
    // as the new state makes CheckAniRunBasic true, so the clip is not started again on each
    // frame.
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            // Sneakers change only the clip. The state recorded is still runNormal, so no check
            // elsewhere needs a separate sneaker run.
            CallAniNew(sneakers ? aniRunSneaker : aniRunNormal, typeAniRun);
            break;
        case TypeAniRun::runMagnet:
            CallAniNew(sneakers ? aniRunSneakerMagnet : aniRunMagnet, typeAniRun);
            break;
        case TypeAniRun::runSkis:
            // The hoverbike is asked first and wins over the boat; the plain board is what
            // remains. All three record the same state.
            CallAniNew(hoverbike ? aniRunCable : boat ? aniRunBoat : aniRunSkis, typeAniRun);
            SetShown(skisHide, true);
            break;
        case TypeAniRun::runSkisMagnet:
            CallAniNew(hoverbike ? aniRunCableMagnet
                       : boat    ? aniRunBoatMagnet
                                 : aniRunSkisMagnet,
                       typeAniRun);
            SetShown(skisHide, true);
            break;
        case TypeAniRun::runRocket:
            // A broom differs only in its clips. It keeps the rocket states, so code that tests
            // the state treats it as any other jetpack.
            CallAniNew(JetpackIsBroom() ? aniRunBroom : aniRunRocket, typeAniRun);
            break;
        case TypeAniRun::runRocketMagnet:
            CallAniNew(JetpackIsBroom() ? aniRunBroomMagnet : aniRunRocketMagnet, typeAniRun);
            break;
        case TypeAniRun::runCable:
            CallAniNew(aniRunCable, typeAniRun);
            break;
        case TypeAniRun::runCableMagnet:
            CallAniNew(aniRunCableMagnet, typeAniRun);
            break;
        case TypeAniRun::runJetBall:
            CallAniNew(aniRunJetBall, typeAniRun);
            break;
        case TypeAniRun::runJetBallMagnet:
            CallAniNew(aniRunJetBallMagnet, typeAniRun);
            break;
        case TypeAniRun::runJumper:
            CallAniNew(PickClip(aniRunJumper), typeAniRun);
            break;
        default:
            break;
    }
    statusHero = StatusHero::run;
    // A slowing stumble ends with the return to the run: speed is back to at least 1, and the flag
    // is cleared so that a later return does not lift a speed lowered for another reason.
    if (stumbleSlow) {
        if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
        stumbleSlow = false;
    }
    AutoControlLast();
}

void HeroController::SetAniFalling() {
    // Only the four ground runs have a fall clip here. In any other mode the clip stays as it is,
    // yet statusHero still becomes fall below.
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            CallAniNew(aniFallNormal, TypeAniRun::fallNormal);
            break;
        case TypeAniRun::runMagnet:
            CallAniNew(aniFallMagnet, TypeAniRun::fallMagnet);
            break;
        case TypeAniRun::runSkis:
            CallAniNew(aniFallSkis, TypeAniRun::fallSkis);
            break;
        case TypeAniRun::runSkisMagnet:
            CallAniNew(aniFallSkisMagnet, TypeAniRun::fallSkisMagnet);
            break;
        default:
            break;
    }
    statusHero = StatusHero::fall;
}

void HeroController::PlayLaneClip(bool left) {
    // For lane changes a boat borrows the hoverbike's clips. Jumps tell the two apart, as
    // PlayJumpClip shows.
    bool cableBoard = Modules::useBoat || RidingHoverbike();  // a hoverbike or a boat
    using T = TypeAniRun;
    // Both helpers choose clip and state by the same flag, so a left clip cannot be recorded as a
    // right move. sideList also picks one variant from the list.
    auto side = [&](const Clip& l, const Clip& r, T tl, T tr) { CallAniNew(left ? l : r, left ? tl : tr); };
    auto sideList = [&](const ClipList& l, const ClipList& r, T tl, T tr) {
        CallAniNew(PickClip(left ? l : r), left ? tl : tr);
    };
    // Chosen by how the hero runs, not by the clip now playing, so a lane change in the middle of
    // a jump gets the same clip as one on the ground. runJumper has no lane clip and falls to the
    // default.
    switch (typeAniRun) {
        case T::runNormal:
            side(aniLeftNormal, aniRightNormal, T::moveNormalLeft, T::moveNormalRight);
            break;
        case T::runMagnet:
            side(aniLeftMagnet, aniRightMagnet, T::moveMagnetLeft, T::moveMagnetRight);
            break;
        case T::runSkis:
            if (cableBoard) {
                sideList(aniLeftCable, aniRightCable, T::moveSkisLeft, T::moveSkisRight);
            } else {
                side(aniLeftSkis, aniRightSkis, T::moveSkisLeft, T::moveSkisRight);
            }
            break;
        case T::runSkisMagnet:
            if (cableBoard) {
                sideList(aniLeftCableMagnet, aniRightCableMagnet, T::moveSkisMagnetLeft,
                         T::moveSkisMagnetRight);
            } else {
                side(aniLeftSkisMagnet, aniRightSkisMagnet, T::moveSkisMagnetLeft, T::moveSkisMagnetRight);
            }
            break;
        case T::runRocket:
            if (JetpackIsBroom())
                side(aniLeftBroom, aniRightBroom, T::moveRocketLeft, T::moveRocketRight);
            else
                side(aniLeftRocket, aniRightRocket, T::moveRocketLeft, T::moveRocketRight);
            break;
        case T::runRocketMagnet:
            if (JetpackIsBroom())
                side(aniLeftBroomMagnet, aniRightBroomMagnet, T::moveRocketMagnetLeft,
                     T::moveRocketMagnetRight);
            else
                side(aniLeftRocketMagnet, aniRightRocketMagnet, T::moveRocketMagnetLeft,
                     T::moveRocketMagnetRight);
            break;
        case T::runCable:
            // These are the lists a hoverbike uses too, but the state is moveCable instead of
            // moveSkis, which keeps the flight distinct from the board.
            sideList(aniLeftCable, aniRightCable, T::moveCableLeft, T::moveCableRight);
            break;
        case T::runCableMagnet:
            sideList(aniLeftCableMagnet, aniRightCableMagnet, T::moveCableMagnetLeft,
                     T::moveCableMagnetRight);
            break;
        case T::runJetBall:
            side(aniLeftJetBall, aniRightJetBall, T::moveJetBallLeft, T::moveJetBallRight);
            break;
        case T::runJetBallMagnet:
            side(aniLeftJetBallMagnet, aniRightJetBallMagnet, T::moveJetBallMagnetLeft,
                 T::moveJetBallMagnetRight);
            break;
        default:
            break;
    }
}

void HeroController::PlayJumpClip() {
    using T = TypeAniRun;
    // Decides the state as well as the clip: the same plain jump is recorded as jumpPower with
    // sneakers and jumpNormal without.
    bool power = Modules::usePower;
    bool boat = Modules::useBoat;
    bool hoverbike = RidingHoverbike();
    // Picks among the three kinds of board, the hoverbike before the boat. The written return type
    // matters: without it the lambda would return a copy of the whole list.
    auto board = [&](const ClipList& cable, const ClipList& boatClips,
                     const ClipList& skis) -> const ClipList& {
        return hoverbike ? cable : boat ? boatClips : skis;
    };
    // Flights have no case here, so a call during one starts no clip.
    switch (typeAniRun) {
        case T::runNormal:
            CallAniNew(PickClip(power ? aniJumpPower : aniJumpNormal), power ? T::jumpPower : T::jumpNormal);
            break;
        case T::runMagnet:
            CallAniNew(PickClip(power ? aniJumpMagnetPower : aniJumpMagnet),
                       power ? T::jumpMagnetPower : T::jumpMagnet);
            break;
        case T::runSkis:
            if (power) {
                CallAniNew(PickClip(board(aniJumpCablePower, aniJumpBoatPower, aniJumpSkisPower)),
                           T::jumpSkisPower);
            } else {
                CallAniNew(PickClip(board(aniJumpCable, aniJumpBoat, aniJumpSkis)), T::jumpSkis);
            }
            break;
        case T::runSkisMagnet:
            if (power) {
                CallAniNew(
                    PickClip(board(aniJumpCableMagnetPower, aniJumpBoatMagnetPower, aniJumpSkisMagnetPower)),
                    T::jumpSkisMagnetPower);
            } else {
                CallAniNew(PickClip(board(aniJumpCableMagnet, aniJumpBoatMagnet, aniJumpSkisMagnet)),
                           T::jumpSkisMagnet);
            }
            break;
        default:
            break;
    }
}

void HeroController::PlayDownClip() {
    using T = TypeAniRun;
    // Rolls follow the lane changes: hoverbike and boat share one list, and the sneakers make no
    // difference.
    bool cableBoard = Modules::useBoat || RidingHoverbike();  // a hoverbike or a boat
    switch (typeAniRun) {
        case T::runNormal:
            CallAniNew(PickClip(aniDownNormal), T::downNormal);
            break;
        case T::runMagnet:
            CallAniNew(PickClip(aniDownMagnet), T::downMagnet);
            break;
        case T::runSkis:
            CallAniNew(PickClip(cableBoard ? aniDownCable : aniDownSkis), T::downSkis);
            break;
        case T::runSkisMagnet:
            CallAniNew(PickClip(cableBoard ? aniDownCableMagnet : aniDownSkisMagnet), T::downSkisMagnet);
            break;
        default:
            break;
    }
}

void HeroController::SetupShowMenu(int indexValue) {
    // Stored before the test because Update and ReStart read it as well: from 1 up, both return at
    // once.
    onlyShowMenu = indexValue;
    if (onlyShowMenu < 1) return;
    // A display copy loses its body and collider, so physics neither moves it nor reports contacts
    // for it. The levels build on each other: 1 keeps the shadow, 2 and above remove that too.
    if (auto* body = GetComponent<Rigidbody>()) World::Get().Destroy(body);
    if (myCollider) World::Get().Destroy(myCollider.get());
    if (onlyShowMenu < 2) return;
    if (auto* shadow = GetComponent<ShadowFixed>()) World::Get().Destroy(shadow);
}

float HeroController::CallAniMenu(const Clip& aniClip) {
    if (!aniHero || aniClip.empty()) return 0;
    // Plays at once instead of blending, so the state read below is meant to be the new clip's.
    // The result is its length, or 0 when nothing was played. mesAniRunNow is not touched, as menu
    // poses are not run states.
    if (!aniHero->Play(aniClip, 0, 0.0f)) return 0;
    Modules::IsHeroAniPlaying = true;
    return aniHero->GetCurrentAnimatorStateInfo(0).length;
}
