// PageMainGame: the menu, the start of a run and the run's input and display.
#include "run/page/PageMainGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "run/chaser/CameraController.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/HeroController.h"
#include "run/items/RunItems.h"
#include "run/scenery/ChangeHeightFog.h"
#include "run/scenery/PlaneController.h"
#include "run/track/TerrainController.h"
#include "run/track/TerrainInformation.h"
#include "state/gear/GearRecord.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

// Two taps closer together than this use a hoverboard.
constexpr float kDoubleTapTime = 0.25f;
// The intro moves the hero and the chaser at most this far per second.
constexpr float kIntroSpeed = 7.5f;

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// A box root opens only once a component on it fills it and closes it again (it takes
// "StartShowMessage"): an empty root would stay open for good and hold the back key.
bool HasBoxContent(const GameObject* box) {
    for (const auto& c : box->components())
        if (c->HasOperation("StartShowMessage")) return true;
    return false;
}

HeroController* Hero() {
    GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const Vector3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length <= maxStep || length == 0) return to;
    return from + d * (maxStep / length);
}

}  // namespace

void PageMainGame::BindOperations(Operations<PageMainGame>& ops) {
    ops.Bind("ResetGame", &PageMainGame::ResetGame);
    ops.Bind("CheckTapNow", &PageMainGame::CheckTapNow);
    ops.Bind("ClickPlayGame", &PageMainGame::ClickPlayGame);
    ops.Bind("StartMainGame", &PageMainGame::StartMainGame);
    ops.Bind("ChangeAllLanguage", &PageMainGame::ChangeAllLanguage);
    ops.Bind("UseHoverboard", &PageMainGame::UseHoverboard);
    ops.Bind("UpdateScoreNow", &PageMainGame::UpdateScoreNow);
    ops.Bind("SetupCharacterPlay", &PageMainGame::SetupCharacterPlay);
    ops.Bind("InputButtonUp", &PageMainGame::InputButtonUp);
    ops.Bind("ClickPlayGameDogecoin", &PageMainGame::ClickPlayGameDogecoin);
    ops.Bind("UpdateKeys", &PageMainGame::UpdateKeys);
    ops.Bind("UpdateNeedKeys", &PageMainGame::UpdateNeedKeys);
    ops.Bind("HideMesWeekReward", &PageMainGame::HideMesWeekReward);
    ops.Bind("RunEffectScoreBooster", &PageMainGame::RunEffectScoreBooster);
    ops.Bind("RunJumpIdleMenu", &PageMainGame::RunJumpIdleMenu);
    ops.Bind("ButtonRankingClick", &PageMainGame::ButtonRankingClick);
    ops.Bind("ButtonHeroClick", &PageMainGame::ButtonHeroClick);
    ops.Bind("ButtonShopClick", &PageMainGame::ButtonShopClick);
    ops.Bind("ButtonShowNewStuff", &PageMainGame::ButtonShowNewStuff);
    ops.Bind("ButtonShowNewHoverboard", &PageMainGame::ButtonShowNewHoverboard);
    ops.Bind("ButtonRankClick", &PageMainGame::ButtonRankClick);
    ops.Bind("ButtonSpinWheel", &PageMainGame::ButtonSpinWheel);
    ops.Bind("ButtonSkisMenuClick", &PageMainGame::ButtonSkisMenuClick);
    ops.Bind("ButtonKeyMenuClick", &PageMainGame::ButtonKeyMenuClick);
    ops.Bind("ButtonMissionsClick", &PageMainGame::ButtonMissionsClick);
    ops.Bind("ButtonChallengeClick", &PageMainGame::ButtonChallengeClick);
    ops.Bind("ButtonTaskClick", &PageMainGame::ButtonTaskClick);
    ops.Bind("ButtonSettingClick", &PageMainGame::ButtonSettingClick);
    ops.Bind("ButtonRateClick", &PageMainGame::ButtonRateClick);
    ops.Bind("HideBackgroundMeter", &PageMainGame::HideBackgroundMeter);
    ops.Bind("HideCarPolice", &PageMainGame::HideCarPolice);
    ops.Bind("ShowMissionsChallenge", &PageMainGame::ShowMissionsChallenge);
    ops.Bind("AudoHideChallenge", &PageMainGame::AudoHideChallenge);
    ops.Bind("CheckAvatarEnemy", &PageMainGame::CheckAvatarEnemy);
    ops.Bind("UpdateAvatarTop", &PageMainGame::UpdateAvatarTop);
    ops.Bind("ApplySensitivity", &PageMainGame::ApplySensitivity);
    BindBuyOperations(ops);
    ops.Bind("ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick);
}

void PageMainGame::Awake() {
    // No hop plays until one is started.
    timeRunJump = static_cast<float>(curveJump.length());
    // The thresholds follow the stored sensitivity: a higher setting gives shorter swipes.
    originSwipeDistY = minSwipeDistY;
    originSwipeDistX = minSwipeDistX;
    ApplySensitivity(Modules::valueSensitivity);

    Modules::containMainGame = containMainGame;
    Modules::containHeroConstruct = containHeroConstruct;
    Modules::containAchievement = containAchievement;
    Modules::containShopItem = containShopItem;
    Modules::containHighScore = containHighScore;
    Modules::containOpenBox = containOpenBox;
    Modules::containWheelSpin = containWheelSpin;
    Modules::containScratchCard = containScratchCard;
    Modules::containRank = containRank;
    Modules::containNewStuffUnlocked = containNewStuffUnlocked;
    Modules::containHoverboardUnlocked = containHoverboardUnlocked;
    Modules::textCoinPlay = textCoinPlay;
    Modules::textScorePlay = textScorePlay;
    Modules::textXPointPlay = textXPointPlay;
    Modules::textHighScore = textHighScore;
    Modules::textWorldScore = textWorldScore;
    Modules::containMesItems = containMesItems;
    Modules::containButtonBuy = containButtonBuy;
    Modules::containEffectAddPoint = containEffectAddPoint;
    Modules::containMesBoom = containMesBoom;
    Modules::containFlyCam = containFlyCam;
    Modules::containTraps = containTraps;
    Modules::containSeaTraps = containSeaTraps;
    Modules::panelChangeSky = panelChangeSky;
    Modules::matBGChangeMap = matBGChangeMap;
    Modules::colorBGChangeMap = colorBGChangeMap;
    Modules::colorFogNormal = colorFogNormal;
    Modules::colorFogTemple = colorFogTemple;
    Modules::panelShowEatItemsLeft = panelShowEatItemsLeft;
    Modules::panelShowEatItemsRight = panelShowEatItemsRight;
    Modules::panelEffectAddPoint = panelEffectAddPoint;
    Modules::panelHighScoreNow = panelHighScoreNow;
    Modules::panelGameGuide = panelGameGuide;
    Modules::panelMissions = panelMissions;
    Modules::panelChallenge = panelChallenge;
    Modules::panelBonus = panelBonus;
    Modules::panelCrackGlass = panelCrackGlass;
    Modules::panelBGEffectBonus = panelBGEffectBonus;
    Modules::panelTextEffectBonus = panelTextEffectBonus;
    Modules::panelTextEffectWinLose = panelTextEffectWinLose;
    Modules::parSpeedFly = parSpeedFly;
    Modules::parReborn = parReborn;
    Modules::parSkisCollider = parSkisCollider;
    Modules::mesSaveMeBox = mesSaveMeBox;
    Modules::mesSaveMeFullBox = mesSaveMeFullBox;
    Modules::mesNotEnoughKey = mesNotEnoughKey;
    Modules::itemShoeLeft = itemShoeLeft;
    Modules::itemShoeRight = itemShoeRight;
    Modules::itemMagnet = itemMagnet;
    Modules::itemRocket = itemRocket;
    Modules::itemCable = itemCable;
    Modules::itemJetBall = itemJetBall;
    Modules::bonusFirstBox = bonusFirstBox;
    Modules::resultOnlineBox = resultOnlineBox;
    Modules::parentResultOnline = parentResultOnline;
    Modules::panelFakeCity = panelFakeCity;
    Modules::panelFakeTemple = panelFakeTemple;
    Modules::buttonHoverboard = buttonHoverboard;
    Modules::parentTextEffect = parentTextEffect;
    Modules::parentShowHide = parentShowHide;
    Modules::textGood = textGood;
    Modules::textAwesome = textAwesome;
    Modules::textPerfect = textPerfect;
    Modules::textExcellent = textExcellent;
    Modules::textDiamond = textDiamond;
    Modules::textStartMove = textStartMove;
    Modules::textRoadBonus = textRoadBonus;
    Modules::textDelivery = textDelivery;
    Modules::avatarTop = avatarTop;
    Modules::flagTop = flagTop;
    ChangeAllLanguage();
}

void PageMainGame::ApplySensitivity(int valueSensitivity) {
    const float step = static_cast<float>(Mathf::RoundHalfEven((50.0 - valueSensitivity) / 5.0));
    minSwipeDistX = originSwipeDistX + step;
    minSwipeDistY = originSwipeDistY + step;
}

void PageMainGame::Start() {
    ResetGame();
}

void PageMainGame::ResetGame() {
    if (GameObject* fly = Modules::parSpeedFly.get())
        if (auto* particles = fly->GetComponent<ParticleSystem>()) particles->Stop();
    SetShown(rateBox.get(), false);
    // The boxes a run opens do not outlive it.
    for (const ObjectRef* box : {&mesBuyHoverMore, &mesBuyScoreMore, &mesPauseGame, &mesCountTime})
        SetShown(box->get(), false);
    SetShown(containUIMenu.get(), true);
    SetShown(containUIPlay.get(), false);
    if (Label* coins = Modules::textCoinPlay.get()) coins->text = "0";
    Modules::PlayAudioClipLoop(Modules::audioBGMenu, gameObject(), true, true);
    if (Animator* animator = GetComponent<Animator>()) {
        animator->SetTrigger("TriReset");
        animator->SetEnabled(true);
    }
    SetShown(Modules::containMainGame.get(), true);
    for (const ObjectRef* root :
         {&Modules::containNewStuffUnlocked, &Modules::containHoverboardUnlocked,
          &Modules::containHeroConstruct, &Modules::containAchievement, &Modules::containShopItem,
          &Modules::containHighScore, &Modules::containOpenBox, &Modules::containWheelSpin,
          &Modules::containScratchCard, &Modules::containRank})
        SetShown(root->get(), false);
    if (Label* skis = textTotalSkis.get()) skis->text = std::to_string(Modules::totalSkis);
    if (Label* keys = textTotalKeys.get()) keys->text = std::to_string(Modules::totalKey);

    SetShown(backgroundMeter.get(), false);
    if (Transform* needle = MeterPart(2)) needle->localRotation = Quaternion::identity();
    SetShown(frameScorebooster.get(), false);

    mesAniStart = false;
    Modules::ResetGame();
    if (auto* track = GetComponent<TerrainController>()) track->ResetTerrain();
    if (auto* follow = GetComponent<CameraController>()) follow->CallStart();
    if (auto* fog = GetComponent<ChangeHeightFog>()) fog->SetEnabled(false);
    CreateCharacters();
    CheckTapNow();
}

void PageMainGame::CreateCharacters() {
    if (GameObject* place = parentCam.get())
        place->transform()->SetPosition({0, Modules::pointHeroTerrain, 0});
    if (GameObject* old = Modules::mainCharacter.get()) {
        Modules::mainCharacter = nullptr;
        Destroy(old);
    }

    // A stored or trial code that no template carries falls back to the first hero, or is dropped.
    auto templateOf = [](const std::string& code) -> GameObject* {
        for (const auto& entry : Modules::listHeroUse)
            if (GameObject* t = entry.get())
                if (auto* hero = t->GetComponent<HeroController>(); hero && hero->idHero == code) return t;
        return nullptr;
    };
    GameObject* first = nullptr;
    for (const auto& entry : Modules::listHeroUse)
        if (entry && entry->GetComponent<HeroController>()) {
            first = entry.get();
            break;
        }
    if (!first) return;
    if (!templateOf(Modules::codeHeroUse))
        Modules::codeHeroUse = first->GetComponent<HeroController>()->idHero;
    if (!Modules::codeHeroTrying.empty() && !templateOf(Modules::codeHeroTrying))
        Modules::codeHeroTrying = "";
    const std::string& code =
        Modules::codeHeroTrying.empty() ? Modules::codeHeroUse : Modules::codeHeroTrying;

    Transform* parent = Modules::containMainGame ? Modules::containMainGame->transform() : nullptr;
    GameObject* hero = Instantiate(templateOf(code), parent, false);
    hero->SetActive(true);
    hero->transform()->SetPositionAndRotation({0, Modules::pointHeroTerrain + 0.3f, 0},
                                              Quaternion::Euler(0, 180, 0));
    Modules::mainCharacter = hero;
    // The old hero's hop, if any, is not the new one's.
    timeRunJump = static_cast<float>(curveJump.length());
    mesFakeJump = false;
    HeroController* controller = hero->GetComponent<HeroController>();
    Modules::speedPercentHero = controller->speedPercent;

    // Each ridden gear: the first of its list, or the one with the trial or chosen code.
    auto gearOf = [](const ObjectList& list, const std::string& trying, const std::string& use) -> ObjectRef {
        ObjectRef chosen = list.empty() ? ObjectRef{} : list.front();
        const std::string& code = trying.empty() ? use : trying;
        for (const auto& entry : list)
            if (GameObject* t = entry.get())
                if (auto* record = t->GetComponent<GearRecord>(); record && record->GearCode() == code) {
                    chosen = entry;
                    break;
                }
        return chosen;
    };
    controller->mySkis = gearOf(Modules::listSkisUse, Modules::codeSkisTrying, Modules::codeSkisUse);
    controller->myJetpack =
        gearOf(Modules::listJetpackUse, Modules::codeJetpackTrying, Modules::codeJetpackUse);
    controller->myBoat = gearOf(Modules::listBoatUse, Modules::codeBoatTrying, Modules::codeBoatUse);

    // The police car waits by the road on the second piece; the sea path shows under a hero on water.
    CancelInvoke("HideCarPolice");
    Transform* secondPiece = nullptr;
    if (auto* track = GetComponent<TerrainController>(); track && track->listShowTerrain.size() > 1)
        if (TerrainInformation* piece = track->listShowTerrain[1].get()) secondPiece = piece->transform();
    if (GameObject* car = policeCar.get()) {
        if (!carPolice) carPolice = Instantiate(car, nullptr, false);
        carPolice->SetActive(true);
        if (secondPiece) carPolice->transform()->SetParent(secondPiece, true);
        carPolice->transform()->SetPosition(
            {pointPoliceCar.x, Modules::pointHeroTerrain + pointPoliceCar.y, pointPoliceCar.z});
    }
    RaycastHit hit;
    if (seaPath && Physics::Raycast(hero->transform()->position() + Vector3{0, 1, 0}, {0, -1, 0}, hit) &&
        hit.tag == "WaterSurface") {
        if (!seaPathUse) seaPathUse = Instantiate(seaPath.get(), nullptr, false);
        seaPathUse->SetActive(true);
        if (secondPiece) seaPathUse->transform()->SetParent(secondPiece, false);
        seaPathUse->transform()->localPosition = {0, 0, 0};
    }

    // Each hero brings its own chaser; it stands at the start point until the run begins.
    Ref<EnemyController> old = createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr;
    if (GameObject* chaserTemplate = controller->chaser.get()) {
        ObjectRef catchPoint, showPoint;
        if (old) {
            catchPoint = old->pointCatch;
            showPoint = old->pointShow;
            Destroy(old->gameObject());
        }
        GameObject* chaser = Instantiate(chaserTemplate, parent, false);
        chaser->transform()->SetPositionAndRotation(
            {pointStartEnemyLeft.x, Modules::pointHeroTerrain + pointStartEnemyLeft.y, pointStartEnemyLeft.z},
            Quaternion::identity());
        chaser->SetActive(true);
        auto* enemy = chaser->GetComponent<EnemyController>();
        // The catch and menu points stay in the scene; a template's own would not.
        if (enemy && catchPoint) enemy->pointCatch = catchPoint;
        if (enemy && showPoint) enemy->pointShow = showPoint;
        createEnemyLeft = chaser;
    }
    if (EnemyController* chaser =
            createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr) {
        chaser->overGame = false;
        chaser->CallAniMenu(chaser->aniIdleStart);
    }
}

void PageMainGame::HideCarPolice() {
    SetShown(carPolice.get(), false);
    SetShown(seaPathUse.get(), false);
}

void PageMainGame::CheckTapNow() {
    if (!Modules::autoTapPlay) return;
    Modules::autoTapPlay = false;
    ClickPlayGame(false);
}

void PageMainGame::ClickPlayGame(bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay);
    Debug::Log("groupId " + std::to_string(Modules::groupId));
    // The hero's group calls out as the run starts.
    const Modules::ClipList& voices =
        Modules::groupId == 1 ? Modules::audioPellaStart : Modules::audioBrazoStart;
    if (!voices.empty())
        Modules::PlayAudioClipFree(voices[Random::Range(0, static_cast<int>(voices.size()))]);
    if (Animator* animator = GetComponent<Animator>()) {
        // A reset's trigger that found the camera already in the menu view must not undo this.
        animator->ResetTrigger("TriReset");
        animator->SetTrigger("TriPlay");
    }
    SetShown(containUIMenu.get(), false);
    if (EnemyController* chaser =
            createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr)
        chaser->CallAniMenu(chaser->aniRunStart);
}

