// The run's item buttons and the in-run buy boxes on the real main scene: where the buttons sit
// and when they close, the seven-booster cap, the head start and its lock, the payment from the
// owned and the run's coins, the refusals and their one-second reset in real time, Cancel's
// countdown and what it leaves for the countdown's end, and every caption in every language.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "content/boot/LanguageFonts.h"
#include "content/art/Pictures.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/display/LabelBestFit.h"
#include "run/items/ModulesItems.h"
#include "run/life/MessageSaveMe.h"
#include "run/page/ButtonItemBuy.h"
#include "run/page/MessageBuyHoverMore.h"
#include "run/page/MessageBuyScoreMore.h"
#include "state/SaveLoadData.h"
#include "support/MainSceneTest.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {

class BuyItemsTest : public MainSceneTest {
  protected:
    // The stock a run starts with, then the run itself.
    void StartWith(int headStarts, int boosters) {
        Modules::totalHeadStart = headStarts;
        Modules::totalScoreBooster = boosters;
        Modules::totalSkis = 0;
        // A best no run here beats: a game over goes straight back to the menu, with no new-best
        // page waiting for a tap over the run's buttons.
        Modules::totalScore = 1000000;
        StartRun();
    }
    std::vector<ButtonItemBuy*> Buttons() const {
        std::vector<ButtonItemBuy*> out;
        for (Transform* child : page->containButtonBuy->transform()->children())
            if (child->gameObject()->activeSelf())
                if (auto* b = child->gameObject()->GetComponent<ButtonItemBuy>()) out.push_back(b);
        return out;
    }
    ButtonItemBuy* ButtonOf(const std::string& code) const {
        for (ButtonItemBuy* b : Buttons())
            if (b->codeItem == code) return b;
        return nullptr;
    }
    static std::string NumberOf(ButtonItemBuy* b) {
        return b->transform()->Find("Number")->gameObject()->GetComponent<Label>()->text;
    }
    static bool Locked(ButtonItemBuy* b) {
        return b->transform()->Find("IconLock")->gameObject()->activeSelf();
    }
    static void Tap(ButtonItemBuy* b) { b->GetComponent<Button>()->Press(); }
    // Real-time seconds, as frames pass (also while time stands still).
    static void Wait(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    MessageBuyHoverMore* HoverBox() const {
        return page->mesBuyHoverMore->GetComponent<MessageBuyHoverMore>();
    }
    MessageBuyScoreMore* ScoreBox() const {
        return page->mesBuyScoreMore->GetComponent<MessageBuyScoreMore>();
    }
    // A double tap with no board, as the player opens the hoverboard box.
    void OpenHoverBox() {
        page->UseHoverboard();
        Step(20);
        ASSERT_TRUE(page->mesBuyHoverMore->activeSelf());
    }
};

TEST_F(BuyItemsTest, TheButtonsSitInTheirRowsAndCloseWhenIdleWithoutBoosters) {
    struct Case {
        int boosters;
        float headStartY;  // where the head start sits; the booster is always at the bottom
        size_t leftAfterTenSeconds;
    };
    // One run per case, the second after the first's game over and the page's reset.
    for (Case c : {Case{3, 120, 2}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.boosters);
        if (Modules::statusGame != StatusGame::menu) {
            page->ResetGame();
            Step(2);
        }
        // The buttons are made with the tap on Play; their ten seconds count from then.
        Modules::totalHeadStart = 2;
        Modules::totalScoreBooster = c.boosters;
        Modules::totalSkis = 0;
        page->containUIMenu->GetComponent<Button>()->Press();
        for (int i = 0; i < 600 && Buttons().empty(); ++i) Step(1);
        ASSERT_FALSE(Buttons().empty());
        const double made = Time::timeAsDouble();
        for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i) Step(1);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        // The hero revives with a key at each crash, so the run outlasts the buttons' time.
        Modules::totalKey = 1000;
        auto waitUntil = [made](double seconds) {
            while (Time::timeAsDouble() < made + seconds - 1e-6) {
                Step(1);
                for (const Modules::ObjectRef* box : {&Modules::mesSaveMeBox, &Modules::mesSaveMeFullBox})
                    if (GameObject* open = box->get(); open && open->activeSelf())
                        if (auto* saveMe = open->GetComponent<MessageSaveMe>()) saveMe->ButtonSaveMeClick();
            }
            ASSERT_EQ(Modules::statusGame, StatusGame::play);
        };
        ButtonItemBuy* head = ButtonOf("headStart");
        ButtonItemBuy* booster = ButtonOf("scoreBooster");
        ASSERT_TRUE(head && booster);
        EXPECT_EQ(head->transform()->localPosition.x, 0);
        EXPECT_EQ(head->transform()->localPosition.y, c.headStartY);
        EXPECT_EQ(booster->transform()->localPosition.y, 0);
        EXPECT_EQ(NumberOf(head), "2");
        EXPECT_EQ(NumberOf(booster), std::to_string(c.boosters));
        // Both stay up to the tenth second, then the idle ones close.
        waitUntil(9.5);
        EXPECT_EQ(Buttons().size(), 2u) << "at 9.5 s";
        waitUntil(10.5);
        EXPECT_EQ(Buttons().size(), c.leftAfterTenSeconds) << "at 10.5 s";
    }
}

