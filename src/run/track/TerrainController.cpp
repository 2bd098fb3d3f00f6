// The track: laying pieces out from the pools, scrolling them toward the hero, recycling them,
// the run speed and its growth, the score, the crossroads turn and the scene switches.
#include "run/track/TerrainController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "run/track/TrackHero.h"
#include "run/track/TrackNeighbours.h"
#include "state/Modules.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

// A piece's position is the middle of its length, so laying and recycling add or subtract half of
// lengthTerrain to reach an end.
float ZOf(const TerrainInformation* piece) {
    return piece->transform()->position().z;
}

// The axis is the piece's own, so a piece turned about y would slide along its turned axis and not
// along the world's z.
void MoveAlong(TerrainInformation* piece, Vector3 ownAxis, float distance) {
    piece->transform()->Translate(ownAxis * distance, Space::Self);
}

}  // namespace

void TerrainController::BindOperations(Operations<TerrainController>& ops) {
    ops.Bind("ResetTerrain", &TerrainController::ResetTerrain);
    ops.Bind("SetNewScene", &TerrainController::SetNewScene);
    ops.Bind("SetBonusScene", &TerrainController::SetBonusScene);
    ops.Bind("SetTempleScene", &TerrainController::SetTempleScene);
    ops.Bind("AddNewTerrain", &TerrainController::AddNewTerrain);
    // This name and the next must match the strings given to Invoke and CancelInvoke in this
    // class.
    ops.Bind("UpdateSpeedMap", &TerrainController::UpdateSpeedMap);
    ops.Bind("UpdateSpeedBack", &TerrainController::UpdateSpeedBack);
}

void TerrainController::Awake() {
    GameObject* carrier = Modules::poolTerrains.get();
    poolTerrains = carrier ? carrier->GetComponent<CreatePoolTerrains>() : nullptr;
    // Kept because ApplyLook rewrites both counts on every scene switch and has to start from the
    // untouched values.
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
}

// ---------------------------------------------------------------- the pools

const std::vector<Ref<GameObject>>* TerrainController::ScenePool(int scene) const {
    // A scene index can come from stored progress, so it is checked here and callers test for
    // null.
    if (!poolTerrains || scene < 0 || scene >= static_cast<int>(poolTerrains->listUseTerrain.size()))
        return nullptr;
    return &poolTerrains->listUseTerrain[static_cast<size_t>(scene)].listTerrain;
}

// Counts the entries in track order, which is a separate list from the pool's objects.
// AddNewTerrain walks positions below this length, so a pool object past it can be laid only as a
// substitute.
int TerrainController::SequenceLength(int scene) const {
    if (!poolTerrains || scene < 0 || scene >= static_cast<int>(poolTerrains->listSceneTerrain.size()))
        return 0;
    return static_cast<int>(poolTerrains->listSceneTerrain[static_cast<size_t>(scene)].listTerrain.size());
}

// Being inactive is what marks a pooled piece as free to lay. Without this step a new layout would
// skip the pieces still active from the last one.
void TerrainController::HideAllPieces() {
    for (const PieceRef& piece : listShowTerrain)
        if (piece) piece->gameObject()->SetActive(false);
    listShowTerrain.clear();
}

// The count is of attempts: a call that skips an entry or finds no scene still uses one up, so
// fewer pieces may end up on the track.
void TerrainController::LayOut(int count) {
    for (int i = 0; i < count; ++i) AddNewTerrain(false);
}