void PageMainGame::StartMainGame() {
    Modules::statusGame = StatusGame::start;
    SetupCharacterStart();
}

void PageMainGame::SetupCharacterStart() {
    HeroController* hero = Hero();
    if (hero) {
        // The menu's board comes off; the run gives one back when one is ridden.
        Modules::RemoveModelUseItem(hero->transform(), "Skis");
        pointHeroTarget = hero->transform()->position();
        Vector3 show{pointHeroTarget.x, Modules::pointHeroTerrain, pointHeroTarget.z};
        if (GameObject* point = hero->pointShowHero.get()) {
            show.x = point->transform()->position().x;
            show.z = point->transform()->position().z;
        }
        hero->transform()->SetPositionAndRotation(show, Quaternion::identity());
        for (const auto& hidden : hero->listObjectHide) SetShown(hidden.get(), false);
        hero->CallAniMenu(hero->aniOhNoMenu);
    }
    timeAniStart = 0.7f;
    runTimeAniStart = 0;
    mesAniStart = true;
    if (EnemyController* chaser =
            createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr) {
        Vector3 at = chaser->transform()->position();
        if (GameObject* point = chaser->pointShow.get()) {
            at.x = point->transform()->position().x;
            at.z = point->transform()->position().z;
        }
        chaser->transform()->SetPosition(at);
        chaser->CallAniMenu(chaser->aniRun);
        pointEnemyLeftTarget = {chaser->pointX, at.y, chaser->pointZNear};
    }
    CancelInvoke("HideCarPolice");
    Invoke("HideCarPolice", 5);
}

