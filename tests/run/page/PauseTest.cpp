// The pause box and the resume countdown on the real main scene: the count's steps and its end,
// Home's banking and its order, a second pause while the box is open, the back key, and every
// caption in every language.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/boot/LanguageFonts.h"
#include "content/art/Pictures.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "menus/display/LabelBestFit.h"
#include "run/page/MessagePauseGame.h"
#include "run/page/MessageTimeCount.h"
#include "run/page/UpdateCountTime.h"
#include "state/SaveLoadData.h"
#include "support/MainSceneTest.h"
#include "texts/AllLanguages.h"
#include "menus/boxes/MessageListLanguage.h"

using namespace engine;

namespace {

// Drives the pause flow through the page of the main scene: a run is started, the box is opened by
// its button, the back key or an application pause, and frames are stepped while the time scale is
// 0. Closing the box hands over to the count, and the end of the count, not the closing of the
// box, sets time going again. The checks read the Modules statics and the active flags of the
// page's boxes, so frames must be stepped between asking for something and looking at its result.
// Sixty steps make one second.
class PauseTest : public MainSceneTest {
  protected:
    MessagePauseGame* Box() const { return page->mesPauseGame->GetComponent<MessagePauseGame>(); }
    MessageTimeCount* Count() const { return page->mesCountTime->GetComponent<MessageTimeCount>(); }
    // The press and the release get a frame each, so a second call counts as a new press. A call
    // therefore costs two frames of any count under way.
    static void PressEscape() {
        Input::KeyDown(KeyCode::Escape);
        Step(1);
        Input::KeyUp(KeyCode::Escape);
        Step(1);
    }
    // Counts the number objects under the count's box: 1 while a count runs, 0 once it is over,
    // and 2 if a restart left the old one behind.
    int Numbers() const {
        return static_cast<int>(page->mesCountTime->GetComponentsInChildren<UpdateCountTime>().size());
    }
};

TEST_F(PauseTest, TheCountShowsThreeTwoOneAndTheRunGoesOnAtTheStepThatReachesZero) {
    StartRun();
    // The stock and the two flags give the end of the count queued work to do; they are looked at
    // again after the loop.
    Modules::totalSkis = 3;
    Modules::useSkisAfterBuy = true;
    Modules::reloadItemBuy = true;
    page->ButtonPauseGameClick();
    Step(10);
    ASSERT_EQ(Time::timeScale(), 0);
    // Read once time stands still, so it can be compared exactly on every frame of the count.
    const float score = Modules::scorePlayer;
    Box()->ButtonCloseClick();

    std::vector<int> shown;
    int framesToResume = 0;
    // The limit of 400 frames, over twice the 180 expected, ends the test if time never starts
    // again.
    for (; framesToResume < 400 && Time::timeScale() == 0; ++framesToResume) {
        Step(1);
        // A number is noted only when it differs from the last one noted, so some sixty frames of
        // 3 give one entry. A count that jumped back would still show, as in 3, 2, 3.
        if (std::optional<int> n = Count()->NumberShown(); n && (shown.empty() || shown.back() != *n))
            shown.push_back(*n);
        // The step that sets time going may already add to the score, so the score is compared
        // only while time still stands.
        if (Time::timeScale() == 0) {
            EXPECT_EQ(Modules::scorePlayer, score);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1}));
    // One step a second of real time.
    EXPECT_NEAR(framesToResume, 180, 3);
    // No frame is stepped between the loop and these checks: the boxes must be gone in the very
    // step that restarts time.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(page->mesCountTime->activeSelf());
    EXPECT_FALSE(page->mesPauseGame->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // The work a buy box queued is done once, at the end.
    EXPECT_FALSE(Modules::useSkisAfterBuy);
    EXPECT_FALSE(Modules::reloadItemBuy);
    EXPECT_TRUE(Modules::useSkis);
    // The last number's removal and the growth of the score are given two frames to show.
    Step(2);
    EXPECT_EQ(Numbers(), 0);
    EXPECT_GT(Modules::scorePlayer, score);
}

TEST_F(PauseTest, ThePauseSilencesTheBoatAndTheCountsEndStartsItAgain) {
    StartRun();
    GameObject* run = Modules::containMainGame.get();
    // A silent clip fills in when the content has set none, so the source has something to play.
    if (!Modules::audioBoatRun) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = "audioBoatRun";
        clip->samples.assign(44100, 0);
        Modules::audioBoatRun = clip;
    }
    Modules::PlayAudioClipLoop(Modules::audioBoatRun, run, false, true);
    Modules::useBoat = true;
    AudioSource* engineSound = run->GetComponent<AudioSource>();
    // The engine must be heard before the pause, or the silence checked below would prove nothing.
    ASSERT_TRUE(engineSound && engineSound->isPlaying());
    page->ButtonPauseGameClick();
    Step(2);
    EXPECT_FALSE(engineSound->isPlaying());
    Box()->ButtonCloseClick();
    for (int i = 0; i < 400 && Time::timeScale() == 0; ++i) Step(1);
    EXPECT_TRUE(engineSound->isPlaying());
    // Playing alone is not enough, since the same source could have been started with another
    // clip.
    EXPECT_EQ(engineSound->clip, Modules::audioBoatRun);
}

