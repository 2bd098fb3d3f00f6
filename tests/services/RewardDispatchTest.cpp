// The reward dispatch against small stand-ins for the pages it calls: each choice id grants
// once on its own page, ids outside 1..16 grant nothing, and a missing page harms nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "menus/pages/PagePlaceholder.h"
#include "menus/pages/PageOpenMysteryBox.h"
#include "services/CorvanController.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records the operations the dispatch calls on a page.
class PageStandIn : public Behaviour<PageStandIn> {
  public:
    // One entry per call, with the argument in the text, so a single comparison checks the
    // operation, its prize, the order and the number of calls.
    std::vector<std::string> calls;
    void CallStartReward(int prize) { calls.push_back("CallStartReward " + std::to_string(prize)); }
    void CallStart() { calls.push_back("CallStart"); }
    void DoubleTheReward() { calls.push_back("DoubleTheReward"); }
    void GetVideoReward() { calls.push_back("GetVideoReward"); }
    // The dispatch reaches a page through operation names, so the strings must match the ones it
    // calls.
    static void BindOperations(Operations<PageStandIn>& ops) {
        ops.Bind("CallStartReward", &PageStandIn::CallStartReward);
        ops.Bind("CallStart", &PageStandIn::CallStart);
        ops.Bind("DoubleTheReward", &PageStandIn::DoubleTheReward);
        ops.Bind("GetVideoReward", &PageStandIn::GetVideoReward);
    }
};

// The input is the stored "Choice" id and the trigger is the controller's GetVideoReward; Earn
// does both without playing a video. The controller finds its pages through the roots stored in
// Modules, so SetUp builds small object trees and registers them there. The effects are then read
// from the recorded calls, the active flags, the counters in Modules and what is left in "Choice".
// One test swaps the recorder for the real box page to check the amounts paid.
class RewardDispatchTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        controller = GameObject::Create("CorvanController")->AddComponent<CorvanController>();
        shop = GameObject::Create("ContainShopItem");
        results = GameObject::Create("ContainAchievement");
        GameObject* box = GameObject::Create("ContainOpenBox");
        boxPage = GameObject::Create("MainCamera", box->transform())->AddComponent<PageStandIn>();
        // Closed at first, so the tests can see which choices open it.
        box->SetActive(false);
        GameObject* main = GameObject::Create("ContainGameMain");
        GameObject* cam = GameObject::Create("CamContent", main->transform());
        // This page sits one level deeper than the box page, under CamContent. Modules receives
        // only the roots, so the names and the nesting have to stay as the dispatch looks them up.
        mainPage = GameObject::Create("MainCamera", cam->transform())->AddComponent<PageStandIn>();
        Modules::containShopItem = shop;
        Modules::containAchievement = results;
        Modules::containOpenBox = box;
        Modules::containMainGame = main;
    }
    void TearDown() override {
        // Modules is static and still refers to this test's objects, so it is cleared before the
        // base class tears down.
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }
    void Earn(int choice) {
        // Written directly, which lets a test use ids that no button would request.
        Settings::SetInt("Choice", choice);
        controller->GetVideoReward();
    }

    CorvanController* controller = nullptr;
    GameObject* shop = nullptr;
    GameObject* results = nullptr;
    PageStandIn* boxPage = nullptr;
    PageStandIn* mainPage = nullptr;
};