void PageMainGame::RunAniStart() {
    HeroController* hero = Hero();
    EnemyController* chaser = createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr;
    if (runTimeAniStart < timeAniStart) {
        const float step = kIntroSpeed * Time::deltaTime();
        if (hero)
            hero->transform()->SetPosition(MoveTowards(hero->transform()->position(), pointHeroTarget, step));
        if (chaser)
            chaser->transform()->SetPosition(
                MoveTowards(chaser->transform()->position(), pointEnemyLeftTarget, step));
        runTimeAniStart += Time::deltaTime();
        return;
    }
    mesAniStart = false;
    if (hero) hero->transform()->SetPosition(pointHeroTarget);
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, gameObject(), true, true);
    Modules::statusGame = StatusGame::play;
    SetShown(containUIPlay.get(), true);
    // The task list's reminder restarts here once the task list is on the page.
    SendMessage("CreateButtonItemBuys");
    SetupCharacterPlay();
    CancelInvoke("CheckAvatarEnemy");
    Invoke("CheckAvatarEnemy", 1);
    UpdateAvatarTop();
    SetShown(Modules::panelMissions.get(), false);
    SetShown(Modules::panelChallenge.get(), false);
    // The drones' timer starts here once drones fly.
    SendMessage("StartFlyCam");
    if (GameObject* doge = mesPlayDogeMode.get()) {
        doge->SetActive(Modules::playDogecoinMode);
        if (auto* animator = doge->GetComponent<Animator>(); animator && Modules::playDogecoinMode)
            animator->Play("PanelPlayDogecoinPlay");
    }
    if (Modules::gameGuide == "YES")
        ShowGameGuide();
    else
        ShowMissionsChallenge();
}

