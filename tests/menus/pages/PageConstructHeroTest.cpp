// The gear page in the main scene as the game builds it: opening on the in-use hero's group,
// the thumbnail strips and where they scroll to, the detail panel's states, buying with coins,
// the one-run trial, the carousel, and the ways of leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/boot/LanguageFonts.h"
#include "content/art/Pictures.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/display/LabelBestFit.h"
#include "menus/pages/ChangeImageClick.h"
#include "menus/pages/PageConstructHero.h"
#include "menus/pages/PageConstructHeroTwin.h"
#include "state/SaveLoadData.h"
#include "support/MainSceneTest.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"

using namespace engine;
using Kind = PageConstructHero::Kind;

namespace {

// The helpers other than Open read through gear, which stays null until Open has run, so a test
// sets the Modules state it wants, calls Open, and only then uses Tab, Codes, Thumb, Locked,
// Value, TrialShown or StripX.
class PageConstructHeroTest : public MainSceneTest {
  protected:
    // Goes in through the menu's own hero button, then picks the page component up from the
    // container's camera, so a test can call Open again after leaving. The 40 steps cover the
    // longest strip, 20 boards at one thumbnail a step.
    PageConstructHero* Open() {
        page->ButtonHeroClick();
        gear =
            Modules::containHeroConstruct->transform()->Find("MainCamera")->GetComponent<PageConstructHero>();
        Step(40);  // every strip filled, one thumbnail a physics step
        return gear;
    }
    // Switches tab by sending the button's message by name. The names are indexed by the numeric
    // value of Kind, so they must stay in the order hero, skis, jetpack, boat. The steps
    // afterwards let the newly shown strip fill before anything reads it.
    void Tab(Kind kind) {
        const char* ops[] = {"ButtonBuyHeroClick", "ButtonBuySkisClick", "ButtonBuyJetpackClick",
                             "ButtonBuyBoatClick"};
        gear->gameObject()->SendMessage(ops[static_cast<int>(kind)], Arg(true));
        Step(40);
    }
    // Returns the codes in child order, which is the order the thumbnails stand in the strip, so a
    // test can check both the content and the sequence.
    std::vector<std::string> Codes(Kind kind) {
        std::vector<std::string> out;
        for (Transform* t : gear->TwinOf(kind).content->get()->transform()->children())
            out.push_back(t->gameObject()->GetComponent<ChangeImageClick>()->codeObject);
        return out;
    }
    // Searches only the thumbnails now in the strip and gives nullptr for a code that is not
    // there, such as a hero of another group. Locked and the paint check use the result without
    // testing it, so they may be asked only about codes on show.
    GameObject* Thumb(Kind kind, const std::string& code) {
        for (Transform* t : gear->TwinOf(kind).content->get()->transform()->children())
            if (t->gameObject()->GetComponent<ChangeImageClick>()->codeObject == code) return t->gameObject();
        return nullptr;
    }
    // The lock is the thumbnail's second child, found by position; putting another child before it
    // would make this read the wrong object.
    bool Locked(Kind kind, const std::string& code) {
        return Thumb(kind, code)->transform()->GetChild(1)->gameObject()->activeSelf();
    }
    std::string Value(Kind kind) { return gear->TwinOf(kind).textValue->get()->text; }
    bool TrialShown(Kind kind) { return gear->TwinOf(kind).butTrial->get()->activeSelf(); }
    // The content's x goes negative as the strip moves on: 0 shows the first thumbnail at the
    // left, and -140 has moved by one.
    float StripX(Kind kind) {
        return gear->TwinOf(kind).content->get()->GetComponent<RectTransform>()->anchoredPosition.x;
    }

    PageConstructHero* gear = nullptr;
};

}  // namespace

// Hero 006 belongs to the second group, so the page has to open there and not on group 1. Its
// strip holds 005, 006 and 007, which puts 006 at zero-based index 1.
TEST_F(PageConstructHeroTest, OpensOnTheInUseHerosGroupWithItsThumbnailOpen) {
    Modules::codeHeroUse = "006";
    Modules::listHeroUnlock = {"001", "006"};
    Open();
    EXPECT_EQ(gear->groupHeroNow, 2);
    EXPECT_EQ(gear->aniRotate->GetCurrentAnimatorStateInfo(0).IsName("Idle2"), true);
    EXPECT_EQ(Codes(Kind::hero), (std::vector<std::string>{"005", "006", "007"}));
    EXPECT_EQ(gear->indexChooseHero, 1);
    EXPECT_EQ(Value(Kind::hero), "SELECTED");
    EXPECT_FALSE(Locked(Kind::hero, "006"));
    EXPECT_TRUE(Locked(Kind::hero, "005"));
    EXPECT_TRUE(Modules::containHeroConstruct->activeSelf());
    // Owned heroes stand in their colours, the others in grey.
    auto paint = [&](const char* code) {
        return Thumb(Kind::hero, code)->GetComponentInChildren<MeshRenderer>()->material()->name;
    };
    EXPECT_TRUE(paint("005").ends_with("Grey")) << paint("005");
    EXPECT_FALSE(paint("006").ends_with("Grey")) << paint("006");
}

