// A camera drone's flight (see FlyCamController.h).
#include "run/scenes/FlyCamController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "run/hero/HeroController.h"
#include "run/scenes/TempleRun.h"
#include "run/scenes/TrapController.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Looked up again at each call, since the main character can be missing; null means no hero or no
// HeroController on it, and callers have to check.
HeroController* Hero() {
    GameObject* go = Modules::mainCharacter.get();
    return go ? go->GetComponent<HeroController>() : nullptr;
}

// While one of these rides is on, a leaving drone is not turned round to fetch the hero:
// StartGoOut sends it the full way back and ArriveOut parks it.
bool OnSpecialFlight() {
    return Modules::useTemple || Modules::useRocket || Modules::useCable || Modules::useJetBall ||
           Modules::useJumper;
}

// A critically damped ease toward `target` (the drone's height): no overshoot, no speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // With no time passed the height stays and the velocity is kept for the next frame.
    if (dt <= 0) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Never past the target.
    if ((target - current > 0) == (out > target)) {
        // The velocity goes too, or it would carry the next frame past the target again.
        out = target;
        velocity = 0;
    }
    return out;
}

// The first trap of the list that is free: not in the world now (parked, or hidden after the
// hero ran past it, or left on a piece that went back to its pool).
TrapController* FreeTrap(const Modules::ObjectList& traps) {
    for (const auto& ref : traps) {
        GameObject* go = ref.get();
        if (!go || go->activeInHierarchy()) continue;
        if (auto* trap = go->GetComponent<TrapController>()) return trap;
    }
    return nullptr;
}

}  // namespace

// While the guide runs, Decide ignores the limits on lane moves and slow passes, so the drone does
// not leave on its own count.
bool FlyCamController::GuideRuns() const {
    return Modules::gameGuide == "YES";
}

void FlyCamController::Trigger(const char* name) const {
    if (Animator* a = myAnimator.get()) a->SetTrigger(name);
}

void FlyCamController::Play(const AudioClipPtr& clip) const {
    if (clip) Modules::PlayAudioClipFree(clip);
}

// Both refusals come before the first assignment, so a false return leaves the drone and the
// shared flags as they were. The flight itself is done by Update, which moves nothing until
// mesStart is set at the end.
bool FlyCamController::StartFlyCam(int moveLane, int moveSlow) {
    HeroController* hero = Hero();
    if (!hero || Modules::statusGame == StatusGame::over) return false;
    if (GameObject* box = Modules::containFlyCam.get()) transform()->SetParent(box->transform(), true);
    timeMoveLane = moveLane;
    timeMoveSlow = moveSlow;
    countMoveLane = countMoveSlow = 0;
    laneNow = RandomLane();
    heightFly = distaceHeight;
    velocityPoint = {};
    Play(audioComeIn);
    const float heroY = hero->transform()->position().y;
    // With the default distances, lane -1 and a hero at height 0, the drone starts at (-5, 8,
    // -20).
    transform()->SetPosition({distaneLane * static_cast<float>(laneNow), heroY + distaceHeight, distaceBack});
    stateFlyCam = StateFlyCam::comeIn;
    Modules::flyCamGoOut = false;
    // A catch of the drone before this flight holds no longer.
    Modules::flyCamCatch = false;
    // The drone started last becomes the current one, and only the current one is held still by
    // flyCamCatch in Update.
    Modules::flyCamNow = gameObject();
    Trigger("TriIdle");
    comeBack = !Modules::useTemple;
    // A drone that may return turns at distaceComeBack (-5 by default); one started in the temple
    // flies out to distaceBack (-20).
    distanceFlyBack = comeBack ? distaceComeBack : distaceBack;
    mesStart = true;
    return true;
}

// Picks the hero's lane or a neighbour, within -2 to 2. The integer Range leaves out its upper
// bound: at x = -10 it gives -2 or -1, at x = 0 it gives -1, 0 or 1. A rounded x between lanes
// matches no case and the candidate stays 0.
int FlyCamController::RandomLane() const {
    HeroController* hero = Hero();
    const float heroX = hero ? hero->transform()->position().x : 0;
    const int x = static_cast<int>(Mathf::RoundHalfEven(heroX));
    int lane = 0;
    switch (x) {
        case -10:
            lane = Random::Range(-2, 0);
            break;
        case -5:
            lane = Random::Range(-2, 1);
            break;
        case 0:
            lane = Random::Range(-1, 2);
            break;
        case 5:
            lane = Random::Range(0, 3);
            break;
        case 10:
            lane = Random::Range(1, 3);
            break;
        default:
            break;
    }
    // Over a lane the track does not have, the drone keeps to the hero's own.
    const Vector3 p = transform()->position();
    // A ray straight down from the candidate lane must hit something. If not, the hero's x is
    // turned into a lane: -5 / 5 gives -1.
    if (!Physics::Raycast({static_cast<float>(lane) * distaneLane, p.y, p.z}, Vector3::down()))
        lane = static_cast<int>(Mathf::RoundHalfEven(static_cast<double>(x) / distaneLane));
    return lane;
}

