// Opening a menu page by name: the page before hides, the root shows and its page starts; a page
// that is missing, or whose root has no page yet, leaves the player on the main page.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "menus/pages/MenuPages.h"
#include "menus/pages/PagePlaceholder.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A page that counts its starts.
class CountingPage : public Behaviour<CountingPage> {
  public:
    static inline int starts = 0;
    static void BindOperations(Operations<CountingPage>& ops) {
        ops.Bind("CallStart", &CountingPage::CallStart);
    }
    void CallStart() { ++starts; }
};

// The main page's component, as far as a return after a run resets it.
class ResettingPage : public Behaviour<ResettingPage> {
  public:
    static inline int resets = 0;
    static void BindOperations(Operations<ResettingPage>& ops) {
        ops.Bind("ResetGame", &ResettingPage::ResetGame);
    }
    void ResetGame() { ++resets; }
};

class MenuPagesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        CountingPage::starts = 0;
        ResettingPage::resets = 0;
        main_ = GameObject::Create("ContainGameMain");
        GameObject* content = GameObject::Create("CamContent", main_->transform());
        GameObject::Create("MainCamera", content->transform())->AddComponent<ResettingPage>();
        Modules::containMainGame = main_;
    }
    void TearDown() override {
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }
    static GameObject* Root(const char* name, bool withPage, bool withPlaceholder) {
        GameObject* root = GameObject::Create(name);
        GameObject* page = GameObject::Create("MainCamera", root->transform());
        if (withPlaceholder) page->AddComponent<PagePlaceholder>();
        if (withPage) page->AddComponent<CountingPage>();
        root->SetActive(false);
        return root;
    }
    GameObject* main_ = nullptr;
};

}  // namespace

TEST_F(MenuPagesTest, APageOpensInPlaceOfTheMainPageAndStarts) {
    Modules::containShopItem = Root("Shop", true, true);
    EXPECT_TRUE(MenuPages::Open("ShopItems"));
    EXPECT_TRUE(Modules::containShopItem->activeSelf());
    EXPECT_FALSE(main_->activeSelf());
    EXPECT_EQ(CountingPage::starts, 1);  // the stand-in beside it stays out of the way

    // From the shop to the boards: the shop hides, not the main page again.
    Modules::containAchievement = Root("Boards", true, false);
    EXPECT_TRUE(MenuPages::Open("ShowAchievement", Modules::containShopItem.get()));
    EXPECT_FALSE(Modules::containShopItem->activeSelf());
    EXPECT_TRUE(Modules::containAchievement->activeSelf());
    EXPECT_EQ(CountingPage::starts, 2);
}

TEST_F(MenuPagesTest, AMissingOrUnbuiltPageLeavesThePlayerOnTheMainPage) {
    Modules::containWheelSpin = Root("Wheel", false, true);  // a root with only its stand-in
    Modules::containRank = Root("Rank", false, false);       // a root with nothing at all
    Modules::containShopItem = Root("Shop", true, false);
    Modules::containShopItem->SetActive(true);
    main_->SetActive(false);
    for (const char* name : {"WheelSpin", "containRank", "containHeroConstruct", "NoSuchPage"}) {
        EXPECT_FALSE(MenuPages::Open(name, Modules::containShopItem.get())) << name;
        EXPECT_TRUE(main_->activeSelf()) << name;
        EXPECT_FALSE(Modules::containShopItem->activeSelf()) << name;
        EXPECT_FALSE(Modules::containWheelSpin->activeSelf()) << name;
        EXPECT_FALSE(Modules::containRank->activeSelf()) << name;
        Modules::containShopItem->SetActive(true);
        main_->SetActive(false);
    }
    EXPECT_EQ(ResettingPage::resets, 0);
}

TEST_F(MenuPagesTest, BackToTheMainPageAfterARunResetsIt) {
    Modules::containShopItem = Root("Shop", true, false);
    Modules::containShopItem->SetActive(true);
    main_->SetActive(false);
    Modules::statusGame = StatusGame::over;
    EXPECT_TRUE(MenuPages::Open("MainMenu", Modules::containShopItem.get()));
    EXPECT_TRUE(main_->activeSelf());
    EXPECT_FALSE(Modules::containShopItem->activeSelf());
    EXPECT_EQ(ResettingPage::resets, 1);
}