void PageMainGame::ShowGameGuide() {
    Modules::SetAllowHoverbike(false);
    GameObject* guide = Modules::panelGameGuide.get();
    if (guide) {
        guide->SetActive(true);
        Transform* t = guide->transform();
        if (Transform* text = t->Find("TextGuide"))
            if (auto* label = text->gameObject()->GetComponent<Label>())
                label->text = CurrentLanguage::Of(AllLanguages::playSwipeLeft());
        auto child = [t](const char* name) -> GameObject* {
            Transform* c = t->Find(name);
            return c ? c->gameObject() : nullptr;
        };
        // A desktop player is shown the keys; a phone's player the swipe.
        const bool keys = Application::platform() != RuntimePlatform::Android;
        for (const char* name : {"KeyUp", "KeyDown", "KeyLeft", "KeyRight"}) SetShown(child(name), keys);
        SetShown(child("KeySpace"), false);
        SetShown(child("ArrowGuide"), !keys);
        if (keys) {
            if (GameObject* left = child("KeyLeft"))
                if (auto* animator = left->GetComponent<Animator>()) animator->SetTrigger("TriPlay");
        } else if (GameObject* arrow = child("ArrowGuide")) {
            arrow->transform()->localRotation = Quaternion::identity();
            if (arrow->transform()->childCount() > 0)
                arrow->transform()->GetChild(0)->localRotation = Quaternion::identity();
        }
    }
    Modules::PlayAudioClipFree(Modules::groupId == 1 ? Modules::audioPellaSwipeLeft
                                                     : Modules::audioBrazoSwipeLeft);
    Modules::distanceEnemy = 2;
}