// Draws a new waiting time and restarts its count; Decide runs when that time is up.
void FlyCamController::Hover() {
    stateFlyCam = StateFlyCam::stayHere;
    timeStayNow = Random::Range(timeStay.x, timeStay.y);
    countTimeStay = 0;
}

// Leaves comeBack as it is, so ArriveOut can still turn the drone round; FlyAway is the way out
// that rules this out.
void FlyCamController::StartGoOut() {
    if (OnSpecialFlight()) distanceFlyBack = distaceBack;
    Play(audioGoOut);
    heightFly = distaceHeightGoOut;
    stateFlyCam = StateFlyCam::goOut;
    Modules::flyCamGoOut = true;
}

void FlyCamController::Decide() {
    const int all = timeMoveSlow + timeMoveLane;
    // The share of slow passes in the plan, in percent: 3 slow and 7 lane moves give 30, so rolls
    // 0 to 29 choose a slow pass. An empty plan gives 0 instead of dividing by zero, and the lane
    // check below then sends the drone out.
    const int slowChance =
        all > 0 ? static_cast<int>(Mathf::RoundHalfEven(static_cast<double>(timeMoveSlow) / all * 100)) : 0;
    if (Random::Range(0, 100) < slowChance) {
        if (countMoveSlow < timeMoveSlow || GuideRuns()) {
            Play(audioGoOut);
            heightFly = distaceHeightGoOut;
            stateFlyCam = StateFlyCam::moveSlow;
            Modules::flyCamGoOut = true;
        } else {
            // A slow roll with no slow passes left ends the flight, even if lane moves remain.
            StartGoOut();
        }
        return;
    }
    if (countMoveLane >= timeMoveLane && !GuideRuns()) {
        StartGoOut();
        return;
    }
    laneOld = laneNow;
    laneNow = RandomLane();
    if (laneNow > laneOld) {
        directLane = 1;
        Trigger("TriRight");
    } else if (laneNow < laneOld) {
        directLane = -1;
        Trigger("TriLeft");
    } else {
        // Already over the drawn lane: it may drop a trap and hovers again, without counting a
        // lane move.
        directLane = 0;
        HandleDropTrap();
        Hover();
        return;
    }
    stateFlyCam = StateFlyCam::moveLane;
}

// The ride ends in the temple, whose way back down the hero must know.
static bool TempleAnswers(const HeroController* hero) {
    return hero && hero->GetComponent<TempleRun>();
}

// Ends the way out in one of two ways. A drone with comeBack and catchPlayer set, no ride or bag
// under way and a hero with a TempleRun turns to fetch the hero; otherwise it stops and is hidden.
void FlyCamController::ArriveOut() {
    const bool busy = OnSpecialFlight() || Modules::useTakeBag;
    if (comeBack && !busy && catchPlayer && TempleAnswers(Hero())) {
        Play(audioComeIn);
        // The catch must be cleared here, as Update returns early for the current drone while it
        // is set and the way back would never start.
        Modules::flyCamGoOut = Modules::flyCamCatch = false;
        comeBack = false;
        stateFlyCam = StateFlyCam::comeBack;
        distanceFlyBack = distaceBack;
        return;
    }
    mesStart = false;
    gameObject()->SetActive(false);
}

