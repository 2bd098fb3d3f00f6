// PageMainGame: its operations bound by name, its creation, the reset between runs, the hero and
// chaser it builds, the languages, the menu's steps, the per-frame step and the run's display.
// The start of a run is in PageMainGameStart.cpp, the menu buttons in PageMainGameButtons.cpp,
// the touches in PageMainGameInput.cpp.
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
#include "online/WeekReward.h"
#include "run/chaser/CameraController.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/HeroController.h"
#include "run/hero/ShadowFixed.h"
#include "run/items/RunItems.h"
#include "run/page/MainPageSteps.h"
#include "run/scenery/ChangeHeightFog.h"
#include "run/scenery/PlaneController.h"
#include "run/track/ScoreLabel.h"
#include "run/track/TerrainController.h"
#include "run/track/TerrainInformation.h"
#include "state/Modules.h"
#include "state/gear/GearRecord.h"
#include "tasks/LanguageTask.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;
using namespace MainPageSteps;

// Runs the main page around and during a run: it hands the scene's objects to Modules, rebuilds
// the menu with its hero and chaser between runs, and steps keys, hops, meter and labels each
// frame. Awake must fill Modules before Start calls ResetGame, because the reset reaches the page
// roots through it. ResetGame clears the old run first and builds the characters near its end,
// once the track stands. The hero is shared through Modules::mainCharacter and replaced at each
// reset, so the steps look it up again instead of keeping a pointer. Timers and messages find
// methods by the names bound here, so a renamed string must change in both places.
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
    // The scene's distances are kept as a fixed base; each later ApplySensitivity starts from
    // them, so repeated slider moves do not add up.
    originSwipeDistX = minSwipeDistX;
    ApplySensitivity(Modules::valueSensitivity);

    // From here on, code that holds no reference to this page finds its objects in Modules. The
    // reset below depends on it too, for the page roots, the coin label and the hero's parent.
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
    // Comes last because the guide's label is looked up through Modules::panelGameGuide, which is
    // set above.
    ChangeAllLanguage();
}

// Adds (50 - setting) / 5, rounded to a whole number, to both base distances. With a base of 50, a
// setting of 80 gives -6 and a distance of 44, a setting of 0 gives +10 and 60, and settings from
// 48 to 52 leave the base as it is.
void PageMainGame::ApplySensitivity(int valueSensitivity) {
    const float step = static_cast<float>(Mathf::RoundHalfEven((50.0 - valueSensitivity) / 5.0));
    minSwipeDistX = originSwipeDistX + step;
    minSwipeDistY = originSwipeDistY + step;
}

void PageMainGame::Start() {
    ResetGame();
}

// Brings the page back to the menu, both at the first start and after a run. Whatever the run
// earned has to be banked before this is called, as the pause box does on Home.
void PageMainGame::ResetGame() {
    if (GameObject* fly = Modules::parSpeedFly.get())
        if (auto* particles = fly->GetComponent<ParticleSystem>()) particles->Stop();
    SetShown(rateBox.get(), false);
    // The boxes a run opens do not outlive it.
    for (const ObjectRef* box : {&mesBuyHoverMore, &mesBuyScoreMore, &mesPauseGame, &mesCountTime})
        SetShown(box->get(), false);
    SetShown(containUIMenu.get(), true);
    SetShown(containUIPlay.get(), false);
    // UpdateHud writes nothing while the menu shows, so the last run's coins would stay on the
    // label without this.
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
    // The day's mission and challenge: the held ones shown, or fetched when none is held.
    for (const ObjectRef* box : {&missionsBox, &challengeBox})
        if (GameObject* daily = box->get()) daily->SendMessage("StartShowMessage", Arg(false));
    if (Label* skis = textTotalSkis.get()) skis->text = std::to_string(Modules::totalSkis);
    if (Label* keys = textTotalKeys.get()) keys->text = std::to_string(Modules::totalKey);

    SetShown(backgroundMeter.get(), false);
    // The needle starts the next run upright; RunEffectScoreBooster only sets a target angle and
    // Update turns the needle from where it stands.
    if (Transform* needle = MeterPart(2)) needle->localRotation = Quaternion::identity();
    SetShown(frameScorebooster.get(), false);

    // An intro still under way must not go on in the menu, since Update steps it for as long as
    // this flag is set.
    mesAniStart = false;
    Modules::ResetGame();
    // Drones and traps are parked before the old hero, which may carry one, goes.
    SendMessage("ResetFlyCam");
    // The track is reset before the characters are made: CreateCharacters hangs the police car on
    // the second piece and casts a ray at the ground below the hero.
    if (auto* track = GetComponent<TerrainController>()) track->ResetTerrain();
    if (auto* follow = GetComponent<CameraController>()) follow->CallStart();
    if (auto* fog = GetComponent<ChangeHeightFog>()) fog->SetEnabled(false);
    CreateCharacters();
    CheckTapNow();
}