// The focused item goes to the left edge, at -140 times its zero-based index: board 009 has index
// 8, giving -1120. The end of the strip limits this: board 020 would need -2660, but with 20
// boards and three in view the furthest position is 17 x 140 = 2380.
TEST_F(PageConstructHeroTest, StripsScrollToTheFocusedItem) {
    struct Case {
        Kind kind;
        std::string code;
        float x;
    };
    // 20 boards, 8 jetpacks, 16 boats; three thumbnails show at a time, 140 apart.
    const Case cases[] = {{Kind::skis, "009", -1120},
                          {Kind::skis, "003", -280},
                          {Kind::skis, "020", -2380},
                          {Kind::jetpack, "001", 0},
                          {Kind::boat, "002", -140}};
    for (const Case& c : cases) {
        // The code in use is set before Open because the strip takes its focus from it. None of
        // these codes is tapped.
        if (c.kind == Kind::skis) Modules::codeSkisUse = c.code;
        if (c.kind == Kind::jetpack) Modules::codeJetpackUse = c.code;
        if (c.kind == Kind::boat) Modules::codeBoatUse = c.code;
        Open();
        Tab(c.kind);
        EXPECT_EQ(StripX(c.kind), c.x) << c.code;
        // Leaving by home closes the page, so the next case opens it afresh with its own code in
        // use.
        gear->ButtonGoHomeClick();
    }
}

// Runs one board through the combinations of owned, in use, on trial and open to trial. A board
// being tried loses both its lock and its trial button but keeps showing its price, because a
// trial is not a purchase.
TEST_F(PageConstructHeroTest, TheDetailPanelShowsPriceOrStateTrialAndLock) {
    Modules::listSkisUnlock = {"001", "009"};
    Modules::codeSkisUse = "009";
    Modules::listSkisTrial = {"xxx", "007", "008"};
    Modules::codeSkisTrying = "008";
    Open();
    Tab(Kind::skis);
    struct Case {
        std::string code, value;
        bool trial, lock;
    };
    const Case cases[] = {
        {"007", "12500", true, true},       // not owned, may be tried
        {"002", "5000", false, true},       // not owned, not in the trial list
        {"008", "14000", false, false},     // being tried
        {"009", "SELECTED", false, false},  // owned and chosen
        {"001", "UNLOCKED", false, false},  // owned, chosen once tapped
    };
    for (const Case& c : cases) {
        gear->ButtonSkisClick(c.code);
        // Tapping the owned board 001 puts it in use straight away, so its text already reads
        // SELECTED here and is checked after the loop. It has to stay the last row, since those
        // later checks expect 001 to be the board in use.
        if (c.code != "001") {
            EXPECT_EQ(Value(Kind::skis), c.value) << c.code;
        }
        EXPECT_EQ(TrialShown(Kind::skis), c.trial) << c.code;
        EXPECT_EQ(Locked(Kind::skis, c.code), c.lock) << c.code;
    }
    // Tapping an owned board chooses it at once; tapping an owned boat only shows it.
    EXPECT_EQ(Modules::codeSkisUse, "001");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisHero"), "001");
    EXPECT_EQ(Value(Kind::skis), "SELECTED");
    Modules::listBoatUnlock = {"001", "002"};
    Tab(Kind::boat);
    gear->ButtonBoatClick("002");
    EXPECT_EQ(Value(Kind::boat), "UNLOCKED");
    EXPECT_EQ(Modules::codeBoatUse, "001");
    // For an owned boat the coin button chooses instead of buying, and this is the click that
    // changes and stores the boat in use.
    gear->ButtonCoinBoatClick();
    EXPECT_EQ(Modules::codeBoatUse, "002");
    EXPECT_EQ(SaveLoadData::LoadData("SaveBoatHero"), "002");
}

