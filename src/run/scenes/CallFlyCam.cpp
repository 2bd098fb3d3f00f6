// The drone scheduler (see CallFlyCam.h).
#include "run/scenes/CallFlyCam.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "run/scenes/FlyCamController.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Empty references are skipped. Without a container an object keeps its parent but is still
// switched off.
void Park(const std::vector<CallFlyCam::ObjectRef>& list, const Modules::ObjectRef& container) {
    for (const auto& ref : list) {
        GameObject* go = ref.get();
        if (!go) continue;
        if (GameObject* box = container.get()) go->transform()->SetParent(box->transform(), false);
        go->SetActive(false);
    }
}

}  // namespace

void CallFlyCam::BindOperations(Operations<CallFlyCam>& ops) {
    ops.Bind("StartFlyCam", &CallFlyCam::StartFlyCam);
    ops.Bind("StartFlyCamNow", &CallFlyCam::StartFlyCamNow);
    ops.Bind("ResetFlyCam", &CallFlyCam::ResetFlyCam);
    ops.Bind("CallFly", &CallFlyCam::CallFly);
    ops.Bind("CallFlyNow", &CallFlyCam::CallFlyNow);
}

// CallFlyNow draws from the list published here, while ResetFlyCam parks the objects in this
// component's own lists.
void CallFlyCam::Start() {
    Modules::listFlyCam = listFlyCam;
    Modules::listTrap = listTrap;
    Modules::listSeaTrap = listSeaTrap;
}

void CallFlyCam::StartFlyCam() {
    // Cancelling first keeps a single timer running; a second start would otherwise double the
    // checks.
    CancelInvoke("CallFly");
    Invoke("CallFly", timeCall);
}

void CallFlyCam::StartFlyCamNow() {
    CancelInvoke("CallFly");
    CallFlyNow();
}

// Sets no new timer, so after a reset no drone comes until StartFlyCam or StartFlyCamNow is
// called.
void CallFlyCam::ResetFlyCam() {
    CancelInvoke("CallFly");
    Park(listFlyCam, Modules::containFlyCam);
    Park(listTrap, Modules::containTraps);
    Park(listSeaTrap, Modules::containSeaTraps);
    Modules::flyCamNow = nullptr;
    Modules::flyCamGoOut = Modules::flyCamCatch = false;
}

// With percentCall 10 and timeCall 10, one check in ten sends a drone, about one per 100 s of
// play. Each path sets the timer exactly once: CallFlyNow does it itself, the other paths do it
// below.
void CallFlyCam::CallFly() {
    const bool guideEarly = Modules::gameGuide == "YES" && Modules::stepGuide < 4;
    const bool special = Modules::useBonus || Modules::useTemple || Modules::useTakeBag;
    if (Modules::statusGame == StatusGame::play && !guideEarly && !special &&
        Random::Range(0, 100) < percentCall) {
        CallFlyNow();
        return;
    }
    Invoke("CallFly", timeCall);
}

void CallFlyCam::CallFlyNow() {
    const auto& drones = Modules::listFlyCam;
    // One active drone is enough to put the call off until the next check.
    for (const auto& ref : drones)
        if (ref && ref->activeSelf()) {
            Invoke("CallFly", timeCall);
            return;
        }
    GameObject* chosen = nullptr;
    // Up to five draws, since a draw may hit an empty reference. An empty list skips the loop, so
    // nothing is drawn from it.
    for (int pick = 0; pick < 5 && !chosen && !drones.empty(); ++pick) {
        GameObject* go = drones[static_cast<size_t>(Random::Range(0, static_cast<int>(drones.size())))].get();
        if (go && !go->activeSelf()) chosen = go;
    }
    if (auto* drone = chosen ? chosen->GetComponent<FlyCamController>() : nullptr) {
        chosen->SetActive(true);
        // The upper bound is left out for whole numbers: 3 and 5 give 3 or 4.
        const int lanes = Random::Range(minTrap, maxTrap);
        const int slows = Random::Range(minSlow, maxSlow);
        // A drone that will not fly now must not stand in the way of the next call.
        if (!drone->StartFlyCam(lanes, slows)) chosen->SetActive(false);
    }
    // Reached with or without a drone, so a failed draw or a refused start does not end the
    // checks.
    Invoke("CallFly", timeCall);
}