// Replaces the hero, then uses the new one to choose the gear, the scenery and the chaser. If no
// entry of listHeroUse carries a HeroController, it stops after removing the old hero, and Hero()
// then returns null, which its callers here test for.
void PageMainGame::CreateCharacters() {
    if (GameObject* place = parentCam.get())
        place->transform()->SetPosition({0, Modules::pointHeroTerrain, 0});
    if (GameObject* old = Modules::mainCharacter.get()) {
        // Emptied before the destroy, so nothing looks up a hero that is on its way out.
        Modules::mainCharacter = nullptr;
        if (auto* shadow = old->GetComponent<ShadowFixed>()) shadow->RemoveShadow();
        Destroy(old);
    }

    // A stored or trial code that no template carries falls back to the first hero, or is dropped.
    auto templateOf = [](const std::string& code) -> GameObject* {
        // With two templates of the same code, the earlier one in the list wins.
        for (const auto& entry : Modules::listHeroUse)
            if (GameObject* t = entry.get())
                if (auto* hero = t->GetComponent<HeroController>(); hero && hero->idHero == code) return t;
        return nullptr;
    };
    // The first usable template may not be the first entry, as empty entries and objects without a
    // HeroController are passed over.
    GameObject* first = nullptr;
    for (const auto& entry : Modules::listHeroUse)
        if (entry && entry->GetComponent<HeroController>()) {
            first = entry.get();
            break;
        }
    if (!first) return;
    // The fallback replaces the chosen code itself, so other readers of Modules agree with the
    // hero that stands in the menu.
    if (!templateOf(Modules::codeHeroUse))
        Modules::codeHeroUse = first->GetComponent<HeroController>()->idHero;
    if (!Modules::codeHeroTrying.empty() && !templateOf(Modules::codeHeroTrying))
        Modules::codeHeroTrying = "";
    // A trial hero goes before the chosen one. After the two checks above, whichever code is
    // picked has a template, so the Instantiate below gets a real object.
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
    // If this stayed set, StepJumpIdleMenu would finish a hop the new hero never began and queue
    // another one.
    mesFakeJump = false;
    HeroController* controller = hero->GetComponent<HeroController>();
    Modules::speedPercentHero = controller->speedPercent;

    // Each ridden gear: the first of its list, or the one with the trial or chosen code.
    auto gearOf = [](const ObjectList& list, const std::string& trying, const std::string& use) -> ObjectRef {
        // Starting from the first entry means an unknown code still yields gear; an empty list
        // yields an empty reference.
        ObjectRef chosen = list.empty() ? ObjectRef{} : list.front();
        // As with the hero, a code on trial goes before the chosen one.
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
    // A track with fewer than two pieces leaves secondPiece null, and the car and the sea path
    // then keep the parent they have.
    if (auto* track = GetComponent<TerrainController>(); track && track->listShowTerrain.size() > 1)
        if (TerrainInformation* piece = track->listShowTerrain[1].get()) secondPiece = piece->transform();
    if (GameObject* car = policeCar.get()) {
        // One copy serves every reset; another is made only when the reference is empty.
        if (!carPolice) carPolice = Instantiate(car, nullptr, false);
        carPolice->SetActive(true);
        if (secondPiece) carPolice->transform()->SetParent(secondPiece, true);
        // This is a world position set after the parenting, so the car stands at the same spot
        // wherever the second piece has its origin, and from then on moves with that piece.
        carPolice->transform()->SetPosition(
            {pointPoliceCar.x, Modules::pointHeroTerrain + pointPoliceCar.y, pointPoliceCar.z});
    }
    RaycastHit hit;
    // The ray starts one unit above the hero's feet point and goes straight down, so ground level
    // with the hero is still in front of it.
    if (seaPath && Physics::Raycast(hero->transform()->position() + Vector3{0, 1, 0}, {0, -1, 0}, hit) &&
        hit.tag == "WaterSurface") {
        if (!seaPathUse) seaPathUse = Instantiate(seaPath.get(), nullptr, false);
        seaPathUse->SetActive(true);
        if (secondPiece) seaPathUse->transform()->SetParent(secondPiece, false);
        // Unlike the car, the sea path sits at the piece's own origin.
        seaPathUse->transform()->localPosition = {0, 0, 0};
    }

    // Each hero brings its own chaser; it stands at the start point until the run begins.
    Ref<EnemyController> old = createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr;
    // A hero that names no chaser keeps the one already standing.
    if (GameObject* chaserTemplate = controller->chaser.get()) {
        ObjectRef catchPoint, showPoint;
        if (old) {
            // Both points are read out before the old chaser is destroyed, as they are handed on
            // to its successor.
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
        // When the old chaser had no such point, or there was no old chaser, the template's own
        // value stays.
        if (enemy && showPoint) enemy->pointShow = showPoint;
        createEnemyLeft = chaser;
    }
    // Looked up again because this may be the chaser just made or the one kept from before; either
    // way it goes back to its idle pose with its end-of-run flag cleared.
    if (EnemyController* chaser =
            createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr) {
        chaser->overGame = false;
        chaser->CallAniMenu(chaser->aniIdleStart);
    }
}

// Both objects are hidden, not destroyed, so the next CreateCharacters can show the same copies
// again.
void PageMainGame::HideCarPolice() {
    SetShown(carPolice.get(), false);
    SetShown(seaPathUse.get(), false);
}

// Puts the words and fonts of the current language on the page's labels. It can run again at any
// time, since it replaces the text and adds nothing to it.
void PageMainGame::ChangeAllLanguage() {
    const FontPtr* fontA = CurrentLanguage::EntryOrFirst(AllLanguages::listFontLangA());
    const FontPtr* fontB = CurrentLanguage::EntryOrFirst(AllLanguages::listFontLangB());
    auto set = [](const TextRef& ref, const FontPtr* font, const std::vector<std::string>* text) {
        Label* label = ref.get();
        if (!label) return;
        // A null text changes the font alone, which keeps words that are put together elsewhere,
        // such as the key count written by UpdateNeedKeys.
        if (text) label->text = CurrentLanguage::Of(*text);
        if (font) label->font = *font;
    };
    set(textTapToPlay, fontA, &AllLanguages::menuTapToPlay());
    set(textButMission, fontA, &AllLanguages::menuMissions());
    set(textButChallenge, fontA, &AllLanguages::menuChallenge());
    set(textButTask, fontA, &LanguageTask::taskTitle());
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
    // The guide's label is found by its child name, so renaming TextGuide in the scene would leave
    // it with its old font.
    if (GameObject* guide = Modules::panelGameGuide.get())
        if (Transform* text = guide->transform()->Find("TextGuide"))
            set(text->gameObject()->GetComponent<Label>(), fontA, nullptr);
}

// Passes the request to the hero while a board is in stock or already in use. The second case
// matters when the last board is being ridden: stock is 0, yet the buy box must not open.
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

// Raises one of two records, depending on the mode of the run; a score equal to the record changes
// nothing. The pause box calls this before ResetGame, while the run's score and mode still stand.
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
    // Set after the shared start, so the mode holds whatever ClickPlayGame leaves in the flag.
    Modules::playDogecoinMode = true;
}

void PageMainGame::UpdateKeys() {
    if (Label* label = textTotalKeySave.get()) label->text = std::to_string(Modules::totalKey);
}

void PageMainGame::UpdateNeedKeys(int total) {
    // The phrase comes first, then a space and the number, in every language.
    if (Label* label = textNeedKeys.get())
        label->text = CurrentLanguage::Of(AllLanguages::playKeyNeed()) + " " + std::to_string(total);
}

// Uses the same exact match as the template search in CreateCharacters, so a code that passes here
// is one that a hero can be made from.
bool PageMainGame::CheckExistHero(const std::string& codeHero) const {
    for (const auto& entry : Modules::listHeroUse)
        if (GameObject* t = entry.get())
            if (auto* hero = t->GetComponent<HeroController>(); hero && hero->idHero == codeHero) return true;
    return false;
}

// Tells Update whether the back key is free for the page. It reads each box's own active flag, so
// a box left on under a hidden parent still counts as open. A box added to the page has to be
// listed here as well, or the key would act on the page behind it.
bool PageMainGame::CheckNoMessageShow() const {
    for (const ObjectRef* box :
         {&mesSetting, &mesPauseGame, &mesSaveMeBox, &mesSaveMeFullBox, &mesNotEnoughKey, &getSkisBox,
          &getKeysBox, &missionsBox, &challengeBox, &listLanguageBox, &mesCountTime, &rateBox, &shareFBBox,
          &inviteFBBox, &bonusFirstBox, &resultOnlineBox, &listTaskBox, &mesBuyHoverMore, &mesBuyScoreMore})
        if (GameObject* object = box->get(); object && object->activeSelf()) return false;
    return true;
}

// Closes the boxes of the menu; the pause, countdown and in-run buy boxes are closed by ResetGame.
void PageMainGame::DisableMessageBox() {
    for (const ObjectRef* box : {&mesSetting, &getSkisBox, &getKeysBox, &missionsBox, &challengeBox,
                                 &listLanguageBox, &rateBox, &shareFBBox, &inviteFBBox, &listTaskBox})
        SetShown(box->get(), false);
}

void PageMainGame::OnEnable() {
    Runtime = 0;
    runTimeWait = 0;
    DisableMessageBox();
    // A task finished, or a page filled, while another page was shown.
    TaskData::ShowPending();
    // At the first enable Start has not run yet, so there may be no chaser to pose.
    if (EnemyController* chaser =
            createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr)
        chaser->CallAniMenu(chaser->aniIdleStart);
    // The wheel button looks enabled only while spins are left.
    if (GameObject* wheel = butWheelSpin.get())
        wheel->SendMessage(Modules::totalWheelSpin > 0 ? "Enable" : "Disable");
    if (auto* planes = GetComponent<PlaneController>()) {
        // Dropping the pending call first keeps repeated visits to the page from stacking up
        // several of them.
        planes->CancelInvoke("CallPlane");
        planes->Invoke("CallPlane", planes->timeCheck);
    }
}

void PageMainGame::GiveWeekReward() {
    const int place = Modules::typeWeekReward;
    // Cleared at once: Update calls this in each frame that finds a value other than 0, so a value
    // left in place would pay and announce again.
    Modules::typeWeekReward = 0;
    int amount = 0;
    std::string shown = "1";
    if (place >= 1 && place <= 3) {
        static constexpr int kPrize[] = {250000, 150000, 50000};
        // Place 2 reads entry 1, 150000. The amount only fills the banner; the payment goes by the
        // place given to WeekReward::Pay, so a change to this table alone changes the words and
        // not the prize.
        amount = kPrize[place - 1];
        shown = std::to_string(place);
        // Saved together with the week it pays for, so no week is paid twice.
        WeekReward::Pay(WeekReward::pendingWeek, place);
        WeekReward::pendingWeek.clear();
    }
    GameObject* banner = mesWeekReward.get();
    // The payment is already made by now, so a scene without a banner loses only the announcement.
    if (!banner) return;
    banner->SetActive(true);
    auto labelAt = [banner](int index) -> Label* {
        // A banner with fewer children simply goes without that line.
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
        // The translated sentence marks the amount with a question mark. For place 3 the first one
        // becomes 50000, and a sentence without one is shown unchanged.
        if (auto at = detail.find('?'); at != std::string::npos)
            detail.replace(at, 1, std::to_string(amount));
        label->text = detail;
        if (fontA) label->font = *fontA;
    }
    // A hide left over from an earlier banner would cut this one short of its 10 seconds.
    CancelInvoke("HideMesWeekReward");
    Invoke("HideMesWeekReward", 10);
}

void PageMainGame::HideMesWeekReward() {
    SetShown(mesWeekReward.get(), false);
}

// Starts one hop of the menu hero; StepJumpIdleMenu carries it out and queues the next.
void PageMainGame::RunJumpIdleMenu() {
    GameObject* menu = containUIMenu.get();
    HeroController* hero = Hero();
    // Nothing is queued here, so a timer that fires once the menu is hidden ends the chain of
    // hops. A call during a hop is ignored, which keeps originPointJump from being taken in
    // mid-air.
    if (!menu || !menu->activeInHierarchy() || mesFakeJump || !hero) return;
    // A hoverbike hops with its own clips.
    const auto& hop = hero->BoardIsHoverbike() ? hero->aniJumpCable : hero->aniJumpSkis;
    // A hero without clips still hops, only without a new animation.
    if (!hop.empty()) hero->CallAniMenu(hop[Random::Range(0, static_cast<int>(hop.size()))]);
    Modules::PlayAudioClipFree(Modules::audioSkisJumpStart);
    timeRunJump = 0;
    // The height is taken once, and each step adds the curve to this value instead of to the last
    // height, so the hero does not drift upwards.
    originPointJump = hero->transform()->position().y;
    mesFakeJump = true;
}

// Moves the hop on by one frame. The height and the animation end separately: the first when
// timeRunJump reaches the curve's length(), the second when Modules::IsHeroAniPlaying turns false.
void PageMainGame::StepJumpIdleMenu() {
    HeroController* hero = Hero();
    if (!hero) return;
    if (timeRunJump < static_cast<float>(curveJump.length())) {
        Vector3 at = hero->transform()->position();
        at.y = originPointJump + curveJump.Evaluate(timeRunJump);
        hero->transform()->SetPosition(at);
        timeRunJump += Time::deltaTime();
    }
    // The next hop is queued only now, so its wait, 5 to 15 seconds by default, counts from the
    // end of the clip and two hops cannot overlap.
    if (mesFakeJump && !Modules::IsHeroAniPlaying) {
        mesFakeJump = false;
        hero->CallAniMenu(hero->BoardIsHoverbike() ? hero->aniRunCable : hero->aniRunSkis);
        Invoke("RunJumpIdleMenu", Random::Range(timeRanJump.x, timeRanJump.y));
    }
}

void PageMainGame::WarnHoverboard() {
    if (Time::time() - oldTime < timeShowWarning) return;
    // The first wait is the one set in the scene; later ones are drawn anew between 10 and 30
    // seconds.
    timeShowWarning = static_cast<float>(Random::Range(10, 30));
    oldTime = Time::time();
    // The clock has been restarted by this point, so a player who is riding or holds more than
    // three boards is looked at again only after another full wait.
    if (Modules::useSkis || Modules::totalSkis > 3) return;
    if (GameObject* button = Modules::buttonHoverboard.get()) {
        button->SetActive(true);
        button->SendMessage("ShowWarning");
    }
}

// Gives null for a missing meter or a missing child, so each caller tests the result; the meter's
// parts may be absent from the scene.
Transform* PageMainGame::MeterPart(int index) const {
    GameObject* meter = backgroundMeter.get();
    if (!meter || index >= meter->transform()->childCount()) return nullptr;
    return meter->transform()->GetChild(index);
}

// Shows the current booster count on the meter for two seconds and updates the run's speed to go
// with it.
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
        // The count lights one segment fewer than its value: at 4, segments 0, 1 and 2 are lit,
        // and at 1 none is.
        if (i < Modules::countScoreUse - 1) {
            // Segments that are already lit are left alone, so one more booster animates just the
            // segment it adds.
            if (a && !a->activeSelf()) {
                a->SetActive(true);
                SetShown(b, true);
                if (auto* animator = a->GetComponent<Animator>()) animator->Play("MeterEffectChangeRun");
            }
        } else {
            // Switching the rest off lets the meter follow a count that is lower than at the last
            // call.
            SetShown(a, false);
            SetShown(b, false);
        }
    }
    // A target only, which Update eases the needle towards. Count 2 is upright at 0 degrees and
    // count 4 gives 2 * -26.6, or -53.2 degrees.
    angleArrowMeter = static_cast<float>(Modules::countScoreUse - 2) * -26.6f;
    RunItems::UpdateSpeedScoreBooster();
    // Each use restarts the two seconds, so quick taps in a row keep the meter up.
    CancelInvoke("HideBackgroundMeter");
    Invoke("HideBackgroundMeter", 2);
}

