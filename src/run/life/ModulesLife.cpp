// The state holder's run-end steps: the revive and game over that the revive box, the reward
// dispatch and a fall out of the world call, the first-decline bonus, and the order of the
// pages after a run.
#include "run/life/ModulesLife.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/BarrierInformation.h"
#include "run/hero/HeroController.h"
#include "run/items/ItemInformation.h"
#include "run/life/RunDump.h"
#include "run/page/PageMainGame.h"
#include "services/VideoRevive.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

using namespace engine;

namespace {

// A run ends below the world only by falling out of it (the hero's step ends it there); every
// other game over follows a crash that was not revived.
constexpr float kWorldBottom = -50;

[[maybe_unused]] const bool kVideoReviveSet =
    (VideoRevive::Set(&Modules::RebornNow, &Modules::RebornVideoNotEarned), true);

void SetShown(const Modules::ObjectRef& ref, bool shown) {
    if (GameObject* go = ref.get()) go->SetActive(shown);
}

int AddClamped(int total, long long amount) {
    const long long sum = static_cast<long long>(total) + amount;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

HeroController* Hero() {
    GameObject* go = Modules::mainCharacter.get();
    return go ? go->GetComponent<HeroController>() : nullptr;
}

// Opens an after-run page: the root shows and the page on its child "MainCamera" starts.
// False (and nothing hidden) when the scene has no such page.
bool OpenPage(const Modules::ObjectRef& root, GameObject* hide, const char* operation = "CallStart") {
    GameObject* page = root.get();
    if (!page) return false;
    if (hide && hide != page) hide->SetActive(false);
    page->SetActive(true);
    if (Transform* camera = page->transform()->Find("MainCamera"))
        camera->gameObject()->SendMessage(operation);
    return true;
}

bool IsMarker(TypeItems type) {
    return type == TypeItems::nextGate || type == TypeItems::startTunner || type == TypeItems::endTunner ||
           type == TypeItems::startBridge || type == TypeItems::endBridge;
}

// Clears obstacles and items around the hero so a revived run does not crash at once; the
// gates, tunnel and bridge markers stay, the track's changes depend on them.
void ClearAroundHero(Vector3 at) {
    const float radius = Modules::rangeReborn * Modules::speedGame;
    for (Collider* c :
         Physics::OverlapSphere(at, radius, LayerMask::kEverything, QueryTriggerInteraction::Collide)) {
        GameObject* go = c->gameObject();
        if (!go || go->isDestroyed()) continue;
        if (auto* barrier = go->GetComponent<BarrierInformation>()) {
            GameObject* whole = barrier->parentBarrier.get();
            if (whole && !barrier->neverDestroy) {
                whole->SendMessage("ResetBarrier");
                whole->SetActive(false);
            }
        } else if (auto* item = go->GetComponent<ItemInformation>(); item && !IsMarker(item->typeItem)) {
            item->ResetItem();
            go->SetActive(false);
        }
    }
}

// The revive itself, after it has been paid for by keys or a video.
void Revive() {
    Modules::PlayAudioClipFree(Modules::audioKeyReborn);
    HeroController* hero = Hero();
    if (hero) {
        ClearAroundHero(hero->transform()->position());
        hero->gameObject()->SetActive(true);
        hero->ResetItemUse();
    }
    Modules::RebornGame();
    if (hero) hero->ReStart(3);
    if (GameObject* par = Modules::parReborn.get())
        if (auto* particles = par->GetComponent<ParticleSystem>()) particles->Play();
    Modules::PlayAudioClipFree(Modules::audioParReborn);
    if (PageMainGame* page = PageMainGame::OnMainCamera())
        if (GameObject* chaser = page->createEnemyLeft.get())
            if (auto* enemy = chaser->GetComponent<EnemyController>()) enemy->ReStart(false);
    if (hero) hero->statusHero = StatusHero::run;
}

}  // namespace

long long Modules::KeyPriceReborn() {
    // 2 to the power of the revives so far; beyond what 63 bits hold no key count reaches it.
    if (timeSaveMe < 0) return 1;
    if (timeSaveMe >= 62) return std::numeric_limits<long long>::max();
    return 1LL << timeSaveMe;
}

bool Modules::HandleReborn() {
    const long long price = KeyPriceReborn();
    if (price > totalKey) return false;
    totalKey -= static_cast<int>(price);
    SaveKey();
    Revive();
    timeSaveMeLatest = Time::time();
    return true;
}

void Modules::RebornNow() {
    // The video's grant: only for the revive asked for in this run's revive box.
    if (!rebornVideoPending || statusGame != StatusGame::over) return;
    rebornVideoPending = false;
    Revive();
}

void Modules::RebornVideoNotEarned() {
    if (!rebornVideoPending) return;
    rebornVideoPending = false;
    if (statusGame == StatusGame::over) RebornDeclined();
}

void Modules::RebornDeclined() {
    rebornVideoPending = false;
    if (bonusFirst < 1)
        ShowBonusFirst();
    else
        HandleGameOver();
}

void Modules::ShowBonusFirst() {
    {
        // The bonus and its "paid" flag become lasting together: a crash between them would
        // pay it twice or not at all.
        SaveLoadData::Batch batch;
        totalCoin = AddClamped(totalCoin, 5000);
        SaveCoin();
        totalKey = AddClamped(totalKey, 3);
        SaveKey();
        bonusFirst = 1;
        SaveBonusWinFirst();
    }
    GameObject* box = bonusFirstBox.get();
    // Without its box the bonus is paid all the same and the run ends at once.
    if (!box) {
        HandleGameOver();
        return;
    }
    box->SetActive(true);
    if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

void Modules::ResetTrialItems() {
    struct Kind {
        std::string* code;
        TextList* list;
        void (*save)();
    };
    const Kind kinds[] = {{&codeHeroTrying, &listHeroTrial, &SaveListHeroTrial},
                          {&codeSkisTrying, &listSkisTrial, &SaveListSkisTrial},
                          {&codeJetpackTrying, &listJetpackTrial, &SaveListJetpackTrial},
                          {&codeBoatTrying, &listBoatTrial, &SaveListBoatTrial}};
    for (const Kind& k : kinds) {
        if (k.code->empty()) continue;
        std::erase(*k.list, *k.code);
        k.save();
        k.code->clear();
    }
}

void Modules::HandleGameOver() {
    if (gameOverDone) return;
    gameOverDone = true;
    rebornVideoPending = false;
    const HeroController* hero = Hero();
    RunDump::RunEnded(hero && hero->transform()->position().y < kWorldBottom ? "fall" : "crash");
    // A fall may come while a revive or bonus box is due or open: nothing is left to save, and
    // the bonus is paid already.
    SetShown(mesSaveMeBox, false);
    SetShown(mesSaveMeFullBox, false);
    SetShown(mesNotEnoughKey, false);
    SetShown(bonusFirstBox, false);

    // The run's coins, pick-ups and best score, the resume point, the trial gear it leaves and
    // the free unlock it earns are banked in one commit, so no crash keeps one without the rest.
    SaveLoadData::Batch batch;
    ResetTrialItems();
    UpdateIndexRunTerrain();
    showScorePlay = true;
    totalCoin = AddClamped(totalCoin, coinPlayer);
    SaveCoin();
    // Keys and boards picked up on the way are counted at once but kept only from here.
    SaveKey();
    SaveSkis();

    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
        if (OpenPage(containHighScore, containMainGame.get())) return;
        CheckNextPageGameOver(containMainGame.get());
        return;
    }
    // The free unlock and the boards that come with it are stored together.
    SaveLoadData::Batch unlock;
    switch (CanUnlockNewStuff()) {
        case 2:
            ShowNewHoverboard();
            break;
        case 1:
            ShowNewStuff();
            break;
        default:
            CheckNextPageGameOver(containMainGame.get());
            break;
    }
}

void Modules::ShowNewStuff() {
    PlayAudioClipFree(audioButton);
    if (!OpenPage(containNewStuffUnlocked, containMainGame.get()))
        CheckNextPageGameOver(containMainGame.get());
}

void Modules::ShowNewHoverboard() {
    PlayAudioClipFree(audioButton);
    // The unlock's free boards are paid here, once; the menu's look back at the page pays none.
    if (!OpenPage(containHoverboardUnlocked, containMainGame.get(), "CallStartUnlock"))
        CheckNextPageGameOver(containMainGame.get());
}

void Modules::CheckNextPageGameOver(GameObject* objectHide) {
    // Each page only while its stock lasts, and only when the scene has it; the results page
    // ends the chain, and without one the main page takes the player back to the menu.
    if (totalScratchCard > 0 && containScratchCard) {
        nextPageScratchCard = totalWheelSpin > 0 && containWheelSpin   ? "ShowWheelSpin"
                              : totalMysteryBox >= 1 && containOpenBox ? "ShowOpenBox"
                                                                       : "ShowAchievement";
        OpenPage(containScratchCard, objectHide);
        return;
    }
    if (totalWheelSpin >= 1 && containWheelSpin) {
        nextPageWheelSpin = totalMysteryBox >= 1 && containOpenBox ? "ShowOpenBox" : "ShowAchievement";
        OpenPage(containWheelSpin, objectHide);
        return;
    }
    if (totalMysteryBox >= 1 && containOpenBox) {
        nextPageOpenBox = "ShowAchievement";
        OpenPage(containOpenBox, objectHide);
        return;
    }
    if (OpenPage(containAchievement, objectHide)) return;
    if (objectHide && objectHide != containMainGame.get()) objectHide->SetActive(false);
    SetShown(containMainGame, true);
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ResetGame();
}

void Modules::ShowScratchCardPage() {
    GameObject* mainGame = containMainGame.get();
    if (!effectBonusCard || totalScratchCard < 1 || !mainGame || !mainGame->activeSelf() ||
        statusGame != StatusGame::menu || !containScratchCard)
        return;
    effectBonusCard = false;
    nextPageScratchCard = "MenuGame";
    // During the Play animation the menu is gone already: the card's return rebuilds it.
    if (PageMainGame* page = PageMainGame::OnMainCamera())
        if (GameObject* ui = page->containUIMenu.get(); ui && !ui->activeSelf())
            statusGame = StatusGame::over;
    OpenPage(containScratchCard, mainGame);
}
