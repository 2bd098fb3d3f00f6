// The special scenes in the state dump (see ScenesDump.h).
#include "run/scenes/ScenesDump.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Transform.h"
#include "run/hero/HeroController.h"
#include "run/scenes/BonusBackdrop.h"
#include "run/scenes/OpenChestTemple.h"
#include "run/scenes/WayDown.h"
#include "run/track/TerrainController.h"
#include "run/track/TerrainInformation.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// The lists are tried in a fixed order, so an index found in more than one is reported as bonus
// before temple and temple before normal. An index in none of them gives "none".
const char* SceneKind(const TerrainController& track) {
    auto in = [&](const std::vector<int>& list) {
        return std::find(list.begin(), list.end(), track.indexScenesNow) != list.end();
    };
    if (in(track.listIndexScenesBonus)) return "bonus";
    if (in(track.listIndexScenesTemple)) return "temple";
    if (in(track.listIndexScenesNormal)) return "normal";
    return "none";
}

// Adds to the shared `run` object, creating it if it is not there yet. Missing pieces of the scene
// are handled one by one: without a track the scene keys are left out, and without a hero the hero
// keys are, while `backdrop` and `chests` are written in any case.
void Write(nlohmann::json& j) {
    nlohmann::json& run = j["run"];
    if (const TerrainController* track = WayDown::Track()) {
        run["sceneKind"] = SceneKind(*track);
        run["sceneIndex"] = track->indexScenesNow;
        nlohmann::json pieces = nlohmann::json::array();
        for (const auto& piece : track->listShowTerrain)
            if (piece) pieces.push_back(piece->codeTerrain);
        run["scenePieces"] = pieces;
    }
    // Stays "hidden" when the panel is missing, inactive or has no Animator; otherwise the name of
    // the state playing on layer 0 replaces it.
    std::string backdrop = "hidden";
    if (GameObject* go = Modules::panelBGEffectBonus.get(); go && go->activeInHierarchy())
        if (auto* animator = go->GetComponent<Animator>())
            backdrop = animator->GetCurrentAnimatorStateInfo(0).name;
    run["backdrop"] = backdrop;

    GameObject* go = Modules::mainCharacter.get();
    if (const HeroController* hero = go ? go->GetComponent<HeroController>() : nullptr) {
        run["hideMeshBonus"] = hero->hideMeshBonus;
        run["overBonusRoad"] = hero->overBonusRoad;
        // Only whether a balloon is attached is dumped, not which one.
        run["balloon"] = static_cast<bool>(hero->myHotAirBalloon);
        run["mesFlyBalloon"] = hero->mesFlyBalloon;
        // Counts direct children by their own active flag, so the number does not drop to 0 merely
        // because the hero or a parent is inactive.
        int shown = 0;
        for (Transform* child : hero->transform()->children())
            shown += child->gameObject()->activeSelf() ? 1 : 0;
        run["heroChildrenShown"] = shown;
    }
    // The chests on the pieces laid out: where they stand and the prize an opened one shows.
    nlohmann::json chests = nlohmann::json::array();
    if (const TerrainController* track = WayDown::Track())
        for (const auto& piece : track->listShowTerrain) {
            if (!piece) continue;
            // Chests are searched for below the piece, so one piece can add several entries, all
            // with the same piece code.
            for (OpenChestTemple* chest : piece->gameObject()->GetComponentsInChildren<OpenChestTemple>()) {
                nlohmann::json c = {{"piece", piece->codeTerrain},
                                    {"z", chest->transform()->position().z},
                                    {"open", chest->modelBonus() != nullptr}};
                // The prize index is written only with a model present, because ResetChest keeps
                // the old index and a closed chest would otherwise report its last prize.
                if (GameObject* model = chest->modelBonus()) {
                    c["indexBonus"] = chest->indexBonus();
                    c["prize"] = model->name();
                }
                chests.push_back(c);
            }
        }
    run["chests"] = chests;
}

}  // namespace

namespace ScenesDump {

// Guarded by a static flag like the drones' dump, under a writer name of its own so that both can
// add to `run`.
void Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    StateDump::Register("runScenes", Write);
}

}  // namespace ScenesDump
