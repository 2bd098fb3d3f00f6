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
#include "run/page/MainPageHandles.h"
#include "run/page/SwipeDirection.h"
#include "run/scenery/DisableMe.h"
#include "services/PausablePage.h"

// The scene's handles are a part of their own (MainPageHandles); the steps are spread over
// PageMainGame.cpp (operations, creation, reset, languages, the per-frame step),
// PageMainGameStart.cpp (the start of a run), PageMainGameButtons.cpp (menu buttons),
// PageMainGameInput.cpp (touches) and the files named below.
class PageMainGame : public engine::Behaviour<PageMainGame>,
                     public MainPageMenu,
                     public MainPageHandles,
                     public PausablePage {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Label>;
    using ObjectList = std::vector<ObjectRef>;

    static void BindOperations(engine::Operations<PageMainGame>& ops);
    // The main page: the page component on "CamContent/MainCamera" under Modules.containMainGame.
    static PageMainGame* OnMainCamera();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    engine::GameObject* MenuInterface() const override { return containUIMenu.get(); }
    engine::GameObject* ResumeCountBox() const override { return mesCountTime.get(); }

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

    // The swipe of the press under way ("up", "down", "left", "right"; empty before one).
    const std::string& OldSwipe() const { return SwipeName(oldSwipe); }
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
    SwipeDirection oldSwipe = SwipeDirection::none;
    bool mesAniStart = false;
    float runTimeAniStart = 0;
    engine::Vector3 pointHeroTarget, pointEnemyLeftTarget;
    ObjectRef seaPathUse;
    int maxTime = 5, Runtime = 0, timeWaitTop = 5, runTimeWait = 0;
};