TEST_F(PageConstructHeroTest, TheNoteAddsTheSpeedLineOnlyForFasterGear) {
    Open();
    Tab(Kind::skis);
    gear->ButtonSkisClick("004");  // +8 %
    // Takes the text after the last line break. With no break in the note, rfind gives npos, and
    // npos + 1 wraps to 0, so the whole note would be compared.
    EXPECT_EQ(gear->textNoteSkis->text.substr(gear->textNoteSkis->text.rfind('\n') + 1), "Speed: +8%");
    gear->ButtonSkisClick("005");  // no extra speed
    EXPECT_EQ(gear->textNoteSkis->text.find("Speed"), std::string::npos);
}

// One purchase has to change several things together: coins, the owned list, the item in use, and
// the trial list and trial in progress, from which the bought board must go. The memory state and
// the stored strings are both checked, as a change to only one of them would be lost or undone at
// the next load.
TEST_F(PageConstructHeroTest, BuyingTakesTheCatalogPriceAndStoresTheItemAsOwnedAndInUse) {
    // A balance equal to the price must be enough; a strict greater-than comparison would fail
    // here.
    Modules::totalCoin = 5000;  // exactly board 002's price
    Modules::listSkisTrial = {"xxx", "002"};
    Modules::codeSkisTrying = "002";
    Open();
    Tab(Kind::skis);
    gear->ButtonSkisClick("002");
    gear->ButtonCoinSkisClick();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::codeSkisUse, "002");
    EXPECT_EQ(Modules::listSkisUnlock, (Modules::TextList{"001", "002"}));
    EXPECT_EQ(Modules::codeSkisTrying, "");
    EXPECT_EQ(Modules::listSkisTrial, (Modules::TextList{"xxx"}));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "0");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisUnlock"), "001;002");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisHero"), "002");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisTrial"), "xxx");
    EXPECT_FALSE(Locked(Kind::skis, "002"));
    EXPECT_FALSE(TrialShown(Kind::skis));
    EXPECT_EQ(Value(Kind::skis), "SELECTED");
    // The menu's hero is rebuilt on the way back, without touching the game's own state.
    EXPECT_TRUE(Modules::rebuildMenuHero);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);

    // A hero bought with no account avatar gives the player that hero's picture.
    Modules::totalCoin = 9000;
    Tab(Kind::hero);
    gear->ButtonHeroClick("002");
    Modules::listHeroUnlock = {"001"};
    // The second tap reloads hero 002 after the owned list has been set to 001 alone, so the coin
    // click that follows is a purchase. It costs 8000, taking 9000 down to 1000.
    gear->ButtonHeroClick("002");
    gear->ButtonCoinHeroClick();
    EXPECT_EQ(Modules::totalCoin, 1000);
    EXPECT_EQ(Modules::codeHeroUse, "002");
    EXPECT_EQ(Modules::fbLinkAvatar, Modules::linkAvatarNull + "002.jpg");
    EXPECT_EQ(SaveLoadData::LoadData("SaveGroupId"), "1");
}

TEST_F(PageConstructHeroTest, AShortBalanceIsRefusedForASecondAndChangesNothing) {
    // One coin below the price of 5000, the nearest balance that must be refused.
    Modules::totalCoin = 4999;
    Open();
    Tab(Kind::skis);
    gear->ButtonSkisClick("002");
    gear->ButtonCoinSkisClick();
    EXPECT_EQ(Value(Kind::skis), "NOT ENOUGH");
    EXPECT_EQ(gear->textValueSkis->color, gear->colorError);
    // 6000 would pay for the board, so an unchanged balance after the next click shows that the
    // click was ignored and not refused for lack of coins.
    Modules::totalCoin = 6000;
    gear->ButtonCoinSkisClick();  // ignored while the failure shows
    EXPECT_EQ(Modules::totalCoin, 6000);
    EXPECT_EQ(Modules::listSkisUnlock, (Modules::TextList{"001"}));
    // Seventy steps outlast the refusal, after which the price and the button's original colour
    // must both be back.
    Step(70);
    EXPECT_EQ(Value(Kind::skis), "5000");
    EXPECT_EQ(gear->textValueSkis->color, gear->colorOriginButBuySkis);
}

// The price has to come from the item's catalog entry and not from the button's text, which here
// is a French word with no number in it. Board 010 costs 17000: 1000 coins are refused, and 20000
// leave 3000.
TEST_F(PageConstructHeroTest, AChosenButNotOwnedItemInFrenchCostsItsPriceAndNeverAddsCoins) {
    Modules::indexLanguage = 2;
    Modules::codeSkisUse = "010";  // chosen, not owned: its button reads a state, not a price
    Modules::totalCoin = 1000;
    Open();
    Tab(Kind::skis);
    EXPECT_EQ(Value(Kind::skis), "SÉLECTIONNÉ");
    gear->ButtonCoinSkisClick();
    EXPECT_EQ(Modules::totalCoin, 1000);
    EXPECT_EQ(Modules::listSkisUnlock, (Modules::TextList{"001"}));
    // Clicks are ignored while the refusal shows, so without this wait the second purchase would
    // not start.
    Step(70);
    Modules::totalCoin = 20000;
    gear->ButtonCoinSkisClick();
    EXPECT_EQ(Modules::totalCoin, 3000);
}