void PageMainGame::CheckAvatarEnemy() {
    // Waits a few seconds for the competitors' scores; the markers read them when they come.
    if (Modules::fbHighScore.empty() && Runtime + 1 <= maxTime) {
        ++Runtime;
        Invoke("CheckAvatarEnemy", 1);
    } else {
        Runtime = 0;
    }
}

void PageMainGame::UpdateAvatarTop() {
    if (Modules::linkIconTop.empty()) {
        if (runTimeWait < timeWaitTop) {
            ++runTimeWait;
            Invoke("UpdateAvatarTop", 1);
            return;
        }
        // No weekly leader known: the marker shows the player.
        runTimeWait = 0;
        if (Image* avatar = Modules::avatarTop.get())
            if (SpritePtr own = Modules::fbMyAvatar ? Modules::fbMyAvatar : Modules::iconAvatarNull)
                avatar->sprite = own;
        return;
    }
    // The leader's picture and flag are fetched by the boards' part of the game.
    SendMessage("LoadImageTop", Modules::linkIconTop);
}

void PageMainGame::ShowMissionsChallenge() {
    if (!Modules::dataMissionsUse.empty()) {
        Modules::UpdateValueMissions();
        SetShown(Modules::panelMissions.get(), true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        SetShown(Modules::panelChallenge.get(), true);
        CancelInvoke("AudoHideChallenge");
        Invoke("AudoHideChallenge", 2);
    }
}

void PageMainGame::AudoHideChallenge() {
    SetShown(Modules::panelChallenge.get(), false);
}

void PageMainGame::SetupCharacterPlay() {
    if (HeroController* hero = Hero()) {
        hero->SetupShowMenu(0);
        hero->ReStart(0);
    }
    // The chaser's restart takes the hero, its offset and its run clip.
    if (EnemyController* chaser =
            createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr)
        chaser->ReStart(false);
}

void PageMainGame::ChangeAllLanguage() {
    const FontPtr* fontA = CurrentLanguage::EntryOrFirst(AllLanguages::listFontLangA());
    const FontPtr* fontB = CurrentLanguage::EntryOrFirst(AllLanguages::listFontLangB());
    auto set = [](const TextRef& ref, const FontPtr* font, const std::vector<std::string>* text) {
        Label* label = ref.get();
        if (!label) return;
        if (text) label->text = CurrentLanguage::Of(*text);
        if (font) label->font = *font;
    };
    set(textTapToPlay, fontA, &AllLanguages::menuTapToPlay());
    set(textButMission, fontA, &AllLanguages::menuMissions());
    set(textButChallenge, fontA, &AllLanguages::menuChallenge());
    set(textButTopRun, fontA, &AllLanguages::menuTopRun());
    set(textButHero, fontA, &AllLanguages::menuHero());
    set(textButShop, fontA, &AllLanguages::menuShop());
    set(textButHighScore, fontA, &AllLanguages::menuHighScore());
    set(textButApply, fontA, &AllLanguages::menuApply());
    set(textButCancel, fontA, &AllLanguages::menuCancel());
    set(textButSpin, fontA, &AllLanguages::menuSpin());
    set(textTitleBonusFirst, fontA, &AllLanguages::playBonusTitle());
    set(textContentBonusFirst, fontB, &AllLanguages::playBonusContent());
    set(textButtonBonusFirst, fontA, &AllLanguages::playBonusButton());
    set(textNoteGetFree, fontB, &AllLanguages::menuGetFree());
    set(textNeedKeys, fontA, nullptr);
    if (GameObject* guide = Modules::panelGameGuide.get())
        if (Transform* text = guide->transform()->Find("TextGuide"))
            set(text->gameObject()->GetComponent<Label>(), fontA, nullptr);
}

void PageMainGame::UseHoverboard() {
    if (Modules::totalSkis > 0 || Modules::useSkis) {
        if (GameObject* hero = Modules::mainCharacter.get()) hero->SendMessage("UseSkis");
        return;
    }
    Modules::PlayAudioClipFree(Modules::audioButton);
    // The in-run hoverboard buy box; a root left empty by the scene stays shut.
    if (GameObject* box = mesBuyHoverMore.get(); box && HasBoxContent(box)) {
        box->SetActive(true);
        if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
        box->SendMessage("StartShowMessage");
    }
}

void PageMainGame::UpdateScoreNow() {
    const float score = Modules::scorePlayer;
    if (Modules::playDogecoinMode) {
        if (score > Modules::totalScoreDoge) Modules::totalScoreDoge = score;
    } else if (score > Modules::totalScoreWeek) {
        Modules::totalScoreWeek = score;
    }
}

void PageMainGame::ClickPlayGameDogecoin(bool playAudio) {
    ClickPlayGame(playAudio);
    Modules::playDogecoinMode = true;
}

void PageMainGame::UpdateKeys() {
    if (Label* label = textTotalKeySave.get()) label->text = std::to_string(Modules::totalKey);
}

void PageMainGame::UpdateNeedKeys(int total) {
    if (Label* label = textNeedKeys.get())
        label->text = CurrentLanguage::Of(AllLanguages::playKeyNeed()) + " " + std::to_string(total);
}

bool PageMainGame::CheckExistHero(const std::string& codeHero) const {
    for (const auto& entry : Modules::listHeroUse)
        if (GameObject* t = entry.get())
            if (auto* hero = t->GetComponent<HeroController>(); hero && hero->idHero == codeHero) return true;
    return false;
}

bool PageMainGame::CheckNoMessageShow() const {
    for (const ObjectRef* box :
         {&mesSetting, &mesPauseGame, &mesSaveMeBox, &mesSaveMeFullBox, &mesNotEnoughKey, &getSkisBox,
          &getKeysBox, &missionsBox, &challengeBox, &listLanguageBox, &mesCountTime, &rateBox, &shareFBBox,
          &inviteFBBox, &bonusFirstBox, &resultOnlineBox, &listTaskBox, &mesBuyHoverMore, &mesBuyScoreMore})
        if (GameObject* object = box->get(); object && object->activeSelf()) return false;
    return true;
}

void PageMainGame::DisableMessageBox() {
    for (const ObjectRef* box : {&mesSetting, &getSkisBox, &getKeysBox, &missionsBox, &challengeBox,
                                 &listLanguageBox, &rateBox, &shareFBBox, &inviteFBBox, &listTaskBox})
        SetShown(box->get(), false);
}

void PageMainGame::OnEnable() {
    Runtime = 0;
    runTimeWait = 0;
    DisableMessageBox();
    if (EnemyController* chaser =
            createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr)
        chaser->CallAniMenu(chaser->aniIdleStart);
    if (auto* planes = GetComponent<PlaneController>()) {
        planes->CancelInvoke("CallPlane");
        planes->Invoke("CallPlane", planes->timeCheck);
    }
}

void PageMainGame::GiveWeekReward() {
    const int place = Modules::typeWeekReward;
    Modules::typeWeekReward = 0;
    int amount = 0;
    std::string shown = "1";
    if (place >= 1 && place <= 3) {
        static constexpr int kPrize[] = {250000, 150000, 50000};
        amount = kPrize[place - 1];
        shown = std::to_string(place);
        Modules::totalCoin = static_cast<int>(std::min<long long>(
            static_cast<long long>(Modules::totalCoin) + amount, std::numeric_limits<int>::max()));
        Modules::SaveCoin();
    }
    GameObject* banner = mesWeekReward.get();
    if (!banner) return;
    banner->SetActive(true);
    auto labelAt = [banner](int index) -> Label* {
        if (index >= banner->transform()->childCount()) return nullptr;
        return banner->transform()->GetChild(index)->gameObject()->GetComponent<Label>();
    };
    const FontPtr* fontA = CurrentLanguage::EntryOrFirst(AllLanguages::listFontLangA());
    if (Label* label = labelAt(1)) label->text = shown;
    if (Label* label = labelAt(2)) {
        label->text = CurrentLanguage::Of(AllLanguages::menuTitleWeekReward());
        if (fontA) label->font = *fontA;
    }
    if (Label* label = labelAt(3)) {
        std::string detail = CurrentLanguage::Of(AllLanguages::menuDetailWeekReward());
        if (auto at = detail.find('?'); at != std::string::npos)
            detail.replace(at, 1, std::to_string(amount));
        label->text = detail;
        if (fontA) label->font = *fontA;
    }
    CancelInvoke("HideMesWeekReward");
    Invoke("HideMesWeekReward", 10);
}

void PageMainGame::HideMesWeekReward() {
    SetShown(mesWeekReward.get(), false);
}

void PageMainGame::RunJumpIdleMenu() {
    GameObject* menu = containUIMenu.get();
    HeroController* hero = Hero();
    if (!menu || !menu->activeInHierarchy() || mesFakeJump || !hero) return;
    // Hoverbike boards hop with their own clips once the board catalogue tells them apart.
    if (!hero->aniJumpSkis.empty())
        hero->CallAniMenu(hero->aniJumpSkis[Random::Range(0, static_cast<int>(hero->aniJumpSkis.size()))]);
    Modules::PlayAudioClipFree(Modules::audioSkisJumpStart);
    timeRunJump = 0;
    originPointJump = hero->transform()->position().y;
    mesFakeJump = true;
}

void PageMainGame::StepJumpIdleMenu() {
    HeroController* hero = Hero();
    if (!hero) return;
    if (timeRunJump < static_cast<float>(curveJump.length())) {
        Vector3 at = hero->transform()->position();
        at.y = originPointJump + curveJump.Evaluate(timeRunJump);
        hero->transform()->SetPosition(at);
        timeRunJump += Time::deltaTime();
    }
    if (mesFakeJump && !Modules::IsHeroAniPlaying) {
        mesFakeJump = false;
        hero->CallAniMenu(hero->aniRunSkis);
        Invoke("RunJumpIdleMenu", Random::Range(timeRanJump.x, timeRanJump.y));
    }
}

void PageMainGame::WarnHoverboard() {
    if (Time::time() - oldTime < timeShowWarning) return;
    timeShowWarning = static_cast<float>(Random::Range(10, 30));
    oldTime = Time::time();
    if (Modules::useSkis || Modules::totalSkis > 3) return;
    if (GameObject* button = Modules::buttonHoverboard.get()) {
        button->SetActive(true);
        button->SendMessage("ShowWarning");
    }
}

Transform* PageMainGame::MeterPart(int index) const {
    GameObject* meter = backgroundMeter.get();
    if (!meter || index >= meter->transform()->childCount()) return nullptr;
    return meter->transform()->GetChild(index);
}

void PageMainGame::RunEffectScoreBooster() {
    GameObject* meter = backgroundMeter.get();
    if (meter && !meter->activeSelf()) {
        meter->SetActive(true);
        SetShown(frameScorebooster.get(), true);
    }
    Transform* lit = MeterPart(0);
    Transform* glow = MeterPart(1);
    auto segment = [](Transform* row, int i) -> GameObject* {
        return row && i < row->childCount() ? row->GetChild(i)->gameObject() : nullptr;
    };
    for (int i = 0; i < 7; ++i) {
        GameObject* a = segment(lit, i);
        GameObject* b = segment(glow, i);
        if (i < Modules::countScoreUse - 1) {
            if (a && !a->activeSelf()) {
                a->SetActive(true);
                SetShown(b, true);
                if (auto* animator = a->GetComponent<Animator>()) animator->Play("MeterEffectChangeRun");
            }
        } else {
            SetShown(a, false);
            SetShown(b, false);
        }
    }
    angleArrowMeter = static_cast<float>(Modules::countScoreUse - 2) * -26.6f;
    RunItems::UpdateSpeedScoreBooster();
    CancelInvoke("HideBackgroundMeter");
    Invoke("HideBackgroundMeter", 2);
}

void PageMainGame::HideBackgroundMeter() {
    SetShown(backgroundMeter.get(), false);
}

void PageMainGame::OpenPage(GameObject* root) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // Without the page in the scene the menu stays, rather than leaving the player on nothing.
    if (!root) return;
    SetShown(Modules::containMainGame.get(), false);
    root->SetActive(true);
    if (Transform* page = root->transform()->Find("MainCamera")) page->gameObject()->SendMessage("CallStart");
}