TEST_F(PauseTest, ACountStartedAgainKeepsOneNumber) {
    StartRun();
    page->ButtonPauseGameClick();
    Step(2);
    // The count is switched on by hand here, with the pause box left open.
    page->mesCountTime->SetActive(true);
    Count()->StartCount();
    // Seventy frames are past the first one-second step, so the restart comes while 2 is shown and
    // has to go back to 3.
    Step(70);
    Count()->StartCount();
    Step(2);
    EXPECT_EQ(Numbers(), 1);
    EXPECT_EQ(Count()->NumberShown(), 3);
}

TEST_F(PauseTest, GoingToTheBackgroundUnderABuyBoxLeavesTheRunToTheBox) {
    StartRun();
    page->BuyScoreBooster();
    Step(20);
    ASSERT_TRUE(page->mesBuyScoreMore->activeSelf());
    // Leaving and coming back are sent with no frame between them; the frames that follow would
    // show a pause box opened by either.
    World::Get().BroadcastApplicationPause(true);
    World::Get().BroadcastApplicationPause(false);
    Step(20);
    EXPECT_FALSE(page->mesPauseGame->activeSelf());
    EXPECT_TRUE(page->mesBuyScoreMore->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(PauseTest, HomeBanksTheRunAndReturnsToTheMenuWithoutThePagesAfterARun) {
    StartRun();
    Step(60);
    // The run's 40 coins on top of 100 must give 140, both in memory and in the saved data.
    Modules::coinPlayer = 40;
    Modules::totalCoin = 100;
    Modules::scorePlayer = 5000;
    // With a week's best of 0 the run's 5000 is a new best. Were the reset done first, the score
    // taken would be 0 and the best would stay at 0.
    Modules::totalScoreWeek = 0;
    Modules::autoTapPlay = true;
    Modules::codeSkisTrying = "002";
    page->ButtonPauseGameClick();
    Step(10);
    Box()->ButtonHomeClick();
    Step(30);

    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);  // and no new run started
    EXPECT_FALSE(page->mesPauseGame->activeSelf());
    EXPECT_TRUE(page->containUIMenu->activeSelf());
    EXPECT_EQ(Modules::totalCoin, 140);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "140");
    EXPECT_EQ(Modules::totalScore, 5000);
    EXPECT_EQ(SaveLoadData::LoadData("SaveScore"), "5000");
    // The week's best is taken before the reset clears the run's score.
    EXPECT_EQ(Modules::totalScoreWeek, 5000);
    EXPECT_EQ(Modules::scorePlayer, 0);
    // A page that does not exist gives a null reference and is passed over; one that exists must
    // be hidden.
    for (const Modules::ObjectRef* after : {&Modules::containHighScore, &Modules::containScratchCard,
                                            &Modules::containWheelSpin, &Modules::containAchievement})
        if (GameObject* root = after->get()) {
            EXPECT_FALSE(root->activeSelf()) << root->name();
        }
    // The gear on trial stays for the next run.
    EXPECT_EQ(Modules::codeSkisTrying, "002");
}