TEST_F(RewardDispatchTest, EachChoiceGrantsOnItsPage) {
    struct Case {
        int id;
        const char* hidden;    // "shop", "results" or ""
        const char* nextPage;  // nextPageOpenBox afterwards
        std::vector<std::string> boxCalls, mainCalls;
        int boxesAdded;
        bool boxShown;
    };
    const char* unchanged = "ShowAchievement";  // the default, left alone
    // Ids 5 to 10 come from the shop and 11 to 16 from the results, and both groups offer the same
    // prizes: 5 and 11 pass prize 0, 6 and 15 prize 1, 7 and 12 prize 4, 8 and 13 prize 2, 10 and
    // 16 prize 5. Ids 9 and 14 add a mystery box and open it with CallStart. The group decides
    // which panel is hidden and which page follows the box.
    const std::vector<Case> cases = {
        {1, "", unchanged, {"CallStartReward 1"}, {}, 0, true},
        {3, "", unchanged, {"DoubleTheReward"}, {}, 0, false},
        {4, "", unchanged, {}, {"GetVideoReward"}, 0, false},
        {5, "shop", "ShopItems", {"CallStartReward 0"}, {}, 0, true},
        {6, "shop", "ShopItems", {"CallStartReward 1"}, {}, 0, true},
        {7, "shop", "ShopItems", {"CallStartReward 4"}, {}, 0, true},
        {8, "shop", "ShopItems", {"CallStartReward 2"}, {}, 0, true},
        {9, "shop", "ShopItems", {"CallStart"}, {}, 1, true},
        {10, "shop", "ShopItems", {"CallStartReward 5"}, {}, 0, true},
        {11, "results", "ShowAchievement", {"CallStartReward 0"}, {}, 0, true},
        {12, "results", "ShowAchievement", {"CallStartReward 4"}, {}, 0, true},
        {13, "results", "ShowAchievement", {"CallStartReward 2"}, {}, 0, true},
        {14, "results", "ShowAchievement", {"CallStart"}, {}, 1, true},
        {15, "results", "ShowAchievement", {"CallStartReward 1"}, {}, 0, true},
        {16, "results", "ShowAchievement", {"CallStartReward 5"}, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("choice " + std::to_string(c.id));
        // The objects live through the whole loop, so each row first restores the panels, the
        // counters and the recorded calls that the previous row changed.
        shop->SetActive(true);
        results->SetActive(true);
        Modules::containOpenBox->SetActive(false);
        Modules::nextPageOpenBox = unchanged;
        Modules::totalMysteryBox = 0;
        boxPage->calls.clear();
        mainPage->calls.clear();

        Earn(c.id);
        EXPECT_EQ(boxPage->calls, c.boxCalls);
        EXPECT_EQ(mainPage->calls, c.mainCalls);
        // Converted to std::string because comparing two char pointers would compare addresses,
        // not text.
        EXPECT_EQ(shop->activeSelf(), std::string(c.hidden) != "shop");
        EXPECT_EQ(results->activeSelf(), std::string(c.hidden) != "results");
        EXPECT_EQ(Modules::nextPageOpenBox, c.nextPage);
        EXPECT_EQ(Modules::totalMysteryBox, c.boxesAdded);
        EXPECT_EQ(Modules::containOpenBox->activeSelf(), c.boxShown);
        EXPECT_EQ(Settings::GetInt("Choice", -1), 0) << "a handled id is cleared";

        // A second earned event for the same showing finds "Choice" at 0 and grants nothing.
        boxPage->calls.clear();
        mainPage->calls.clear();
        controller->GetVideoReward();
        EXPECT_TRUE(boxPage->calls.empty());
        EXPECT_TRUE(mainPage->calls.empty());
    }
}

TEST_F(RewardDispatchTest, IdsOutsideTheTableGrantNothingAndStayStored) {
    // Both sides of the valid range, near the border and further away.
    for (int id : {0, -3, 17, 99}) {
        SCOPED_TRACE(id);
        Earn(id);
        EXPECT_TRUE(boxPage->calls.empty());
        EXPECT_TRUE(mainPage->calls.empty());
        // Only an id that was handled is cleared; an unknown one keeps its value.
        EXPECT_EQ(Settings::GetInt("Choice", -1), id);
    }
    // The loop has left 99 stored, so the key is removed before the missing case is tried.
    Settings::DeleteKey("Choice");
    controller->GetVideoReward();
    EXPECT_FALSE(Settings::HasKey("Choice")) << "a missing choice is 0 and is not written";
}

TEST_F(RewardDispatchTest, WithoutTheBoxPageTheShopStaysAndNothingIsAdded) {
    // No page root at all, or a root whose page is only the stand-in of a page still to come.
    GameObject* placeholderRoot = GameObject::Create("ContainOpenBoxToCome");
    GameObject::Create("MainCamera", placeholderRoot->transform())->AddComponent<PagePlaceholder>();
    placeholderRoot->SetActive(false);
    // The cast gives both entries the same type; a bare nullptr beside a GameObject* would not let
    // the list's type be deduced.
    for (GameObject* root : {static_cast<GameObject*>(nullptr), placeholderRoot}) {
        SCOPED_TRACE(root ? "placeholder" : "none");
        Modules::containOpenBox = root;
        // Starting from 2 makes both a wrongly added box and a reset to 0 visible.
        Modules::totalMysteryBox = 2;
        // One id that adds a box, one shop prize and one results prize. With no page to pay on,
        // the dispatch must stop before it hides a panel, changes the next page or counts a box.
        for (int id : {9, 5, 11}) {
            Earn(id);
            EXPECT_TRUE(shop->activeSelf());
            EXPECT_TRUE(results->activeSelf());
            EXPECT_EQ(Modules::totalMysteryBox, 2);
            EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
        }
        if (root) {
            EXPECT_FALSE(root->activeSelf());
        }
    }
}

TEST_F(RewardDispatchTest, OnTheBoxPageEachWatchedVideoPaysItsPrizeOnce) {
    // The box page itself in place of the stand-in.
    GameObject* box = Modules::containOpenBox.get();
    Destroy(boxPage->gameObject());
    Frames(1);
    auto* page = GameObject::Create("MainCamera", box->transform())->AddComponent<PageOpenMysteryBox>();
    // These two amounts are set on the page and differ from each other, so a swapped field shows
    // up: ids 8 and 13 pay 3 into totalSkis, 7 and 12 pay 2 into totalScoreBooster.
    page->hoverbardReward = 3;
    page->scoreboosterReward = 2;
    struct Case {
        int id;
        // Points at the static counter this choice should raise, so one loop can check all the
        // prizes.
        int* count;
        int paid;
    };
    // Read with the table above, this ties the prize numbers to amounts: prize 0 is 1000 coins, 1
    // is 5 keys, 2 the skis, 4 the score boosters and 5 one wheel spin. Ids 9 and 14 open a box
    // instead of paying a fixed prize and are not listed.
    const Case cases[] = {
        {1, &Modules::totalKey, 5},        {5, &Modules::totalCoin, 1000},
        {6, &Modules::totalKey, 5},        {7, &Modules::totalScoreBooster, 2},
        {8, &Modules::totalSkis, 3},       {10, &Modules::totalWheelSpin, 1},
        {11, &Modules::totalCoin, 1000},   {12, &Modules::totalScoreBooster, 2},
        {13, &Modules::totalSkis, 3},      {15, &Modules::totalKey, 5},
        {16, &Modules::totalWheelSpin, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("choice " + std::to_string(c.id));
        box->SetActive(false);
        // The counters grow from row to row, as three rows pay keys, so only the difference is
        // compared.
        const int before = *c.count;
        Earn(c.id);
        Frames(2);
        controller->GetVideoReward();  // a second earned event for the same showing
        Frames(2);
        EXPECT_EQ(*c.count - before, c.paid);
        EXPECT_TRUE(page->openDone());
        EXPECT_TRUE(box->activeSelf());
    }
}

TEST_F(RewardDispatchTest, ABoxAddedAtTheTopOfTheCountStaysInRange) {
    // Id 14 adds one box. At the top of the range the count has to stay put, since a plain
    // increment would overflow a signed int.
    Modules::totalMysteryBox = INT32_MAX;
    Earn(14);
    EXPECT_EQ(Modules::totalMysteryBox, INT32_MAX);
}

TEST_F(RewardDispatchTest, ASecondControllerRemovesItselfAndTheFirstStays) {
    // A Ref, because this second controller is expected to be destroyed within the next frame.
    Ref<CorvanController> second = GameObject::Create("CorvanController")->AddComponent<CorvanController>();
    Frames(1);
    EXPECT_EQ(CorvanController::Instance.get(), controller);
    EXPECT_FALSE(second);
}

TEST_F(RewardDispatchTest, WithoutAVideoARequestStoresNothing) {
    // This fixture loads no video, so the request is turned down. The 7 stored earlier must
    // survive: id 4 may be written only once a video can be shown.
    Settings::SetInt("Choice", 7);
    EXPECT_FALSE(controller->ShowRewardVideo(4));
    EXPECT_EQ(Settings::GetInt("Choice", 0), 7);
}

TEST_F(RewardDispatchTest, StartCreatesTheUnlockCountersOnlyWhenMissing) {
    // Set before the first frame, so it is already there when the controller's start runs. The
    // existing 2 is kept and the two missing counters are created as 0; their fallback of -1
    // proves that they were written.
    Settings::SetInt("UnlockCounter", 2);
    Frames(1);
    EXPECT_EQ(Settings::GetInt("AllStuffUnlocked", -1), 0);
    EXPECT_EQ(Settings::GetInt("UnlockCounter", -1), 2);
    EXPECT_EQ(Settings::GetInt("Unlocker", -1), 0);
}

}  // namespace