void PageMainGame::ButtonRankingClick() {
    OpenPage(Modules::containAchievement.get());
}
void PageMainGame::ButtonHeroClick() {
    OpenPage(Modules::containHeroConstruct.get());
}
void PageMainGame::ButtonShopClick() {
    OpenPage(Modules::containShopItem.get());
}
void PageMainGame::ButtonShowNewStuff() {
    OpenPage(Modules::containNewStuffUnlocked.get());
}
void PageMainGame::ButtonShowNewHoverboard() {
    OpenPage(Modules::containHoverboardUnlocked.get());
}
void PageMainGame::ButtonRankClick() {
    OpenPage(Modules::containRank.get());
}
void PageMainGame::ButtonSpinWheel() {
    Modules::nextPageWheelSpin = "MenuGame";
    OpenPage(Modules::containWheelSpin.get());
}

void PageMainGame::OpenBox(GameObject* box, const char* prepareOnBox, const char* prepareOnPage) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (prepareOnPage) SendMessage(prepareOnPage);
    if (!box) return;
    if (prepareOnBox) box->SendMessage(prepareOnBox);
    box->SetActive(true);
    if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

void PageMainGame::ButtonSkisMenuClick() {
    OpenBox(getSkisBox.get(), "ShowMessageBox", nullptr);
}
void PageMainGame::ButtonKeyMenuClick() {
    OpenBox(getKeysBox.get(), "ShowMessageBox", nullptr);
}
void PageMainGame::ButtonMissionsClick() {
    OpenBox(missionsBox.get(), nullptr, "UpdateLanguage");
}
void PageMainGame::ButtonChallengeClick() {
    OpenBox(challengeBox.get(), nullptr, "UpdateLanguage");
}
void PageMainGame::ButtonTaskClick() {
    OpenBox(listTaskBox.get(), "StartShowMessage", nullptr);
}
void PageMainGame::ButtonSettingClick() {
    OpenBox(mesSetting.get(), "StartShowMessage", nullptr);
}
void PageMainGame::ButtonRateClick() {
    OpenBox(rateBox.get(), "StartShowMessage", nullptr);
}