TEST_F(PauseTest, ASecondPauseWhileTheBoxIsOpenChangesNothing) {
    StartRun();
    page->ButtonPauseGameClick();
    Step(30);
    // The box must have reached full size first, or the same check after the second pause would
    // mean nothing.
    ASSERT_NEAR(page->mesPauseGame->transform()->localScale.x, 1, 1e-3);
    page->ButtonPauseGameClick();
    // One frame only: a box opened again would still be far from full size, while a longer wait
    // would let it grow back unnoticed.
    Step(1);
    // Opened again, the box would scale in from nothing.
    EXPECT_NEAR(page->mesPauseGame->transform()->localScale.x, 1, 1e-3);
    EXPECT_FALSE(Box()->Closing());
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(PauseTest, TheBackKeyPausesAndThenStartsTheCountButNotOverTheSettingsBox) {
    StartRun();
    PressEscape();
    ASSERT_TRUE(page->mesPauseGame->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(Box()->Closing());  // the key that opened it did not close it too
    Step(20);

    // The settings box opened over the pause box takes the back key for itself.
    page->ButtonSettingClick();
    Step(20);
    ASSERT_TRUE(page->mesSetting->activeSelf());
    PressEscape();
    Step(20);
    EXPECT_FALSE(page->mesSetting->activeSelf());
    EXPECT_TRUE(page->mesPauseGame->activeSelf());
    EXPECT_FALSE(Box()->Closing());
    EXPECT_FALSE(page->mesCountTime->activeSelf());

    PressEscape();
    EXPECT_TRUE(page->mesCountTime->activeSelf());
    // The key press took two frames, far less than the second each number lasts, so the count is
    // still at its first.
    EXPECT_EQ(Count()->NumberShown(), 3);
    Step(20);
    EXPECT_FALSE(page->mesPauseGame->activeSelf());  // its closing plays while time stands still
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(PauseTest, GoingToTheBackgroundPausesARunButNotACountingOne) {
    StartRun();
    World::Get().BroadcastApplicationPause(true);
    World::Get().BroadcastApplicationPause(false);
    Step(20);
    ASSERT_TRUE(page->mesPauseGame->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    Box()->ButtonCloseClick();
    Step(20);
    ASSERT_FALSE(page->mesPauseGame->activeSelf());
    // Twenty frames into the count the box is gone and 3 is still shown. The application pause
    // must neither open the box nor disturb the number.
    World::Get().BroadcastApplicationPause(true);
    Step(1);
    EXPECT_FALSE(page->mesPauseGame->activeSelf());
    EXPECT_EQ(Count()->NumberShown(), 3);
}

TEST_F(PauseTest, NoPauseOpensWhileTheCountRunsWhicheverWayItIsAskedFor) {
    struct Way {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*ask)(PageMainGame* page);
    };
    const Way ways[] = {
        {"button", [](PageMainGame* page) { page->ButtonPauseGameClick(); }},
        {"back key", [](PageMainGame*) { PressEscape(); }},
        {"background",
         [](PageMainGame*) {
             World::Get().BroadcastApplicationPause(true);
             World::Get().BroadcastApplicationPause(false);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // From the second way on, the run of the way before is still going and has to be reset to
        // the menu before a new one starts.
        if (Modules::statusGame != StatusGame::menu) {
            page->ResetGame();
            Step(2);
        }
        StartRun();
        page->ButtonPauseGameClick();
        Step(30);
        Box()->ButtonCloseClick();
        // Asked for while the box is still closing, then once it is gone and the count runs.
        for (int wait : {1, 30}) {
            Step(wait);
            ASSERT_TRUE(page->mesCountTime->activeSelf());
            way.ask(page);
            Step(2);
            // A box still active is accepted only while it is closing; one opened again would be
            // active and not closing.
            EXPECT_TRUE(!page->mesPauseGame->activeSelf() || Box()->Closing()) << wait;
        }
        // The count ends and the run goes on with no box left over it.
        Step(3 * 60);
        // The 180 frames just stepped are a full count by themselves, and at least 35 had gone
        // before them, so the count must be over.
        EXPECT_FALSE(page->mesCountTime->activeSelf());
        EXPECT_FALSE(page->mesPauseGame->activeSelf());
    }
}

TEST_F(PauseTest, ALanguagePickedWhilePausedShowsInThePauseBox) {
    StartRun();
    page->ButtonPauseGameClick();
    Step(10);
    // Shows that the caption starts in language 0, so the change to language 1 below is a real
    // one.
    ASSERT_EQ(Box()->textGoHome->text, AllLanguages::playGoHome()[0]);
    page->listLanguageBox->GetComponent<MessageListLanguage>()->ChangeLanguage(1);
    Step(2);
    EXPECT_EQ(Box()->textGoHome->text, AllLanguages::playGoHome()[1]);
    EXPECT_TRUE(page->mesPauseGame->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(PauseTest, EveryCaptionFitsInEveryLanguage) {
    // The lists are filled only when empty; the font check at the end of the loop indexes them by
    // language.
    if (AllLanguages::listFontLangA().empty())
        AllLanguages::SetAssetLists(Pictures::LanguageFlags(), LanguageFonts::FontsA(),
                                    LanguageFonts::FontsB());
    StartRun();
    page->ButtonPauseGameClick();
    page->mesCountTime->SetActive(true);
    for (int language = 0; language < 11; ++language) {
        // Setting the index alone redraws nothing here, so the pause box is told to update and the
        // count is started again under each language.
        Modules::indexLanguage = language;
        Box()->UpdateLanguages();
        Count()->StartCount();
        Step(2);
        // The labels of both boxes go into one set, so a label is checked once per language.
        std::set<LabelBestFit*> fits;
        for (GameObject* root : {page->mesPauseGame.get(), page->mesCountTime.get()})
            for (LabelBestFit* f : root->GetComponentsInChildren<LabelBestFit>()) fits.insert(f);
        // Guards the loop below, which would pass without checking anything if no labels were
        // found.
        EXPECT_GE(fits.size(), 4u);
        for (LabelBestFit* fit : fits) {
            auto* label = fit->GetComponent<Label>();
            ASSERT_TRUE(label);
            EXPECT_FALSE(label->text.empty()) << fit->gameObject()->name();
            // The text has to fit without its font going below the label's own minimum size.
            EXPECT_TRUE(fit->Fits() && label->fontSize >= fit->minSize)
                << AllLanguages::listLangShort()[static_cast<size_t>(language)] << " "
                << fit->gameObject()->name() << ": \"" << label->text << "\" at " << label->fontSize;
            EXPECT_EQ(label->font, AllLanguages::listFontLangA()[static_cast<size_t>(language)])
                << fit->gameObject()->name();
        }
    }
}

}  // namespace
