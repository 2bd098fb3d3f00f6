// HeroPickups' rows for the bonus road (its entry and its reward boxes), the water ramp, the day's
// mission items and challenge letters, and the double-coin banner.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "run/items/ModulesItems.h"
#include "run/hero/HeroController.h"
#include "run/items/HeroPickups.h"
#include "run/scenery/DestroyParticle.h"
#include "run/scenes/BonusRoadRun.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/gear/SkisController.h"
#include "tasks/TaskData.h"
#include "tasks/TaskDump.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

// The event every collected item counts toward.
void CountPickUp() {
    TaskData::Report(TaskEvent::powerUpPickup);
    TaskData::countScoreNoItem = 0;
}

const std::string& PickClip(const std::vector<std::string>& clips) {
    static const std::string none;
    return clips.empty() ? none
                         : clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

bool HeroPickups::AnswersAny(std::string_view operation) const {
    for (Component* c : gameObject()->GetComponents<Component>())
        if (c->HasOperation(operation)) return true;
    return false;
}

void HeroPickups::UseWaterRamp() {
    HeroController* hero = GetComponent<HeroController>();
    if (!hero) return;
    if (Modules::useBoat && hero->boatNow) {
        // The boat leaves the water: its spray and its engine stop.
        hero->ShowBoatSparks(false);
        Modules::StopAudioClipLoop(Modules::containMainGame.get());
    }
    hero->JumpHero(true);
    const bool magnet = Modules::useMagnet;
    bool hoverbike = false;
    if (Modules::useSkis && hero->skisNow)
        if (auto* board = hero->skisNow->GetComponent<SkisController>()) hoverbike = board->isHoverbike;
    const std::vector<std::string>* clips = nullptr;
    if (Modules::useSkis && hoverbike)
        clips = magnet ? &hero->aniJumpCableMagnetPower : &hero->aniJumpCablePower;
    else if (Modules::useBoat)
        clips = magnet ? &hero->aniJumpBoatMagnetPower : &hero->aniJumpBoatPower;
    else if (Modules::useSkis)
        clips = magnet ? &hero->aniJumpSkisMagnetPower : &hero->aniJumpSkisPower;
    else
        clips = magnet ? &hero->aniJumpMagnetPower : &hero->aniJumpPower;
    if (const std::string& clip = PickClip(*clips); !clip.empty()) hero->CallAniNew(clip, hero->typeAniRun);
}

void HeroPickups::UseRoadBonus() {
    HeroController* hero = GetComponent<HeroController>();
    // The ride up is the bonus road's own step: with no scene to answer it, the run would stay in
    // its bonus state for good (every move refused, no fall limit), so the entry does nothing.
    if (!AnswersAny("SetAniAddBonus")) return;
    Modules::distanceEnemy = 2;
    Modules::useBonus = true;
    Modules::SetAllowHoverbike(false);
    Modules::runAffterDownBonus = false;
    Modules::statusGame = StatusGame::bonusEffect;
    if (hero) hero->JumpHero(false);
    SendMessage("SetAniAddBonus");
    SendMessage("HideFlyCam");
}

void HeroPickups::UseBoxBonus() {
    if (!Modules::useBonus) return;
    Modules::PlayAudioClipFree(Modules::audioEatBonusBox);
    // Head starts are a reward only where hoverbikes are allowed.
    const bool hoverbikes = Modules::allowHoverbike;
    const int r = Random::Range(1, hoverbikes ? 5 : 4);
    int kind = 4, amount = 7;
    if (r == 1) {
        kind = 1;
        amount = 15;
    } else if (r == 2) {
        kind = 2;
        amount = 15;
    } else if (r == 3 && hoverbikes) {
        kind = 3;
        amount = 10;
    }
    Modules::BonusMissionsChallenge(kind, "", amount, {0, 0, 0}, false);
    // The hero stands on the halted road for 2 s before the way back down.
    if (auto* road = GetComponent<BonusRoadRun>()) road->SetDownBonusRoad(2, 2.0f, false);
}

void HeroPickups::UseMissionsItem() {
    CountPickUp();
    Modules::runItemMissions += 1;
    if (Modules::runItemMissions == Modules::totalItemMissions) {
        // The mission's end and its bonus are one commit.
        SaveLoadData::Batch batch;
        Modules::newMissions = false;
        Modules::dataMissionsOld = Modules::dataMissionsUse;
        Modules::SaveDataMissionsOld();
        Modules::dataMissionsUse = "";
        Modules::SaveDataMissions();
        if (GameObject* panel = Modules::panelMissions.get()) panel->SetActive(false);
        TaskDump::missionsPaid += 1;
        Modules::BonusMissionsChallenge(Modules::indexBonusMissions,
                                        CurrentLanguage::Of(AllLanguages::playMissionComplete()),
                                        Modules::totalBonusMissions, {0, 0, 0}, false);
        Modules::PlayAudioClipFree(Modules::audioChallMissDone);
    } else if (!Modules::dataMissionsUse.empty()) {
        Modules::UpdateValueMissions();
        if (GameObject* panel = Modules::panelMissions.get()) panel->SetActive(true);
    }
}

void HeroPickups::UseChallengeItem() {
    CountPickUp();
    HeroController* hero = GetComponent<HeroController>();
    // Only the next letter of the word counts.
    if (!hero || hero->indexChallenge != static_cast<int>(Modules::listTextColect.size())) return;
    Modules::listTextColect.push_back(hero->valueChallenge);
    if (Modules::listTextColect.size() == Modules::listTextRequire.size()) {
        // The challenge's end, its task counts and its bonus are one commit.
        SaveLoadData::Batch batch;
        TaskData::Report(TaskEvent::challengeDone);
        Modules::newChallenge = false;
        Modules::dataChallengeOld = Modules::dataChallengeUse;
        Modules::SaveDataChallengeOld();
        Modules::dataChallengeUse = "";
        Modules::SaveDataChallenge();
        if (GameObject* panel = Modules::panelChallenge.get()) panel->SetActive(false);
        TaskDump::challengesPaid += 1;
        Modules::BonusMissionsChallenge(Modules::indexBonusChallenge,
                                        CurrentLanguage::Of(AllLanguages::playChallengeComplete()),
                                        Modules::totalBonusChallenge, {0, 0, 0}, false);
        Modules::PlayAudioClipFree(Modules::audioChallMissDone);
    } else if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        if (GameObject* panel = Modules::panelChallenge.get()) panel->SetActive(true);
        CancelInvoke("AudoHideChallenge");
        Invoke("AudoHideChallenge", 2);
    }
}

void HeroPickups::AudoHideChallenge() {
    if (GameObject* panel = Modules::panelChallenge.get()) panel->SetActive(false);
}

void HeroPickups::ShowTextDiamond() {
    GameObject* parent = Modules::parentTextEffect.get();
    if (!parent) return;
    for (Transform* child : parent->transform()->children()) World::Get().Destroy(child->gameObject());
    const auto& texts = Modules::textDiamond;
    const auto* entry = CurrentLanguage::EntryOrFirst(texts);
    const GameObject* text = entry ? entry->get() : nullptr;
    if (!text) return;
    GameObject* copy = Instantiate(text, parent->transform(), false);
    copy->SetActive(true);
    if (auto* effect = copy->GetComponent<DestroyParticle>()) effect->hideObjects = Modules::parentShowHide;
}