// The order of the checks matters: the run's end first, then a pending catch, then mesStart, and
// only then the step for the current state.
void FlyCamController::Update() {
    HeroController* hero = Hero();
    if (!hero) return;
    // The run's end sends the drone out first, so a catch pending at a crash cannot keep it
    // hanging in the air.
    if (Modules::statusGame == StatusGame::over && stateFlyCam != StateFlyCam::goOut) {
        if (Modules::flyCamNow.get() == gameObject()) Modules::flyCamCatch = false;
        // FlyAway switches to goOut, which makes the test above fail from then on, so the sound
        // and reset happen once.
        FlyAway();
    }
    if (Modules::flyCamCatch && Modules::flyCamNow.get() == gameObject()) return;
    if (!mesStart) return;

    const float dt = Time::deltaTime();
    Transform* t = transform();
    Vector3 p = t->position();
    switch (stateFlyCam) {
        case StateFlyCam::comeIn:
            p.z += speedComeIn * dt;
            if (p.z >= distaceFront) {
                p.z = distaceFront;
                // Stored before HandleDropTrap, which reads the transform and not p to place the
                // trap.
                t->SetPosition(p);
                HandleDropTrap();
                Hover();
            }
            break;
        case StateFlyCam::stayHere:
            countTimeStay += dt;
            if (countTimeStay >= timeStayNow) Decide();
            break;
        case StateFlyCam::moveLane: {
            const float target = static_cast<float>(laneNow) * distaneLane;
            p.x += speedMove * static_cast<float>(directLane) * dt;
            // Multiplying by the direction makes one test serve both ways. Moving left to 0 and
            // reaching x = -0.1 gives (0 + 0.1) * -1, which is not above 0, so x snaps to 0.
            if ((target - p.x) * static_cast<float>(directLane) <= 0) {
                p.x = target;
                t->SetPosition(p);
                ++countMoveLane;
                HandleDropTrap();
                Hover();
            }
            break;
        }
        case StateFlyCam::moveSlow:
            p.z -= speedSlow * dt;
            hero->ShowRemindCatchFlyCam();
            if (p.z <= distaceMoveSlow) {
                p.z = distaceMoveSlow;
                heightFly = distaceHeight;
                ++countMoveSlow;
                Play(audioComeIn);
                // A finished slow pass flies in again from behind, so it ends at the front with
                // another chance of a trap and a new hover.
                stateFlyCam = StateFlyCam::comeIn;
                Modules::flyCamGoOut = false;
                hero->HideRemindCatchFlyCam();
            }
            break;
        case StateFlyCam::goOut:
            // A drone that will not return leaves at twice the speed.
            p.z -= speedGoOut * (comeBack ? 1.0f : 2.0f) * dt;
            if (p.z <= distanceFlyBack) {
                p.z = distanceFlyBack;
                t->SetPosition(p);
                ArriveOut();
                return;
            }
            break;
        case StateFlyCam::comeBack: {
            Transform* grip = hero->boneFlyCam ? hero->boneFlyCam->transform() : hero->transform();
            const Vector3 to = grip->position();
            p = Vector3::MoveTowards(p, to, speedComeBack * dt);
            t->SetPosition(p);
            if ((to - p).magnitude() <= 0.25f) {
                // Stopped before the hand-over, so this Update no longer steers the drone once the
                // hero has it.
                mesStart = false;
                hero->UseFlyCam(gameObject());
            }
            // The way back moves on all three axes towards the grip, so the height easing below
            // must not run.
            return;
        }
    }
    if (stateFlyCam == StateFlyCam::stayHere || stateFlyCam == StateFlyCam::comeIn ||
        stateFlyCam == StateFlyCam::moveLane || stateFlyCam == StateFlyCam::moveSlow ||
        stateFlyCam == StateFlyCam::goOut) {
        const float target = hero->transform()->position().y + heightFly;
        // velocityPoint.y carries the ease from frame to frame and is reset only by StartFlyCam,
        // so a change of heightFly bends the path smoothly.
        p.y = SmoothDamp(t->position().y, target, velocityPoint.y, 2.0f, dt);
    }
    t->SetPosition(p);
}

// Sends the drone away for good: with comeBack false ArriveOut can only park it, and setting
// mesStart gets a stopped drone moving too.
void FlyCamController::FlyAway() {
    comeBack = false;
    mesStart = true;
    distanceFlyBack = distaceBack;
    Play(audioGoOut);
    stateFlyCam = StateFlyCam::goOut;
    heightFly = distaceHeightGoOut;
    Modules::flyCamGoOut = false;
}

void FlyCamController::HandleDropTrap() {
    // With percentDropTrap at 50, rolls 0 to 49 go on to drop; none falls while the bag is in use.
    if (Modules::useTakeBag || Random::Range(0, 100) >= percentDropTrap) return;
    const Vector3 p = transform()->position();
    RaycastHit hit;
    // Triggers are ignored so that one hanging below the drone cannot hide the surface. Only a
    // first hit tagged WaterSurface selects the sea traps.
    const bool water = Physics::Raycast(p, Vector3::down(), hit, Physics::kInfinity, LayerMask::kEverything,
                                        QueryTriggerInteraction::Ignore) &&
                       hit.tag == "WaterSurface";
    TrapController* trap = FreeTrap(water ? Modules::listSeaTrap : Modules::listTrap);
    GameObject* container = (water ? Modules::containSeaTraps : Modules::containTraps).get();
    // With all traps of the kind in the world, the drop is skipped without sound or animation.
    if (!trap || !container) return;
    trap->gameObject()->SetActive(true);
    trap->SetTrapDrop(p, container);
    Play(audioDropTrap);
    Trigger("TriDrop");
}
