// PageMainGame: the main page on the main camera. It holds the menu and the run's display,
// rebuilds the hero and the chaser for each run, starts a run from the tap on Play through the
// menu-to-run camera animation and its short intro, and turns touches and keys into the hero's
// moves during the run.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/scenery/DisableMe.h"

class PageMainGame : public engine::Behaviour<PageMainGame>, public MainPageMenu {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Label>;
    using ObjectList = std::vector<ObjectRef>;

    ObjectRef containMainGame;
    ObjectRef containUIMenu;
    ObjectRef containHeroConstruct, containAchievement, containShopItem, containHighScore, containOpenBox,
        containWheelSpin, containScratchCard, containRank, containNewStuffUnlocked, containHoverboardUnlocked;
    ObjectRef containUIPlay;
    TextRef textTotalSkis, textTotalKeys, textCoinPlay, textScorePlay, textXPointPlay, textHighScore,
        textWorldScore;
    // The run's display: power-up slots and buy buttons, effects, the competitor marker, the guide,
    // the mission and challenge panels, the reward popup and the scene overlays.
    ObjectRef containMesItems, containButtonBuy, containEffectAddPoint, containMesBoom, panelShowEatItemsLeft,
        panelShowEatItemsRight, panelShowBuyItems, panelEffectAddPoint, panelHighScoreNow, panelGameGuide,
        panelMissions, panelChallenge, panelBonus, panelCrackGlass, panelFakeCity, panelFakeTemple;
    // Power-up models the hero wears; where the chaser starts, relative to the track height.
    ObjectRef enemyLeft, itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable, itemJetBall;
    engine::Vector3 pointStartEnemyLeft;
    ObjectRef panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose, parSpeedFly, parReborn,
        parSkisCollider, parentResultOnline;
    // The menu's police car (copied once, parked on the second piece) and its place.
    ObjectRef policeCar;
    engine::Vector3 pointPoliceCar;
    ObjectRef parentSkis, parentKey, butWheelSpin, buttonHoverboard;
    TextRef textSkis, textKey, textButTask;
    // Praise and event texts, one template per language.
    ObjectList textGood, textAwesome, textPerfect, textExcellent, textDiamond, textStartMove, textRoadBonus,
        textDelivery;
    ObjectRef parentTextEffect, parentShowHide;
    ObjectRef containFlyCam, containTraps, containSeaTraps, panelChangeSky;
    engine::MaterialPtr matBGChangeMap;
    engine::Color colorBGChangeMap = engine::Color::white(), colorFogNormal = engine::Color::white(),
                  colorFogTemple = engine::Color::white();
    engine::Ref<engine::Image> avatarTop, flagTop, myAvatar, myFlag, myBadge;
    ObjectRef seaPath, panelIconMe, mesPlayDogeMode, bagController;
    engine::SpritePtr iconButSkis, iconMesSkis;
    ObjectRef carPolice;
    TextRef textTapToPlay, textButMission, textButChallenge, textButTopRun, textButHero, textButShop,
        textButHighScore, textButApply, textButCancel, textButSpin, textTitleBonusFirst,
        textContentBonusFirst, textButtonBonusFirst, textNoteGetFree, textNeedKeys, textTotalKeySave;
    // Boxes of the page; any that is open keeps the back key from acting on the page.
    ObjectRef mesSetting, mesPauseGame, mesSaveMeBox, mesSaveMeFullBox, mesNotEnoughKey, getSkisBox,
        getKeysBox, missionsBox, challengeBox, listLanguageBox, mesCountTime, rateBox, shareFBBox,
        inviteFBBox, bonusFirstBox, resultOnlineBox, listTaskBox, mesBuyHoverMore, mesBuyScoreMore;
    // Weekly-reward banner: child 1 the place, child 2 the title, child 3 the detail.
    ObjectRef mesWeekReward;
    // Score-booster meter: children 0 and 1 hold seven segments each, child 2 is the needle.
    ObjectRef backgroundMeter, frameScorebooster;
    float timeShowWarning = 25;
    // The menu hero's idle hop: its height over time, and the wait between two hops.
    engine::AnimationCurve curveJump;
    engine::Vector2 timeRanJump{5, 15};
    ObjectRef parentCam;