TEST_F(PageConstructHeroTest, AFocusedCodeNoEntryHasBuysAndTriesNothing) {
    Modules::totalCoin = 100000;
    Open();
    Tab(Kind::jetpack);
    // Written straight into the page's focus, since the strip has no thumbnail to tap for this
    // code. The large balance makes sure that nothing is refused merely for being too dear.
    gear->codeJetpackChoose = "099";
    gear->ButtonCoinJetpackClick();
    gear->ButtonTrialJetpackClick();
    EXPECT_EQ(Modules::totalCoin, 100000);
    EXPECT_EQ(Modules::listJetpackUnlock, (Modules::TextList{"001"}));
    EXPECT_EQ(Modules::codeJetpackUse, "001");
    EXPECT_EQ(Modules::codeJetpackTrying, "");
    EXPECT_FALSE(Modules::rebuildMenuHero);
}

// There is one trial slot for boards, so trying 008 overwrites 007, whose lock returns. The trial
// list keeps both codes, which is why 007 offers its trial button again at the end.
TEST_F(PageConstructHeroTest, ATrialReplacesTheLastOneOfItsKindAndStoresNothing) {
    Modules::listSkisTrial = {"xxx", "007", "008"};
    Open();
    Tab(Kind::skis);
    gear->ButtonSkisClick("007");
    gear->ButtonTrialSkisClick();
    gear->ButtonSkisClick("008");
    gear->ButtonTrialSkisClick();
    EXPECT_EQ(Modules::codeSkisTrying, "008");
    EXPECT_TRUE(Locked(Kind::skis, "007"));
    EXPECT_FALSE(Locked(Kind::skis, "008"));
    EXPECT_FALSE(TrialShown(Kind::skis));
    EXPECT_EQ(Modules::listSkisTrial, (Modules::TextList{"xxx", "007", "008"}));
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisTrial"), "");
    EXPECT_EQ(Value(Kind::skis), "14000");  // still for sale
    gear->ButtonSkisClick("007");
    EXPECT_TRUE(TrialShown(Kind::skis));
}

TEST_F(PageConstructHeroTest, TheCarouselTurnsToTheNextGroupAndBackToTheFirst) {
    // Owning 005 lets the turn to group 2 put that hero in use as well as in focus; 001 and 002
    // belong to group 1.
    Modules::listHeroUnlock = {"001", "002", "005"};
    Open();
    gear->ButRotateHero();
    EXPECT_TRUE(gear->isRotating);
    gear->ButtonHeroClick("002");  // ignored during the turn
    EXPECT_EQ(gear->codeHeroChoose, "001");
    // The group changes when the turn's animation reaches its end event, not at the click, so
    // these steps must run before the new group is read.
    Step(60);  // the turn's end event
    EXPECT_FALSE(gear->isRotating);
    EXPECT_EQ(gear->groupHeroNow, 2);
    EXPECT_EQ(gear->codeHeroChoose, "005");
    EXPECT_EQ(Modules::codeHeroUse, "005");
    EXPECT_EQ(Modules::groupId, 2);
    Step(40);
    EXPECT_EQ(Codes(Kind::hero), (std::vector<std::string>{"005", "006", "007"}));
    gear->ButNextHeroClick();  // past the last group: the first
    EXPECT_EQ(gear->groupHeroNow, 1);
    EXPECT_EQ(gear->codeHeroChoose, "001");
}

TEST_F(PageConstructHeroTest, EveryWayOfLeavingTheBoatTabRidesNoBoat) {
    const char* ways[] = {"ButtonPlayClick", "ButtonGoHomeClick", "Escape", "ButtonRankClick"};
    for (const char* way : ways) {
        Open();
        Tab(Kind::boat);
        // Makes sure the boat tab did switch the boat on; otherwise the checks below would hold
        // even if leaving did nothing.
        ASSERT_TRUE(Modules::useBoat);
        if (std::string(way) == "Escape") {
            Input::KeyDown(KeyCode::Escape);
            // The key is read during a step, while the other ways act as soon as their message is
            // sent.
            Step(1);
        } else {
            gear->gameObject()->SendMessage(way);
        }
        EXPECT_FALSE(Modules::useBoat) << way;
        EXPECT_FALSE(Modules::useRocket) << way;
        EXPECT_FALSE(Modules::containHeroConstruct->activeSelf()) << way;
        Step(5);
        // A way out that starts a run leaves the menu state, and the next pass opens the page from
        // the menu again.
        if (Modules::statusGame != StatusGame::menu) page->ResetGame();
    }
}