TEST_F(BuyItemsTest, WhenTheBoosterButtonClosesTheHeadStartFallsIntoItsRow) {
    StartWith(2, 1);
    Step(30);
    ButtonItemBuy* head = ButtonOf("headStart");
    ButtonItemBuy* booster = ButtonOf("scoreBooster");
    ASSERT_EQ(head->transform()->localPosition.y, 120);
    Tap(booster);  // the last booster: the button will close
    EXPECT_EQ(NumberOf(booster), "0");
    booster->HideButton();
    Step(60);
    ASSERT_EQ(ButtonOf("scoreBooster"), nullptr);
    ASSERT_EQ(Buttons().size(), 1u);
    EXPECT_EQ(head->transform()->localPosition.y, 0);
}

TEST_F(BuyItemsTest, SevenBoostersRaiseTheMultiplierAndTheEighthClosesTheButton) {
    StartWith(0, 10);
    Step(30);
    ButtonItemBuy* booster = ButtonOf("scoreBooster");
    for (int i = 1; i <= 7; ++i) {
        Tap(booster);
        Step(2);
        EXPECT_EQ(Modules::countScoreUse, 1 + i);
    }
    EXPECT_EQ(Modules::totalScoreBooster, 3);
    EXPECT_EQ(SaveLoadData::LoadData("SaveScoreBooster"), "3");
    EXPECT_EQ(NumberOf(booster), "3");
    Tap(booster);
    EXPECT_EQ(Modules::countScoreUse, 8);
    EXPECT_EQ(Modules::totalScoreBooster, 3);
    Step(30);
    EXPECT_EQ(ButtonOf("scoreBooster"), nullptr);
}