    float minSwipeDistY = 50, minSwipeDistX = 50;
    float originSwipeDistY = 50, originSwipeDistX = 50;
    float timeAniStart = 1;
    ObjectRef createEnemyLeft;

    static void BindOperations(engine::Operations<PageMainGame>& ops);
    // The main page: the page component on "CamContent/MainCamera" under Modules.containMainGame.
    static PageMainGame* OnMainCamera();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    engine::GameObject* MenuInterface() const override { return containUIMenu.get(); }

    void ResetGame();
    void CreateCharacters();
    void CheckTapNow();
    void ClickPlayGame(bool playAudio);
    void StartMainGame();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void ChangeAllLanguage();
    void UseHoverboard();
    void UpdateScoreNow();
    void ClickPlayGameDogecoin(bool playAudio);
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    bool CheckExistHero(const std::string& codeHero) const;
    bool CheckNoMessageShow() const;
    void DisableMessageBox();
    void HideMesWeekReward();
    void RunEffectScoreBooster();
    void RunJumpIdleMenu();
    // The swipe thresholds: the scene's values shifted by the sensitivity setting.
    void ApplySensitivity(int valueSensitivity);
    void HideCarPolice();
    void ShowMissionsChallenge();
    void AudoHideChallenge();
    // The competitors' scores are awaited a few seconds; the weekly leader's avatar likewise.
    void CheckAvatarEnemy();
    void UpdateAvatarTop();

    // Menu buttons: a page opens in place of the main page, a box over it.
    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonShowNewStuff();
    void ButtonShowNewHoverboard();
    void ButtonRankClick();
    void ButtonSpinWheel();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonTaskClick();
    void ButtonSettingClick();
    void ButtonRateClick();
    // The pause box over a run (PageMainGamePause.cpp).
    void ButtonPauseGameClick();
    // Menu side (PageMainGameMenu.cpp): the share, invite and rate boxes, the counters refreshed by
    // animation events, the developer's controls and the menu's steps on each activation.
    void ButtonShareFacebook();
    void ButtonInviteFacebook();
    void ShowRateBox();
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    void AddCoins();
    void ResetStats();
    void OnEnableMenu();
    void HideBackgroundMeter();
    // The run's item buttons and the score-booster buy box (PageMainGameBuys.cpp).
    static void BindBuyOperations(engine::Operations<PageMainGame>& ops);
    void CreateButtonItemBuys();
    void CallButtonItemBuy(float pointX, float pointY, const engine::SpritePtr& iconButton, int totalTime,
                           const std::string& codeItem);
    void ReCreateButtonItemBuys();
    void BuyScoreBooster();
    float AngleArrowMeter() const { return angleArrowMeter; }

    // Pointer positions are screen pixels with y growing down, as the input area hands them.
    void InputButtonDown(engine::Vector2 screenPos);
    void InputButtonStay(engine::Vector2 screenPos);
    void InputButtonUp();

    const std::string& OldSwipe() const { return oldSwipe; }
    bool MesAniStart() const { return mesAniStart; }

  private:
    void RunAniStart();
    void ShowGameGuide();
    void UpdateHud();
    void GiveWeekReward();
    void WarnHoverboard();
    void StepJumpIdleMenu();
    void OpenPage(engine::GameObject* root);
    void OpenBox(engine::GameObject* box, const char* prepareOnBox, const char* prepareOnPage);
    engine::Transform* MeterPart(int index) const;

    engine::Vector2 startPos;
    bool firstSwipe = false;
    int pressDown = 0;
    float oldTimeTap = 0;
    float oldTime = 0;
    float angleArrowMeter = 0;
    bool mesFakeJump = false;
    float originPointJump = 0;
    float timeRunJump = 0;
    std::string oldSwipe;
    bool mesAniStart = false;
    float runTimeAniStart = 0;
    engine::Vector3 pointHeroTarget, pointEnemyLeftTarget;
    ObjectRef seaPathUse;
    int maxTime = 5, Runtime = 0, timeWaitTop = 5, runTimeWait = 0;
};