TEST_F(PageConstructHeroTest, HomeAfterAChoiceRebuildsTheMenuHeroWithIt) {
    Modules::listHeroUnlock = {"001", "003"};
    Open();
    gear->ButtonHeroClick("003");
    gear->ButtonGoHomeClick();
    // A cleared flag alone could mean that no rebuild was asked for; together with the menu hero's
    // id being 003, it shows that the rebuild was carried out on the way home.
    EXPECT_FALSE(Modules::rebuildMenuHero);
    ASSERT_TRUE(Hero());
    EXPECT_EQ(Hero()->idHero, "003");
}

// Walks 11 languages, four kinds and the items of each, setting the focus directly and calling the
// page's load method, which is quicker than tapping through filled strips.
TEST_F(PageConstructHeroTest, EveryTextFitsItsPlaceInEveryLanguageForEveryItem) {
    AllLanguages::SetAssetLists(Pictures::LanguageFlags(), LanguageFonts::FontsA(), LanguageFonts::FontsB());
    Modules::listSkisTrial = {"xxx"};
    Open();
    GameObject* root = gear->gameObject();
    for (int language = 0; language < 11; ++language) {
        Modules::indexLanguage = language;
        gear->ChangeAllLanguage();
        for (Kind kind : {Kind::hero, Kind::skis, Kind::jetpack, Kind::boat}) {
            gear->gameObject()->SendMessage(
                std::array{"ButtonBuyHeroClick", "ButtonBuySkisClick", "ButtonBuyJetpackClick",
                           "ButtonBuyBoatClick"}[static_cast<size_t>(kind)],
                Arg(false));
            for (const GearItem& item : GearItem::All(kind)) {
                // Heroes are shown by group, so the group has to match the item before its code is
                // loaded.
                if (kind == Kind::hero) gear->groupHeroNow = item.groupHero;
                *gear->TwinOf(kind).codeChoose = item.code;
                gear->gameObject()->SendMessage(std::array{"LoadHeroChoose", "LoadSkisChoose",
                                                           "LoadJetpackChoose",
                                                           "LoadBoatChoose"}[static_cast<size_t>(kind)]);
                // Gives the labels a step to settle on a font size for the new text before they
                // are measured.
                Step(1);
                for (LabelBestFit* fit : root->GetComponentsInChildren<LabelBestFit>()) {
                    auto* label = fit->GetComponent<Label>();
                    // Labels that are empty or hidden have nothing to fit and are passed over.
                    if (!label || label->text.empty() || !fit->gameObject()->activeInHierarchy()) continue;
                    // Both halves are needed: a text might fit only because it shrank below its
                    // smallest allowed size.
                    EXPECT_TRUE(fit->Fits() && label->fontSize >= fit->minSize)
                        << AllLanguages::listLangShort()[static_cast<size_t>(language)] << " " << item.code
                        << " " << fit->gameObject()->name() << ": \"" << label->text << "\" at "
                        << label->fontSize;
                }
            }
        }
    }
}

TEST_F(PageConstructHeroTest, PurchasesReportTheirSpendingAndKindTasks) {
    // The task state is static and outlives a test, so it is reset here and again at the end.
    TaskData::RestoreDefaults();
    TaskData::pageTask = 6;  // tasks 60 to 69: spend 80,000 (64) and buy a board (66)
    Modules::totalCoin = 100000;
    Open();
    Tab(Kind::skis);
    gear->ButtonSkisClick("002");
    gear->ButtonCoinSkisClick();
    EXPECT_EQ(TaskData::Counter(64), 5000);
    // With page 6 set, index 6 of the list is task 66, the board task.
    EXPECT_NE(TaskData::listTask[6], 0);  // done at the first board
    // Boats count the ones owned before each purchase: 1, 2, 3 reach the target 6 at the fourth.
    TaskData::pageTask = 12;
    Tab(Kind::boat);
    for (const char* boat : {"002", "003", "004"}) {
        // Read before the purchase, when the running sum is 0, 1 and then 3, so the task must
        // still be open on all three passes.
        EXPECT_EQ(TaskData::listTask[1], 0) << boat;
        gear->ButtonBoatClick(boat);
        gear->ButtonCoinBoatClick();
    }
    EXPECT_EQ(TaskData::Counter(121), 6);
    EXPECT_NE(TaskData::listTask[1], 0);
    TaskData::RestoreDefaults();
}