TEST_F(BuyItemsTest, ABoosterButtonWithNoStockSellsOnlyOnceFullyShown) {
    StartWith(0, 0);
    ButtonItemBuy* booster = ButtonOf("scoreBooster");
    // Still opening: nothing.
    booster->GetComponent<Animator>()->Play("Open");
    Tap(booster);
    EXPECT_FALSE(page->mesBuyScoreMore->activeSelf());
    Step(30);
    Tap(booster);
    Step(2);
    EXPECT_TRUE(page->mesBuyScoreMore->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(BuyItemsTest, AHeadStartRidesAHoverbikeOnlyWhileAllowedAndTheLastOneClosesTheButton) {
    StartWith(1, 2);
    ButtonItemBuy* head = ButtonOf("headStart");
    Modules::SetAllowHoverbike(false);
    EXPECT_TRUE(Locked(head));
    Tap(head);
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_FALSE(Modules::useCable);

    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(Locked(head));
    Tap(head);
    Step(2);
    EXPECT_TRUE(Modules::useCable);
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_EQ(SaveLoadData::LoadData("SaveHeadStart"), "0");
    Step(30);
    EXPECT_EQ(ButtonOf("headStart"), nullptr);
    EXPECT_NE(ButtonOf("scoreBooster"), nullptr);
}

TEST_F(BuyItemsTest, InTheGuideOnlyTheHeadStartAtItsStepEndsTheGuide) {
    StartWith(1, 1);
    Modules::gameGuide = "YES";
    Modules::SetAllowHoverbike(true);
    Modules::stepGuide = 5;
    Tap(ButtonOf("headStart"));
    Tap(ButtonOf("scoreBooster"));
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_EQ(Modules::totalScoreBooster, 1);

    Modules::stepGuide = 6;
    Modules::panelGameGuide->SetActive(true);
    Tap(ButtonOf("headStart"));
    EXPECT_EQ(Modules::stepGuide, 7);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(SaveLoadData::LoadData("SaveGameGuide"), "NO");
    EXPECT_FALSE(Modules::panelGameGuide->activeSelf());
    EXPECT_TRUE(Modules::useDouble);
    EXPECT_EQ(Modules::totalHeadStart, 0);
    // The guide's end: the praise shows 11 s later, though the button is long gone.
    Wait(11.5);
    EXPECT_EQ(ButtonOf("headStart"), nullptr);
    EXPECT_GT(Modules::parentTextEffect->transform()->childCount(), 0);
}

TEST_F(BuyItemsTest, ABoardIsPaidFromTheOwnedCoinsFirstThenFromTheRunsCoins) {
    StartWith(0, 0);
    Modules::totalCoin = 250;
    Modules::coinPlayer = 100;
    TaskData::pageTask = 5;  // the page with the spending task 53
    OpenHoverBox();
    MessageBuyHoverMore* box = HoverBox();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(box->totalCoins->text, "350");
    EXPECT_EQ(box->totalSkis->text, "0");
    EXPECT_EQ(box->textBuy->text, "300");
    box->ButtonBuy();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::coinPlayer, 50);
    EXPECT_EQ(box->totalCoins->text, "50");
    EXPECT_EQ(box->playCoins->text, "50");
    EXPECT_EQ(Modules::totalSkis, 1);
    EXPECT_EQ(box->totalSkis->text, "1");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkis"), "1");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "0");
    EXPECT_EQ(TaskData::Counter(53), 300);             // the coins spent
    EXPECT_TRUE(page->mesBuyHoverMore->activeSelf());  // the player may buy again
    TaskData::RestoreDefaults();
}

TEST_F(BuyItemsTest, ThePaymentNeverWrapsOrGoesBelowZero) {
    struct Case {
        int owned, run, price, ownedAfter, runAfter;
    };
    for (Case c : {Case{250, 100, 300, 0, 50}, Case{1000, 7, 300, 700, 7}, Case{0, 200, 200, 0, 0},
                   Case{INT_MAX, INT_MAX, 200, INT_MAX - 200, INT_MAX}}) {
        int owned = c.owned, run = c.run;
        RunBuyBox::Pay(c.price, owned, run);
        EXPECT_EQ(owned, c.ownedAfter) << c.owned << " " << c.run;
        EXPECT_EQ(run, c.runAfter) << c.owned << " " << c.run;
    }
    Modules::totalCoin = INT_MAX;
    Modules::coinPlayer = INT_MAX;
    EXPECT_EQ(RunBuyBox::CoinsOnHand(), INT_MAX);
}

TEST_F(BuyItemsTest, With299CoinsTheBoardIsRefusedAndTheBoosterSold) {
    StartWith(0, 0);
    Modules::totalCoin = 199;
    Modules::coinPlayer = 100;
    OpenHoverBox();
    HoverBox()->ButtonBuy();
    EXPECT_EQ(HoverBox()->textBuy->text, AllLanguages::heroNotEnough()[0]);
    EXPECT_EQ(HoverBox()->textBuy->color, RunBuyBox::RefusalColor());
    EXPECT_EQ(Modules::totalSkis, 0);
    EXPECT_EQ(Modules::totalCoin + Modules::coinPlayer, 299);

    page->BuyScoreBooster();
    ScoreBox()->ButtonBuy();
    EXPECT_EQ(Modules::totalScoreBooster, 1);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::coinPlayer, 99);
    EXPECT_EQ(ScoreBox()->textBuy->text, "200");
}

TEST_F(BuyItemsTest, AFullStockIsRefusedAsTheMaximum) {
    StartWith(0, 0);
    Modules::totalCoin = 5000;
    Modules::totalSkis = 0;
    OpenHoverBox();
    Modules::totalSkis = Modules::maxHoverboard;
    HoverBox()->ButtonBuy();
    EXPECT_EQ(HoverBox()->textBuy->text, AllLanguages::shopMaxNumber()[0]);
    EXPECT_EQ(Modules::totalSkis, 9999);
    EXPECT_EQ(Modules::totalCoin, 5000);
}

TEST_F(BuyItemsTest, ARefusalShowsForOneSecondOfRealTimeAndASecondStartsNoSecondReset) {
    StartWith(0, 0);
    Modules::totalCoin = 10;
    OpenHoverBox();
    MessageBuyHoverMore* box = HoverBox();
    box->ButtonBuy();
    ASSERT_TRUE(box->Reseting());
    Wait(0.5);
    box->ButtonBuy();  // half a second in: the first reset still stands
    Wait(0.4);
    EXPECT_EQ(box->textBuy->text, AllLanguages::heroNotEnough()[0]);
    Wait(0.2);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(box->textBuy->text, "300");
    EXPECT_EQ(box->textBuy->color, Color::white());
    EXPECT_FALSE(box->Reseting());
    // A refusal now gets its own full second: no leftover reset of the second tap cuts it short.
    box->ButtonBuy();
    Wait(0.6);
    EXPECT_EQ(box->textBuy->text, AllLanguages::heroNotEnough()[0]);
    Wait(0.5);
    EXPECT_EQ(box->textBuy->text, "300");
}