void PageMainGame::InputButtonDown(Vector2 screenPos) {
    pressDown += 1;
    if (pressDown < 2) {
        oldTimeTap = Time::time();
    } else {
        if (Time::time() - oldTimeTap <= kDoubleTapTime) UseHoverboard();
        pressDown = 0;
    }
    startPos = screenPos;
    firstSwipe = true;
}

void PageMainGame::InputButtonStay(Vector2 screenPos) {
    if (!firstSwipe) return;
    const float dx = std::abs(screenPos.x - startPos.x);
    const float dy = std::abs(screenPos.y - startPos.y);
    std::string move;
    if (dx <= dy) {
        if (dy <= minSwipeDistY * Screen::height() / Modules::KTCScenes.y) return;
        // Screen y grows downward, so a finger moving up has a smaller y.
        const float up = startPos.y - screenPos.y;
        if (up > 0)
            move = "up";
        else if (up < 0)
            move = "down";
        else
            return;
    } else {
        if (dx <= minSwipeDistX * Screen::width() / Modules::KTCScenes.x) return;
        move = screenPos.x - startPos.x > 0 ? "right" : "left";
    }
    const bool checkMoreMove = oldSwipe.empty();
    oldSwipe = move;
    if (HeroController* hero = Hero()) {
        if (move == "up")
            hero->MoveUp(checkMoreMove);
        else if (move == "down")
            hero->MoveDown(checkMoreMove);
        else if (move == "left")
            hero->MoveLeft(checkMoreMove);
        else
            hero->MoveRight(checkMoreMove);
    }
    pressDown = 0;
    firstSwipe = false;
}