// The frame is not hidden with the meter; it stays until ResetGame hides it.
void PageMainGame::HideBackgroundMeter() {
    SetShown(backgroundMeter.get(), false);
}

void PageMainGame::Update() {
    if (Time::timeScale() == 0) {
        // Forgetting the swipe while time stands still keeps a finger that was down at the pause
        // from finishing an old swipe after the resume.
        firstSwipe = false;
        oldSwipe = SwipeDirection::none;
        return;
    }
    HeroController* hero = Hero();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // With a box open the key belongs to that box, and the rest of this frame's step is
        // skipped as well.
        if (!CheckNoMessageShow()) return;
        // During a run the back key pauses, which the pause box does once it is on the page.
        if (Modules::statusGame == StatusGame::play)
            SendMessage("ButtonPauseGameClick");
        else if (Modules::statusGame == StatusGame::menu)
            ButtonSettingClick();
    } else if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::W)) {
        // The keys form one chain, so a frame handles a single key: with up and left pressed in
        // the same frame, only up counts.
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
    // Hops are stepped only while the menu is really visible, so the curve does not hold the
    // hero's height during a run.
    if (GameObject* menu = containUIMenu.get(); menu && menu->activeInHierarchy()) StepJumpIdleMenu();
    // The needle covers a share of the remaining angle each frame, fast at first and then slower.
    // At 60 frames a second the share is 5/60, so a turn of 53.2 degrees begins with a step of
    // about 4.4.
    if (GameObject* meter = backgroundMeter.get(); meter && meter->activeInHierarchy())
        if (Transform* needle = MeterPart(2))
            needle->localRotation = Quaternion::Slerp(
                needle->localRotation, Quaternion::Euler(0, 0, angleArrowMeter), 5 * Time::deltaTime());
    // The place can be set from elsewhere at any moment; it is picked up here in the next frame in
    // which time runs.
    if (Modules::typeWeekReward != 0) GiveWeekReward();
}

void PageMainGame::LateUpdate() {
    // After the track has counted this frame's score.
    UpdateHud();
}

void PageMainGame::UpdateHud() {
    // Any state other than the menu refreshes the labels, so the final score and coins still show
    // once play has stopped.
    if (Modules::statusGame == StatusGame::menu) return;
    if (Label* score = Modules::textScorePlay.get()) score->text = ScoreLabel::Text(Modules::scorePlayer);
    if (Label* coins = Modules::textCoinPlay.get()) coins->text = std::to_string(Modules::coinPlayer);
}