TEST_F(BuyItemsTest, ABoxClosedDuringARefusalShowsThePriceAndResetsAgainWhenReopened) {
    StartWith(0, 0);
    Modules::totalCoin = 10;
    OpenHoverBox();
    HoverBox()->ButtonBuy();
    HoverBox()->ButtonCancel();
    Wait(5);
    OpenHoverBox();
    EXPECT_EQ(HoverBox()->textBuy->text, "300");
    HoverBox()->ButtonBuy();
    Wait(1.2);
    EXPECT_EQ(HoverBox()->textBuy->text, "300");
}

TEST_F(BuyItemsTest, CancelCountsDownAndLeavesItsWorkForTheCountsEnd) {
    StartWith(0, 0);
    Modules::totalCoin = 1000;
    page->BuyScoreBooster();
    Step(20);
    ScoreBox()->ButtonBuy();
    ScoreBox()->ButtonCancel();
    ScoreBox()->ButtonCancel();  // a second tap on the closing box starts nothing more
    EXPECT_TRUE(Modules::reloadItemBuy);
    EXPECT_TRUE(page->mesCountTime->activeSelf());
    Step(20);
    EXPECT_FALSE(page->mesBuyScoreMore->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    Wait(3.5);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Modules::reloadItemBuy);
    ASSERT_NE(ButtonOf("scoreBooster"), nullptr);
    EXPECT_EQ(NumberOf(ButtonOf("scoreBooster")), "1");

    // The hoverboard box's Cancel rides a board at the count's end.
    OpenHoverBox();
    HoverBox()->ButtonBuy();
    HoverBox()->ButtonCancel();
    EXPECT_TRUE(Modules::useSkisAfterBuy);
    Wait(3.5);
    EXPECT_FALSE(Modules::useSkisAfterBuy);
    EXPECT_TRUE(Modules::useSkis);
}

TEST_F(BuyItemsTest, EveryCaptionFitsInEveryLanguage) {
    if (AllLanguages::listFontLangA().empty())
        AllLanguages::SetAssetLists(Pictures::LanguageFlags(), LanguageFonts::FontsA(),
                                    LanguageFonts::FontsB());
    StartWith(0, 0);
    // The board is refused for want of coins, the booster for its full stock.
    Modules::totalCoin = 250;
    Modules::totalScoreBooster = Modules::maxScorebooster;
    for (int language = 0; language < 11; ++language) {
        SCOPED_TRACE(language);
        Modules::indexLanguage = language;
        for (GameObject* root : {page->mesBuyHoverMore.get(), page->mesBuyScoreMore.get()}) {
            root->SetActive(true);
            root->SendMessage("StartShowMessage");
            root->SendMessage("ButtonBuy");
        }
        Step(2);
        std::set<LabelBestFit*> fits;
        for (GameObject* root : {page->mesBuyHoverMore.get(), page->mesBuyScoreMore.get()})
            for (LabelBestFit* f : root->GetComponentsInChildren<LabelBestFit>()) fits.insert(f);
        EXPECT_GE(fits.size(), 14u);
        for (LabelBestFit* fit : fits) {
            auto* label = fit->GetComponent<Label>();
            EXPECT_FALSE(label->text.empty()) << fit->gameObject()->name();
            EXPECT_TRUE(fit->Fits() && label->fontSize >= fit->minSize)
                << fit->gameObject()->name() << " '" << label->text << "' at " << label->fontSize;
        }
        EXPECT_EQ(HoverBox()->textCancel->text, AllLanguages::menuCancel()[language]);
        EXPECT_EQ(HoverBox()->textBuy->text, AllLanguages::heroNotEnough()[language]);
        EXPECT_EQ(ScoreBox()->textBuy->text, AllLanguages::shopMaxNumber()[language]);
        EXPECT_EQ(ScoreBox()->textBuy->font, AllLanguages::listFontLangA()[language]);
        page->mesBuyHoverMore->SetActive(false);
        page->mesBuyScoreMore->SetActive(false);
    }
}

}  // namespace
