// The drones', traps', delivery's and guide's part of the `run` dump (see DronesDump.h).
#include "run/scenes/DronesDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "run/hero/HeroController.h"
#include "run/page/PageMainGame.h"
#include "run/scenes/BagController.h"
#include "run/scenes/FlyCamController.h"
#include "run/scenes/HeroGiveBag.h"
#include "run/scenes/TrapController.h"
#include "state/Modules.h"

using namespace engine;
using nlohmann::json;

namespace {

// Turns a drone's state into the word the dump shows. The switch has no default, so a state added
// to the enum without a case here comes out as "?".
const char* StateName(StateFlyCam s) {
    switch (s) {
        case StateFlyCam::comeIn:
            return "comeIn";
        case StateFlyCam::stayHere:
            return "stayHere";
        case StateFlyCam::moveLane:
            return "moveLane";
        case StateFlyCam::moveSlow:
            return "moveSlow";
        case StateFlyCam::goOut:
            return "goOut";
        case StateFlyCam::comeBack:
            return "comeBack";
    }
    return "?";
}

// Works like StateName, for the delivery's state; "?" again stands for a value with no case.
const char* BagStateName(StateBag s) {
    switch (s) {
        case StateBag::nothing:
            return "nothing";
        case StateBag::cooldown:
            return "cooldown";
        case StateBag::takeBag:
            return "takeBag";
        case StateBag::runPlay:
            return "runPlay";
        case StateBag::endBag:
            return "endBag";
    }
    return "?";
}

// Gives the world position as a small object that callers merge into their own entry with
// update(), so x, y and z sit beside the name instead of in a nested object. The object must not
// be null; both callers have already found a component on it.
json Where(const GameObject* go) {
    const Vector3 p = go->transform()->position();
    return {{"x", p.x}, {"y", p.y}, {"z", p.z}};
}

// The drones in flight, by name, and which is the current one.
void WriteDrones(json& run) {
    // Starts as an explicit array, so a run with no drone in flight dumps [] and not null.
    json drones = json::array();
    for (const auto& ref : Modules::listFlyCam) {
        const GameObject* go = ref.get();
        const auto* fly = go ? go->GetComponent<FlyCamController>() : nullptr;
        // ArriveOut deactivates a drone whose flight is over, which is what drops it from this
        // list.
        if (!fly || !go->activeInHierarchy()) continue;
        json d = {{"name", go->name()},
                  {"state", StateName(fly->stateFlyCam)},
                  {"flying", fly->mesStart},
                  {"lane", fly->laneNow},
                  {"countMoveLane", fly->countMoveLane},
                  {"countMoveSlow", fly->countMoveSlow},
                  {"catchPlayer", fly->catchPlayer}};
        d.update(Where(go));
        drones.push_back(d);
    }
    run["drones"] = drones;
    // Checked for null only, not for being active, so the name here can be that of a drone missing
    // from the list above.
    const GameObject* now = Modules::flyCamNow.get();
    run["flyCamNow"] = now ? json(now->name()) : json(nullptr);
}

// Every trap of the pools: in the world (falling, lying on the track, closed on the hero) or not,
// and what holds it (its container until it is first dropped).
void WriteTraps(json& run) {
    json traps = json::array();
    // Loops over pointers to the two pools, so neither list is copied; land traps come before sea
    // traps in the dump.
    for (const auto* list : {&Modules::listTrap, &Modules::listSeaTrap})
        for (const auto& ref : *list) {
            const GameObject* go = ref.get();
            const auto* trap = go ? go->GetComponent<TrapController>() : nullptr;
            if (!trap) continue;
            const Transform* parent = go->transform()->parent();
            json t = {{"name", go->name()},
                      {"active", go->activeInHierarchy()},
                      {"falling", trap->mesDrop},
                      {"on", parent ? json(parent->gameObject()->name()) : json(nullptr)}};
            t.update(Where(go));
            traps.push_back(t);
        }
    run["traps"] = traps;
}

// Adds `bag` only when the page leads to a BagController. Without one the key is absent, which a
// reader can tell apart from a delivery in its "nothing" state.
void WriteBag(json& run, PageMainGame* page) {
    GameObject* holder = page ? page->bagController.get() : nullptr;
    const auto* bag = holder ? holder->GetComponent<BagController>() : nullptr;
    if (!bag) return;
    json b = {{"stateBag", BagStateName(bag->stateBag)},
              {"runCool", bag->runCool},
              {"runTake", bag->runTake},
              {"runPlay", bag->runPlay},
              {"runEnd", bag->runEnd},
              {"runBag", bag->runBag},
              {"timeCoolNow", bag->timeCoolNow},
              {"timePlayNow", bag->timePlayNow},
              {"lockCool", bag->lockCool}};
    if (const Image* fill = bag->coolImg.get()) b["fill"] = fill->fillAmount;
    // Three outcomes: no key when there is no label, null when the label is hidden, and its text
    // when it shows.
    if (const Label* left = bag->textLeftKm.get())
        b["textLeftKm"] = left->gameObject()->activeInHierarchy() ? json(left->text) : json(nullptr);
    if (const GameObject* go = Modules::mainCharacter.get())
        if (const auto* hero = go->GetComponent<HeroController>()) {
            b["useBag"] = hero->useBag;
            b["takeBag"] = hero->takeBag;
        }
    // Counts the direct children of the main container whose startGive is set. HeroGiveBag clears
    // that flag just before it destroys itself, so a courier that has finished is not counted even
    // if its object is still there.
    int couriers = 0;
    if (GameObject* root = Modules::containMainGame.get())
        for (const Transform* child : root->transform()->children())
            if (const auto* give = child->gameObject()->GetComponent<HeroGiveBag>(); give && give->startGive)
                ++couriers;
    b["couriers"] = couriers;
    run["bag"] = b;
}

// The guide's hint as it shows (empty while the panel is hidden).
void WriteGuide(json& run) {
    GameObject* panel = Modules::panelGameGuide.get();
    const Label* hint = nullptr;
    if (panel && panel->activeInHierarchy())
        if (Transform* t = panel->transform()->Find("TextGuide"))
            hint = t->gameObject()->GetComponent<Label>();
    // The text is also empty when the panel shows but has no TextGuide child or no Label on it.
    run["guideText"] = hint ? hint->text : "";
}

// Leaves before touching j["run"], because indexing a JSON object with a new key creates it:
// outside the main scene this writer adds nothing. The four parts write separate keys, so none
// relies on another having run first.
void Write(json& j) {
    PageMainGame* page = PageMainGame::OnMainCamera();
    if (!page) return;  // not the main scene
    json& run = j["run"];
    WriteDrones(run);
    WriteTraps(run);
    WriteBag(run, page);
    WriteGuide(run);
}

}  // namespace

// The static flag makes later calls do nothing, so the writer is registered once however often
// this is called.
void DronesDump::RegisterStateDump() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // A writer of its own name, run after the one that starts `run`.
    StateDump::Register("runDrones", Write);
}
