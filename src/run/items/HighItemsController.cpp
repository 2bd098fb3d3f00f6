// The sky-item pools: kept across scene loads, filled lane run by lane run during a flight and
// cleared between flights and runs.
#include "run/items/HighItemsController.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "run/items/ItemInformation.h"
#include "run/track/TerrainController.h"
#include "run/track/TerrainInformation.h"
#include "state/MainCamera.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// An empty ref does not count as hidden, so whatever passes this test can be dereferenced by the
// callers.
bool Hidden(const HighItemsController::ObjectRef& o) {
    return o && !o->activeSelf();
}

// An object without ItemInformation counts as a coin, so the filters on flight kinds in LayItems
// let it through.
TypeItems KindOf(const GameObject* go) {
    const auto* info = go->GetComponent<ItemInformation>();
    return info ? info->typeItem : TypeItems::coin;
}

int Nearest(float v) {
    return static_cast<int>(Mathf::RoundHalfEven(v));
}

}  // namespace

void HighItemsController::BindOperations(Operations<HighItemsController>& ops) {
    ops.Bind("ResetAllItems", &HighItemsController::ResetAllItems);
}

void HighItemsController::Awake() {
    DontDestroyOnLoad(gameObject());
}

// Only visibility is reset. The lane state stays, so the next flight finds its last coin hidden
// and starts again in indexLane.
void HighItemsController::ResetAllItems() {
    for (auto* list : {&listCoins, &listItems})
        for (const ObjectRef& o : *list)
            if (o) o->SetActive(false);
}

void HighItemsController::Lay(GameObject* go, float x) const {
    go->transform()->SetPosition({x, heighItems, farMaxItems});
    go->SetActive(true);
    // The front piece carries it toward the hero with the rest of the world.
    if (auto* track = MainCamera::Get<TerrainController>(); track && !track->listShowTerrain.empty())
        if (TerrainInformation* front = track->listShowTerrain.back().get())
            go->transform()->SetParent(front->transform(), true);
    // Arming comes after placing, since CallStart reads the position and may hide the object
    // again, as when its percentShow roll fails.
    if (auto* info = go->GetComponent<ItemInformation>()) info->CallStart();
}

// The upper bound is exclusive, so the default range of 15 to 30 gives 15 to 29. The count starts
// at 1, which in a flight's first run stands for the coin just laid.
void HighItemsController::NewLaneRun() {
    totalCoinLane = Random::Range(Nearest(rangeChange.x), Nearest(rangeChange.y));
    runCoinLane = 1;
}

void HighItemsController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    const bool jumper = Modules::useJumper;
    if (!jumper && !Modules::useRocket && !Modules::useCable && !Modules::useJetBall) {
        // lockAllItem lets the pools be cleared once when a flight ends, not on every step without
        // one.
        if (!lockAllItem) ResetAllItems();
        lockAllItem = true;
        return;
    }
    lockAllItem = false;
    if (listCoins.empty()) return;
    oldIndexCoins = std::clamp(oldIndexCoins, 0, static_cast<int>(listCoins.size()) - 1);
    GameObject* last = listCoins[static_cast<size_t>(oldIndexCoins)].get();
    if (!last) return;
    if (!last->activeSelf()) {
        // The flight's first coin, in the lane the last run ended in.
        Lay(last, static_cast<float>(indexLane) * 5);
        NewLaneRun();
        return;
    }
    // The newest coin must come 5 nearer, from 50 to 45 by default, before another follows; this
    // sets the spacing.
    if (last->transform()->position().z > farMaxItems - distance) return;

    int index = -1;
    for (size_t i = 0; i < listCoins.size(); ++i)
        if (Hidden(listCoins[i])) {
            index = static_cast<int>(i);
            break;
        }
    // With no hidden coin left nothing is counted, and the run goes on once one is free.
    if (index < 0) return;
    // Lane changes go to or from the middle, so one of the two lanes is 0: from 0 to 1 gives x
    // 2.5, from -1 to 0 gives -2.5.
    float x = static_cast<float>(indexLane) * 5;
    if (oldLane != indexLane) {
        // The first coin after a lane change lies between the two lanes.
        x = static_cast<float>(indexLane != 0 ? indexLane : oldLane) * 2.5f;
        oldLane = indexLane;
    }
    Lay(listCoins[static_cast<size_t>(index)].get(), x);
    runCoinLane += 1;
    oldIndexCoins = index;

    // The count meets this value once a run: 15 * 0.5 is 7.5, which rounds to the even 8.
    if (runCoinLane == Nearest(rangeChange.x * 0.5f) && (jumper || Random::Range(0, 100) < percentItems))
        LayItems();
    if (runCoinLane >= totalCoinLane) {
        oldLane = indexLane;
        indexLane = indexLane != 0 ? 0 : (Random::Range(0, 2) == 0 ? -1 : 1);
        NewLaneRun();
    }
}

void HighItemsController::LayItems() {
    const bool jumper = Modules::useJumper;
    std::vector<GameObject*> candidates;
    for (const ObjectRef& o : listItems) {
        if (!Hidden(o)) continue;
        const TypeItems kind = KindOf(o.get());
        if (kind == TypeItems::hoverbike && !Modules::allowHoverbike) continue;
        // Flights are offered only to a hero already in the air on a jumper, and then only now and then.
        if (kind == TypeItems::jetpack || kind == TypeItems::hoverbike || kind == TypeItems::jetball)
            if (!jumper || Random::Range(0, 100) > 49) continue;
        candidates.push_back(o.get());
    }
    // Items go beside the coins, not in their lane. Two lanes are chosen only with two candidates
    // or more, so the picks below never draw from an empty list.
    std::vector<int> lanes;
    if (candidates.size() >= 2 && (jumper || Random::Range(0, 2) == 0)) {
        if (indexLane == -1)
            lanes = {0, 1};
        else if (indexLane == 1)
            lanes = {0, -1};
        else
            lanes = {-1, 1};
    } else if (!candidates.empty()) {
        lanes = {indexLane != 0 ? 0 : (Random::Range(0, 2) == 0 ? -1 : 1)};
    }
    for (int lane : lanes) {
        const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())));
        Lay(candidates[pick], static_cast<float>(lane) * 5);
        // Taken out so that the second lane cannot get the same object.
        candidates.erase(candidates.begin() + static_cast<long>(pick));
    }
}