// With an empty list the scene in use is returned, so callers always get an index back and need no
// error path.
int TerrainController::RandomEntry(const std::vector<int>& list, const char* kind) const {
    if (list.empty()) {
        Debug::LogWarning(std::string("The track has no ") + kind + " scene; the current one is kept");
        return indexScenesNow;
    }
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

// ---------------------------------------------------------------- the scene's look

void TerrainController::SetSkyBox(const MaterialPtr& material) {
    if (!material) return;
    RenderSettings::skyTexture = material->texture;
    if (auto* rotation = GetComponent<TrackSkyRotation>()) rotation->SetSkyMaterial(material);
}

// Sets the whole look in one go, and must run before LayOut, which is given the show counts worked
// out here.
void TerrainController::ApplyLook(const SceneLook& look) {
    if (Modules::panelFakeCity) Modules::panelFakeCity->SetActive(look.fakeCity);
    if (Modules::panelFakeTemple) Modules::panelFakeTemple->SetActive(look.fakeTemple);
    SetSkyBox(look.sky);
    RenderSettings::fogColor = look.fogColor;
    Modules::distanceFogTempleX = look.fogTempleX;
    Modules::distanceFogTempleY = look.fogTempleY;
    if (auto* fog = GetComponent<TrackHeightFog>()) fog->ResetValue(look.resetColorTemple);
    // Computed from the saved originals so extras do not pile up: from an original 5, an extraShow
    // of 1 gives 6, and a later 0 gives 5 again.
    maxShowTerrainFront = originMaxShowFront + look.extraShow;
    maxShowTerrainBack = originMaxShowBack + look.extraShow;
}

// ---------------------------------------------------------------- scene switches

void TerrainController::ResetTerrain() {
    // Both timers may be pending from the previous run. Left alone, the old growth chain would run
    // beside the one started below and speed would rise twice per interval.
    CancelInvoke("UpdateSpeedBack");
    CancelInvoke("UpdateSpeedMap");
    // -1 means there is no scene to go back to, which SetNewScene tests.
    oldIndexScenesNow = -1;
    HideAllPieces();
    ApplyLook({.fakeCity = true,
               .sky = Modules::skyNormal,
               .fogColor = Modules::colorFogNormal,
               .resetColorTemple = true});
    // The resume point: scene, position in its sequence, z of the first piece, and the queue of
    // codes to lay first.
    indexScenesNow = Modules::indexTypeTerrain;
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    if (!poolTerrains) {
        Debug::LogWarning("The track has no terrain pool; nothing is laid out");
    } else if (SequenceLength(indexScenesNow) <= 0 || runCodeTerrain < 0) {
        // A resume point from other pieces than these: the run starts where a first run does.
        Debug::LogWarning("The stored track position (scene " + std::to_string(indexScenesNow) + ", piece " +
                          std::to_string(runCodeTerrain) +
                          ") does not fit the pieces; the track starts afresh");
        indexScenesNow = 0;
        runCodeTerrain = 0;
        pointCodeTerrain = 0;
        listCodeTerrain.clear();
    }
    // Direction of the track: 1 lays ahead and scrolls pieces back, -1 does the reverse for the
    // bonus road. AddNewTerrain reads it, so it is set before the layout.
    runFront = 1;
    LayOut(maxShowTerrainFront);
    Invoke("UpdateSpeedMap", timeChangeSpeed);
    indexMarkPoint = 0;
    changeScoreTop = false;
    if (Modules::textWorldScore)
        if (Transform* parent = Modules::textWorldScore->transform()->parent())
            parent->gameObject()->SetActive(true);
}

// Picks the scene in this order: the one remembered by a bonus or temple scene, then the argument,
// then, for a negative argument, a random normal scene.
void TerrainController::SetNewScene(int indexScene) {
    HideAllPieces();
    ApplyLook({.fakeCity = true, .sky = Modules::skyNormal, .fogColor = Modules::colorFogNormal});
    runFront = 1;
    const int before = indexScenesNow;
    int scene = indexScene;
    if (oldIndexScenesNow != -1) {
        scene = oldIndexScenesNow;
        // The memory is spent on use, so the following call obeys its argument again.
        oldIndexScenesNow = -1;
    }
    if (scene < 0) {
        const auto& normal = listIndexScenesNormal;
        // The redraw loop is entered only if it can end: with normal scenes 0 and 3 and scene 0 in
        // use, it draws until it gets 3.
        if (std::any_of(normal.begin(), normal.end(), [&](int s) { return s != before; })) {
            do scene = RandomEntry(normal, "normal");
            while (scene == before);
        } else {
            // Only the scene in use is normal (or none is): drawing for another would never end.
            scene = RandomEntry(normal, "normal");
        }
    }
    indexScenesNow = scene;
    // Used as z only for a piece laid on an empty track, so 0 centres the first piece on the
    // origin.
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    LayOut(maxShowTerrainFront);
}

// Lays the road from its last piece backwards and lets it run in reverse from a standstill. When
// the countdown passes position 0, TurnBonusRoadRound flips it to a forward run.
void TerrainController::SetBonusScene() {
    HideAllPieces();
    ApplyLook({.sky = Modules::skyBonus, .fogColor = Modules::colorFogNormal, .extraShow = 1});
    runFront = -1;
    // Saved before the speed is zeroed; TurnBonusRoadRound gives it back.
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0;
    // Must come before the draw below overwrites indexScenesNow, or the way back to the normal
    // scene is lost.
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = RandomEntry(listIndexScenesBonus, "bonus-road");
    // A road of 6 pieces starts at position 5 and counts down.
    runCodeTerrain = SequenceLength(indexScenesNow) - 1;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    Modules::scoreBonusRoadRun = 0;
    Modules::mesBonusTextAwesome = false;
    Modules::mesBonusTextPerfect = false;
    // Scheduled before the layout: a road short enough to turn round while it is being laid
    // cancels the growth at once instead of speeding up the road that follows.
    CancelInvoke("UpdateSpeedBack");
    Invoke("UpdateSpeedBack", Modules::timeShowChest);
    LayOut(maxShowTerrainBack);
}

// Runs forward like a normal scene but from position 0 and at the temple's own speed, with the
// earlier speed and scene index saved first.
void TerrainController::SetTempleScene() {
    HideAllPieces();
    ApplyLook({.fakeTemple = true,
               .sky = Modules::skyTemple,
               .fogColor = Modules::colorFogTemple,
               .fogTempleX = Modules::distanceFoxMaxX,
               .fogTempleY = Modules::distanceFoxMaxY});
    runFront = 1;
    Modules::speedTempleRunBefore = Modules::speedGame;
    Modules::speedGame = Modules::speedTempleRun;
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = RandomEntry(listIndexScenesTemple, "temple");
    runCodeTerrain = 0;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    LayOut(maxShowTerrainFront);
}

// ---------------------------------------------------------------- the next piece

TerrainInformation* TerrainController::ChooseSubstitute(TerrainInformation* fallback) {
    // A queued code has priority: while the queue holds anything, no chance is rolled. The code is
    // then matched to a hidden piece in the pool, and the fallback is laid if none is found.
    const std::vector<std::string>& candidates = fallback->listTerrainRan;
    std::string code;
    bool chosen = false;
    if (!listCodeTerrain.empty()) {
        // The forced code is used up whether or not it fits here, so the queue stays in step
        // with the pieces it was collected from.
        const size_t cut = listCodeTerrain.find(';');
        // From "A00;B03;A07" this takes "A00" and leaves "B03;A07". For the last code there is no
        // separator, so the whole string is taken and the queue becomes empty.
        std::string first = listCodeTerrain.substr(0, cut);
        listCodeTerrain = cut == std::string::npos ? std::string() : listCodeTerrain.substr(cut + 1);
        if (std::find(candidates.begin(), candidates.end(), first) != candidates.end()) {
            code = std::move(first);
            chosen = true;
        }
    } else {
        // The roll is 0 to 99, so a percentRan of 30 succeeds on 0 to 29, 0 never does, and 100
        // does whenever there are candidates.
        const int r = Random::Range(0, 100);
        if (!candidates.empty() && r < fallback->percentRan) {
            code = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
            chosen = true;
        }
    }
    if (!chosen) return fallback;
    // The dereference relies on AddNewTerrain having already found this scene's pool to be
    // non-null.
    const auto& pool = *ScenePool(indexScenesNow);
    const int size = static_cast<int>(pool.size());
    // Searches a half-open range, clamped to the pool, and returns the first hidden piece with the
    // code; of several copies the lowest free index wins.
    auto take = [&](int from, int to) -> TerrainInformation* {
        for (int i = std::max(from, 0); i < std::min(to, size); ++i) {
            if (!pool[static_cast<size_t>(i)] || pool[static_cast<size_t>(i)]->activeSelf()) continue;
            auto* info = pool[static_cast<size_t>(i)]->GetComponent<TerrainInformation>();
            if (info && info->codeTerrain == code) return info;
        }
        return nullptr;
    };
    // The upcoming window is never taken: those pieces are about to be laid in their own place.
    if (auto* found = take(0, runCodeTerrain)) return found;
    // At position 10 with 5 pieces shown, 0 to 9 are searched first, then 15 onwards, and 10 to 14
    // are left alone.
    if (auto* found = take(runCodeTerrain + maxShowTerrainFront, size)) return found;
    return fallback;
}

void TerrainController::PlaceFogLayer(const TerrainInformation* piece) {
    if (!fakeFogWater) return;
    if (Modules::reducedEffect >= 1) {
        fakeFogWater->SetActive(false);
        return;
    }
    // Only the height follows the piece; x and z stay as they are. Laying water, dry, dry leaves
    // the layer on, on, off.
    if (piece->fakeFogWater) {
        Transform* layer = fakeFogWater->transform();
        Vector3 p = layer->position();
        layer->SetPosition({p.x, piece->highFogWater, p.z});
        fakeFogWater->SetActive(true);
        checkFakeWaterBefore = true;
    } else if (checkFakeWaterBefore) {
        // The layer stays over one more piece, so it does not end at the water's very edge.
        checkFakeWaterBefore = false;
    } else {
        fakeFogWater->SetActive(false);
    }
}

// Lays at most one piece at the leading end of the track. An entry that cannot be laid still moves
// the position on, so the next call tries its neighbour and does not stick.
void TerrainController::AddNewTerrain(bool handleSafe) {
    const auto* pool = ScenePool(indexScenesNow);
    const int n = SequenceLength(indexScenesNow);
    if (!pool || n <= 0) {
        Debug::LogWarning("The track's scene " + std::to_string(indexScenesNow) + " has no pieces");
        return;
    }
    if (runCodeTerrain >= n) {
        if (Modules::useBonus || Modules::useTemple) return;  // a special scene simply ends
        runCodeTerrain = 0;
    }
    // Reached when the backward bonus road has counted down past its first piece.
    if (runCodeTerrain < 0) {
        TurnBonusRoadRound(handleSafe);
        return;
    }
    // The tutorial loops over the first maxShowTerrainFront entries. LateUpdate hides the rear
    // piece before asking for a new one, so entry 0 is free again when the position wraps.
    if (Modules::gameGuide == "YES" && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;

    const int step = runFront == 1 ? 1 : -1;
    const size_t at = static_cast<size_t>(runCodeTerrain);
    // The position was checked against the sequence, but the pool is a different list and may be
    // shorter or hold an empty entry.
    TerrainInformation* fallback =
        at < pool->size() && (*pool)[at] ? (*pool)[at]->GetComponent<TerrainInformation>() : nullptr;
    if (!fallback) {
        Debug::LogWarning("The track's scene " + std::to_string(indexScenesNow) +
                          " has no piece at position " + std::to_string(runCodeTerrain) + "; it is skipped");
        runCodeTerrain += step;
        return;
    }
    // A road running backwards takes its pieces exactly in order, with no queue or roll.
    TerrainInformation* piece = runFront >= 1 ? ChooseSubstitute(fallback) : fallback;
    GameObject* go = piece->gameObject();
    if (go->activeSelf()) {
        // One piece cannot lie in two places: a scene shorter than the pieces it shows at once.
        Debug::LogWarning("The track's piece " + piece->codeTerrain + " at position " +
                          std::to_string(runCodeTerrain) + " is laid out already; it is skipped");
        runCodeTerrain += step;
        return;
    }

    float z = pointCodeTerrain;
    if (!listShowTerrain.empty()) {
        const TerrainInformation* last = listShowTerrain.back().get();
        // Centres are half of each length apart. After a piece of length 20 at z 40, one of length
        // 10 goes to 40 + 10 + 5 = 55 forwards, or 40 - 10 - 5 = 25 backwards.
        z = ZOf(last) + runFront * 0.5f * last->lengthTerrain + runFront * 0.5f * piece->lengthTerrain;
    }
    go->transform()->SetPosition({0, 0, z});
    go->SetActive(true);
    PlaceFogLayer(piece);
    piece->Restart(handleSafe);
    listShowTerrain.emplace_back(piece);
    // Describes the piece laid last, at the far end of the track, not the one under the hero.
    Modules::waterTerrain = piece->isWaterTerrain;
    runCodeTerrain += step;
}

void TerrainController::TurnBonusRoadRound(bool handleSafe) {
    // Backward laying ended at position 0, so with no entries skipped the shown pieces are 0 to
    // size - 1 and the next forward one is size. Shown as 3, 2, 1, 0, they reverse to 0, 1, 2, 3,
    // putting the rearmost at the front of the list, where forward recycling expects it.
    runCodeTerrain = static_cast<int>(listShowTerrain.size());
    std::reverse(listShowTerrain.begin(), listShowTerrain.end());
    // Cancelled along with the speed being restored; a pending tick would otherwise add to the
    // restored speed.
    CancelInvoke("UpdateSpeedBack");
    Modules::startBonusRoad = true;
    Modules::speedGame = oldSpeedGame;
    runFront = 1;
    // The call that found no piece behind still has to lay one, now at the forward end. The
    // position is no longer negative, so this does not come back here.
    AddNewTerrain(handleSafe);

    // From here on it is only the bonus text; anything missing skips the text, with the road
    // already turned.
    GameObject* parent = Modules::parentTextEffect.get();
    if (!parent) return;
    // The loop works on its own copy of the child list, so destroying children cannot disturb it.
    std::vector<Transform*> old = parent->transform()->children();
    for (Transform* child : old) Destroy(child->gameObject());
    const auto* entry = CurrentLanguage::Entry(Modules::textRoadBonus);
    GameObject* text = entry ? entry->get() : nullptr;
    if (!text) return;
    GameObject* copy = Instantiate(text, parent->transform());
    if (auto* effect = copy->GetComponent<TrackTextEffect>()) effect->SetHideObjects(Modules::parentShowHide);
}

// ---------------------------------------------------------------- speed growth

void TerrainController::UpdateSpeedMap() {
    const bool playing = Modules::statusGame == StatusGame::play;
    // The cap is tested before the step is added, so the speed may stand above it for one
    // interval. With a cap of 20 and a step of 0.5, 20 becomes 20.5, and the next tick sets 20 and
    // ends the chain by not rescheduling.
    if (playing && Modules::speedGame > Modules::maxSpeedGame) {
        Modules::speedGame = Modules::maxSpeedGame;
        return;  // the base speed stays where it is for the rest of the run
    }
    if (playing) Modules::speedGame += stepSpeedMove;
    // Outside play the timer keeps ticking without adding speed, so growth resumes by itself.
    Invoke("UpdateSpeedMap", timeChangeSpeed);
}

void TerrainController::UpdateSpeedBack() {
    // From 0 the speed reaches 9.75 on the 13th call and 10.5 on the 14th, which schedules no
    // more.
    Modules::speedGame += 0.75f;
    if (Modules::speedGame < 10) Invoke("UpdateSpeedBack", 0.25f);
}

// ---------------------------------------------------------------- the frame

void TerrainController::GameOverSlide() {
    if (listShowTerrain.empty()) {
        Modules::runGameOverEffect = true;  // nothing to slide: the game over goes on at once
        return;
    }
    // The flag makes the start position be taken once, on the first frame of the slide; taken
    // every frame, the distance below would never build up.
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = ZOf(listShowTerrain.front().get());
    }
    // Per frame, not per second: the slide looks the same at any frame rate's first frames.
    for (const PieceRef& piece : listShowTerrain) MoveAlong(piece.get(), Vector3::forward(), speedEffect);
    // From -10 with a distanEffect of 8 and 2 per frame, the fourth frame reaches -2, which is not
    // yet past the limit, and the fifth ends the slide.
    if (ZOf(listShowTerrain.front().get()) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

// Works in two phases: the crossing piece glides to the origin, then the world part turns a
// quarter. The turn begins in the same frame as the arrival.
void TerrainController::CrossroadsStep(float dt) {
    if (Modules::moveCrossroads) {
        GameObject* crossing = Modules::terrainCrossroads.get();
        if (!crossing) {
            Modules::moveCrossroads = false;
        } else {
            Transform* t = crossing->transform();
            Vector3 p =
                Vector3::MoveTowards(t->position(), Vector3::zero(), Modules::speedCrossroads / 5 * dt);
            t->SetPosition(p);
            // Close enough counts as arrived, and the snap to exact zero keeps the leftover out of
            // the layout.
            if (p.magnitude() <= 0.15f) {
                t->SetPosition(Vector3::zero());
                for (const PieceRef& piece : listShowTerrain) {
                    if (piece->gameObject() == crossing) continue;
                    Transform* other = piece->transform();
                    Vector3 o = other->position();
                    // The other pieces stood still during the glide and now jump by the crossing's
                    // starting z. If it began at 12, a piece at 40 goes to 28 and keeps its gap of
                    // 28.
                    other->SetPosition({o.x, o.y, o.z - Modules::detalTerrain});
                }
                Modules::moveCrossroads = false;
            }
        }
    }
    if (Modules::moveCrossroads) return;
    GameObject* turning = Modules::rotateCrossroads.get();
    if (!turning) {
        Modules::runCrossroads = false;  // nothing to turn: the run goes on straight
        return;
    }
    Transform* r = turning->transform();
    const bool left = Modules::leftCrossroads;
    r->Rotate({0, Modules::speedCrossroads * dt * (left ? 1.0f : -1.0f), 0});
    // The angle is read as 0 to 360, so a left turn climbs from 0 to 90 while a right turn drops
    // from 360 to 270. Both snap to the exact angle, so a long frame leaves no overshoot.
    float yaw = r->localEulerAngles().y;
    if (left) {
        if (yaw >= 90) {
            r->SetLocalEulerAngles({0, 90, 0});
            Modules::runCrossroads = false;
        }
    } else {
        if (yaw == 0) yaw = 360;  // a right turn starting straight ahead has all of its way to go
        if (yaw <= 270) {
            r->SetLocalEulerAngles({0, 270, 0});
            Modules::runCrossroads = false;
        }
    }
}

bool TerrainController::CheckCrossroads(Vector3 origin, Vector3 direction) {
    // Cleared first so that the result tells only whether this ray found a usable crossroads.
    Modules::runCrossroads = false;
    RaycastHit hit;
    if (Physics::Raycast(origin, direction, hit) && hit.gameObject)
        if (auto* crossroads = hit.gameObject->GetComponent<Crossroads>())
            SetRunCrossroads(*crossroads, direction == Vector3::left());
    return Modules::runCrossroads;
}

void TerrainController::SetRunCrossroads(const Crossroads& crossroads, bool left) {
    GameObject* piece = crossroads.terrainCrossroads.get();
    if (!piece) return;  // a crossroads that names no piece turns nothing
    auto* info = piece->GetComponent<TerrainInformation>();
    Modules::terrainCrossroads = piece;
    // Without a part to turn, the glide still happens and CrossroadsStep then ends the crossing.
    Modules::rotateCrossroads = info ? info->objectRotate : ObjectRef();
    Modules::moveCrossroads = true;
    Modules::runCrossroads = true;
    Modules::leftCrossroads = left;
    // Must be read before the glide starts, since it is the distance the other pieces are shifted
    // by at the end.
    Modules::detalTerrain = piece->transform()->position().z;
}

void TerrainController::LateUpdate() {
    // Comes first because the code below uses the pieces without testing them.
    std::erase_if(listShowTerrain, [](const PieceRef& piece) { return !piece; });
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::over && !Modules::runGameOverEffect) GameOverSlide();
    if (status != StatusGame::play && status != StatusGame::bonusEffect) return;
    // While the bonus panel is up the track stands still until runAffterDownBonus is set.
    if (Modules::panelBGEffectBonus && Modules::panelBGEffectBonus->activeSelf() &&
        !Modules::runAffterDownBonus)
        return;
    if (listShowTerrain.empty()) return;
    const float dt = Time::deltaTime();
    // During a crossing there is no scrolling, recycling or scoring.
    if (Modules::runCrossroads) {
        CrossroadsStep(dt);
        return;
    }

    // The effective speed: the base speed with the shares of whatever speeds the hero up, capped.
    const float b = Modules::speedGame;
    float speed = b;
    if (runFront >= 1) {
        // Each share is taken from the base speed, not compounded: a base of 10 with skis and a
        // hero share of 0.1 gives 10 + 1.8 + 1 = 12.8. The backward road uses the bare base speed.
        speed = b + (Modules::useSkis ? 0.18f * b : 0.0f) + b * Modules::speedPercentSkis +
                b * Modules::speedPercentHero + b * Modules::speedPercentJetpack + b * Modules::speedBoatUp +
                b * Modules::speedSneakerJump + b * Modules::speedBuleArrow;
        if (speed > Modules::maxSpeedGame) speed = Modules::maxSpeedGame;
    }
    Modules::speedGameNow = speed;

    const float d = numEditSpeed * speed * Modules::speedAddMoreUse * dt;
    // The sign of runFront reverses the scroll for the backward road, while d itself stays
    // positive.
    for (const PieceRef& piece : listShowTerrain) MoveAlong(piece.get(), Vector3::back(), d * runFront);

    // At most one piece a frame, so a recycle never costs more than one piece's re-arming.
    if (runFront >= 1) {
        const TerrainInformation* rear = listShowTerrain.front().get();
        // True once the piece's far end is destanShowMore behind the origin. With a length of 20
        // and a destanShowMore of 30, that is at z -40.
        if (ZOf(rear) <= -0.5f * rear->lengthTerrain - destanShowMore) {
            // Hidden and removed before the next is laid, so this same object can be chosen again
            // at once.
            listShowTerrain.front()->gameObject()->SetActive(false);
            listShowTerrain.erase(listShowTerrain.begin());
            AddNewTerrain(true);
        }
    } else if (ZOf(listShowTerrain.back().get()) >= -destanShowMore) {
        // Going backwards, the list's front is the piece laid earliest and farthest ahead; it is
        // dropped once the newest has come up to -destanShowMore.
        listShowTerrain.front()->gameObject()->SetActive(false);
        listShowTerrain.erase(listShowTerrain.begin());
        AddNewTerrain(true);
    }

    if (Modules::gameGuide == "YES" || runFront < 0) return;
    const float s = d * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    Modules::scorePlayer += s;
    // The index lets each milestone raise the cap once, at most one per frame. A cap of 20 goes to
    // 22, then 24.2, then 25.41.
    if (indexMarkPoint == 0 && Modules::scorePlayer >= 100000) {
        indexMarkPoint = 1;
        Modules::maxSpeedGame *= 1.1f;
    } else if (indexMarkPoint == 1 && Modules::scorePlayer >= 250000) {
        indexMarkPoint = 2;
        Modules::maxSpeedGame *= 1.1f;
    } else if (indexMarkPoint == 2 && Modules::scorePlayer >= 500000) {
        indexMarkPoint = 3;
        Modules::maxSpeedGame *= 1.05f;
    }
    ScoreEvents(s);
}


// ---------------------------------------------------------------- the resume point

void TerrainController::GetListCodeTerrainNow() {
    // Appends the codes of the pieces actually laid, substitutes included, in the form
    // ChooseSubstitute takes apart. The caller clears the string first.
    for (const PieceRef& piece : listShowTerrain) {
        if (!piece) continue;
        if (!listCodeTerrain.empty()) listCodeTerrain += ';';
        listCodeTerrain += piece->codeTerrain;
    }
}

TrackProgress TerrainController::GetPointRunTerrain() {
    const auto& normal = listIndexScenesNormal;
    if (std::find(normal.begin(), normal.end(), indexScenesNow) == normal.end()) return {};
    const auto* pool = ScenePool(indexScenesNow);
    const int poolSize = pool ? static_cast<int>(pool->size()) : 0;
    const float scene = static_cast<float>(indexScenesNow);
    // The next position minus the number shown gives the first shown piece: 7 with 5 shown is 2.
    // In the tutorial, 1 gives -4, and adding 5 wraps it to 1.
    int y = runCodeTerrain - maxShowTerrainFront;
    if (y < 0) y += Modules::gameGuide == "YES" ? maxShowTerrainFront : poolSize;
    float ground = 0;
    if (GameObject* hero = Modules::mainCharacter.get())
        if (auto* h = hero->GetComponent<TrackHero>()) ground = h->GetGroundNear();
    listCodeTerrain.clear();

    if (listShowTerrain.size() >= 2 && listShowTerrain[0] && listShowTerrain[1]) {
        const int p = y;  // a whole number already: rounding it changes nothing
        const TerrainInformation* first = listShowTerrain[0].get();
        const TerrainInformation* second = listShowTerrain[1].get();
        if (!first->supportMenu) {
            // The run must not start inside a stretch the menu cannot show: step back to a piece
            // that can be shown, or give no resume point at all.
            for (int i = std::min(p, poolSize) - 1; i >= 0; --i) {
                const auto& o = (*pool)[static_cast<size_t>(i)];
                auto* info = o ? o->GetComponent<TerrainInformation>() : nullptr;
                if (info && info->supportMenu) return {scene, static_cast<float>(i), 0, 0, {}};
            }
            return {scene, -1, 0, 0, {}};
        }
        // The test is on the second piece's near end: closer than destanShowMore, the hero is
        // about to enter a stretch the menu cannot show. The track then resumes with the first
        // piece at z 0.
        if (!second->supportMenu && ZOf(second) < destanShowMore + 0.5f * second->lengthTerrain) {
            GetListCodeTerrainNow();
            return {scene, static_cast<float>(p), 0, 0, {}};
        }
    }
    float z = 0;
    if (!listShowTerrain.empty() && listShowTerrain[0]) {
        z = ZOf(listShowTerrain[0].get());
        GetListCodeTerrainNow();
    }
    return {scene, static_cast<float>(y), z, ground, {}};
}

TrackProgress TerrainController::GetTrackProgress() {
    // This call must come first: it rebuilds listCodeTerrain as a side effect and returns its own
    // records with empty codes.
    TrackProgress p = GetPointRunTerrain();
    p.codes = listCodeTerrain;
    return p;
}