void PageMainGame::InputButtonUp() {
    firstSwipe = false;
    oldSwipe = "";
}

void PageMainGame::Update() {
    if (Time::timeScale() == 0) {
        firstSwipe = false;
        oldSwipe = "";
        return;
    }
    HeroController* hero = Hero();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        if (!CheckNoMessageShow()) return;
        // During a run the back key pauses, which the pause box does once it is on the page.
        if (Modules::statusGame == StatusGame::play)
            SendMessage("ButtonPauseGameClick");
        else if (Modules::statusGame == StatusGame::menu)
            ButtonSettingClick();
    } else if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::W)) {
        if (hero) hero->MoveUp(true);
    } else if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::S)) {
        if (hero) hero->MoveDown(true);
    } else if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::A)) {
        if (hero) hero->MoveLeft(true);
    } else if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::D)) {
        if (hero) hero->MoveRight(true);
    } else if (Input::GetKeyDown(KeyCode::Space)) {
        UseHoverboard();
    }
    if (mesAniStart) RunAniStart();
    WarnHoverboard();
    if (GameObject* menu = containUIMenu.get(); menu && menu->activeInHierarchy()) StepJumpIdleMenu();
    if (GameObject* meter = backgroundMeter.get(); meter && meter->activeInHierarchy())
        if (Transform* needle = MeterPart(2))
            needle->localRotation = Quaternion::Slerp(
                needle->localRotation, Quaternion::Euler(0, 0, angleArrowMeter), 5 * Time::deltaTime());
    if (Modules::typeWeekReward != 0) GiveWeekReward();
}

void PageMainGame::LateUpdate() {
    // After the track has counted this frame's score.
    UpdateHud();
}

void PageMainGame::UpdateHud() {
    if (Modules::statusGame == StatusGame::menu) return;
    if (Label* score = Modules::textScorePlay.get())
        score->text = std::to_string(static_cast<long long>(Mathf::RoundHalfEven(Modules::scorePlayer)));
    if (Label* coins = Modules::textCoinPlay.get()) coins->text = std::to_string(Modules::coinPlayer);
}
