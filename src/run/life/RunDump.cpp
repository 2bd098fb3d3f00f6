// RunDump: the `run` and `lastRun` sections of the state dump.
#include "run/life/RunDump.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/HeroController.h"
#include "run/page/PageMainGame.h"
#include "run/scenes/DronesDump.h"
#include "state/Modules.h"

using namespace engine;

namespace {

struct RunRecord {
    int coinPlayer = 0;
    float scorePlayer = 0;
    int timePlayer = 0;
    int timeSaveMe = 0;
    std::string endedBy;
    std::vector<float> crashes;
};

// The run being played (its crashes so far) and the one that ended last in this process.
struct Record {
    bool started = false;
    float startTime = 0;
    StatusGame lastStatus = StatusGame::menu;
    std::vector<float> crashes;
    std::optional<RunRecord> last;
    bool endedThisFrame = false;
};
Record& Rec() {
    static Record r;
    return r;
}

const char* HeroStatusName(StatusHero s) {
    switch (s) {
        case StatusHero::idle:
            return "idle";
        case StatusHero::run:
            return "run";
        case StatusHero::jump:
            return "jump";
        case StatusHero::down:
            return "down";
        case StatusHero::left:
            return "left";
        case StatusHero::right:
            return "right";
        case StatusHero::fall:
            return "fall";
        case StatusHero::fallA:
            return "fallA";
        case StatusHero::fallB:
            return "fallB";
        case StatusHero::fallC:
            return "fallC";
    }
    return "?";
}

// Once a frame: a run starts when play follows the menu or the start, and every later step
// from play to over that did not end the run at once (a fall does) is a crash.
void WatchFrame() {
    Record& r = Rec();
    const StatusGame now = Modules::statusGame;
    if (now == StatusGame::menu) {
        r.started = false;
        r.crashes.clear();
    } else if (now == StatusGame::play && !r.started) {
        r.started = true;
        r.startTime = Time::time();
        r.crashes.clear();
    }
    if (r.started && r.lastStatus == StatusGame::play && now == StatusGame::over && !r.endedThisFrame)
        r.crashes.push_back(Time::time() - r.startTime);
    r.endedThisFrame = false;
    r.lastStatus = now;
}

void WriteRun(nlohmann::json& j) {
    nlohmann::json& run = j["run"];
#define ER_RUN(name) run[#name] = Modules::name;
    // clang-format off
    // The run's counters, flags and speeds.
    ER_RUN(coinPlayer) ER_RUN(scorePlayer) ER_RUN(xPointPlayer) ER_RUN(xPointSecretBox) ER_RUN(countScoreUse)
    ER_RUN(timePlayer) ER_RUN(timeSaveMe) ER_RUN(timeSaveMeLatest) ER_RUN(timeSaveMeAllow)
    ER_RUN(timeShowAdsSaveMe) ER_RUN(runTimeShowAdsSaveMe) ER_RUN(rebornVideoPending) ER_RUN(gameOverDone)
    ER_RUN(xDiamondSecretBox) ER_RUN(useHoverSecretBox) ER_RUN(stepGuide) ER_RUN(startBonusRoad)
    ER_RUN(runAffterDownBonus) ER_RUN(runGameOverEffect) ER_RUN(getPointFirst) ER_RUN(effectBonusCard)
    ER_RUN(useSkisAfterBuy) ER_RUN(reloadItemBuy) ER_RUN(showScorePlay) ER_RUN(autoTapPlay) ER_RUN(underBridge)
    ER_RUN(waterTerrain) ER_RUN(lockControll) ER_RUN(playDogecoinMode) ER_RUN(allowUseHoverbike)
    ER_RUN(useSkis) ER_RUN(usePower) ER_RUN(useMagnet) ER_RUN(useRocket) ER_RUN(useJumper) ER_RUN(useXPoint)
    ER_RUN(useCable) ER_RUN(useJetBall) ER_RUN(useBonus) ER_RUN(useTemple) ER_RUN(useDouble) ER_RUN(useBoat)
    ER_RUN(useTakeBag)
    ER_RUN(speedGame) ER_RUN(maxSpeedGame) ER_RUN(maxSpeedOrigin) ER_RUN(speedGameNow) ER_RUN(speedAddMoreUse)
    ER_RUN(speedAddUseRocket) ER_RUN(speedSlowCollider) ER_RUN(speedPercentHero) ER_RUN(speedPercentSkis)
    ER_RUN(speedPercentJetpack) ER_RUN(speedBoatUp) ER_RUN(speedSneakerJump) ER_RUN(speedBuleArrow)
    ER_RUN(speedTempleRun) ER_RUN(speedTempleRunBefore) ER_RUN(speedCrossroads)
    ER_RUN(rangeReborn) ER_RUN(rangeRunObj) ER_RUN(rangeShowCoin) ER_RUN(rangeTakeOff) ER_RUN(rangeHireBack)
    ER_RUN(timeShowChest) ER_RUN(timeFarEnemy)
    // Praise texts, crossroads, drones, fog and the coin sound.
    ER_RUN(scoreBonusRoadRun) ER_RUN(mesNormalTextGood) ER_RUN(mesNormalTextAwesome) ER_RUN(mesNormalTextPerfect)
    ER_RUN(mesNormalTextExellent) ER_RUN(mesBonusTextAwesome) ER_RUN(mesBonusTextPerfect)
    ER_RUN(detalTerrain) ER_RUN(moveCrossroads) ER_RUN(runCrossroads) ER_RUN(leftCrossroads)
    ER_RUN(flyCamGoOut) ER_RUN(flyCamCatch) ER_RUN(distanceFogTempleX) ER_RUN(distanceFogTempleY)
    ER_RUN(IsHeroAniPlaying) ER_RUN(IsPoliAniPlaying) ER_RUN(pitchCoin) ER_RUN(oldTime)
    // The resume point and the day's mission flags.
    ER_RUN(indexTypeTerrain) ER_RUN(indexRunTerrain) ER_RUN(pointRunTerrain) ER_RUN(pointHeroTerrain)
    ER_RUN(listCodeTerrain) ER_RUN(newMissions) ER_RUN(newChallenge)
    // clang-format on
#undef ER_RUN
                run["distanceEnemy"] = static_cast<int>(Modules::distanceEnemy);

    // The crossroads turned last: its piece and how far its streets have swung.
    if (GameObject* turned = Modules::rotateCrossroads.get()) {
        const Transform* piece = turned->transform()->parent();
        run["rotateCrossroads"] = {{"piece", piece ? piece->gameObject()->name() : turned->name()},
                                   {"yaw", turned->transform()->localEulerAngles().y}};
    }

    GameObject* go = Modules::mainCharacter.get();
    if (const HeroController* hero = go ? go->GetComponent<HeroController>() : nullptr) {
        const Vector3 p = hero->transform()->position();
        run["statusHero"] = HeroStatusName(hero->statusHero);
        run["lane"] = hero->numberLaneNew;
        run["x"] = p.x;
        run["y"] = p.y;
    }
}

void WriteLastRun(nlohmann::json& j) {
    const std::optional<RunRecord>& last = Rec().last;
    if (!last) return;  // no run has ended yet
    j["lastRun"] = {{"coinPlayer", last->coinPlayer}, {"scorePlayer", last->scorePlayer},
                    {"timePlayer", last->timePlayer}, {"timeSaveMe", last->timeSaveMe},
                    {"endedBy", last->endedBy},       {"crashes", last->crashes}};
}

std::string PathOf(const GameObject* go) {
    std::string path = go->name();
    for (Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// The clip an animator shows now: the one it is fading into, else the one it plays.
void AddClip(nlohmann::json& clips, Animator* animator) {
    if (!animator || !animator->gameObject()->activeInHierarchy()) return;
    const AnimatorPlayback& p = animator->playback();
    const AnimatorState* state = p.inTransition() ? p.nextState() : p.currentState();
    if (state) clips[PathOf(animator->gameObject())] = state->name;
}

// The hero's clip, and those of its board and of the chaser where they have their own.
void WriteClips(nlohmann::json& j) {
    nlohmann::json clips = nlohmann::json::object();
    if (GameObject* hero = Modules::mainCharacter.get()) {
        AddClip(clips, hero->GetComponent<Animator>());
        if (auto* controller = hero->GetComponent<HeroController>())
            if (GameObject* board = controller->skisNow.get())
                for (Animator* a : board->GetComponentsInChildren<Animator>()) AddClip(clips, a);
    }
    if (PageMainGame* page = PageMainGame::OnMainCamera())
        if (GameObject* chaser = page->createEnemyLeft.get())
            if (auto* enemy = chaser->GetComponent<EnemyController>()) AddClip(clips, enemy->aniEnemy.get());
    j["clips"] = clips;
}

}  // namespace

void RunDump::RunEnded(const char* endedBy) {
    Record& r = Rec();
    const std::string by = endedBy;
    // The step into over that a fall makes in this frame is not a crash.
    if (by == "fall") r.endedThisFrame = true;
    r.last = RunRecord{
        Modules::coinPlayer, Modules::scorePlayer, Modules::timePlayer, Modules::timeSaveMe, by, r.crashes};
}

void RunDump::RegisterStateDump() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    World::Get().AddRenderHook(WatchFrame);
    // After the holder's own writer, whose `run` this extends.
    StateDump::Register("run", WriteRun);
    StateDump::Register("lastRun", WriteLastRun);
    DronesDump::RegisterStateDump();
    StateDump::Register("clips", WriteClips);
}
