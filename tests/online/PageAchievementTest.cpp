// The results page as the scene builds it: double coins once per after-run opening and stored
// at once, and the boards filled from replies, good rows and bad.
#include "OnlineTest.h"
#include "content/online/ResultsPage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "online/pages/PageAchievement.h"
#include "run/hero/HeroController.h"
#include "state/SaveLoadData.h"

using namespace engine;

class PageAchievementTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        GameObject* root = GameObject::Create("ContainAchievement");
        GameObject* camera = GameObject::Create("MainCamera", root->transform());
        camera->AddComponent<RectTransform>();
        ResultsPage::Build(root);
        Modules::containAchievement = root;
        page = PageAchievement::Find();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use page
        // without checking it.
        ASSERT_NE(page, nullptr);
    }
    // Gives null for a board that has no filled panel. Fetch the panel again after each FillBoard,
    // because a refill puts another one in its place.
    GameObject* Panel(PageAchievement::Board b) { return page->panelTop[static_cast<int>(b)].get(); }
    GameObject* At(GameObject* panel, const char* path) {
        Transform* t = panel->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // A missing object or label gives "(none)", so a wrong path shows up as a failed comparison
    // and not as a crash. The panel itself must not be null.
    std::string Text(GameObject* panel, const char* path) {
        GameObject* go = At(panel, path);
        Label* l = go ? go->GetComponent<Label>() : nullptr;
        return l ? l->text : "(none)";
    }
    PageAchievement* page = nullptr;
};

TEST_F(PageAchievementTest, DoubleCoinsArePaidOnceAfterARunAndStoredAtOnce) {
    Modules::totalCoin = 100;
    Modules::coinPlayer = 50;
    Modules::showScorePlay = true;
    // The opening uses up showScorePlay: the test never clears it, yet the next CallStart counts
    // as an opening from the menu.
    page->CallStart();
    EXPECT_TRUE(page->doubleCoinOffered());
    page->HandleReward();
    page->HandleReward();
    // The reward adds the run's 50 coins once, 100 + 50 = 150, and the second HandleReward adds
    // nothing.
    EXPECT_EQ(Modules::totalCoin, 150);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "150");
    Frames(30);  // the coins count up to twice the run's
    EXPECT_EQ(page->textHighCoin->text, "100");
    // An opening from the menu offers nothing.
    page->CallStart();
    page->HandleReward();
    EXPECT_EQ(Modules::totalCoin, 150);
}

TEST_F(PageAchievementTest, TheScoreAndCoinsCountUpBesideTheChosenHeroStunnedAfterARun) {
    // Two heroes, each with its idle models; the player runs with the second.
    auto hero = [](const char* id) {
        GameObject* t = GameObject::Create(std::string("Hero") + id);
        auto* controller = t->AddComponent<HeroController>();
        controller->idHero = id;
        controller->modelIdelShow = GameObject::Create(std::string("Show") + id);
        controller->modelIdelStun = GameObject::Create(std::string("Stun") + id);
        Modules::listHeroUse.emplace_back(t);
    };
    hero("001");
    hero("002");
    // Choosing the second hero makes the test fail if the page just takes the first one in the
    // list.
    Modules::codeHeroUse = "002";
    Modules::totalCoin = 900;
    Modules::totalScore = 5000;
    Modules::scorePlayer = 1234.4f;
    Modules::coinPlayer = 40;
    Modules::showScorePlay = true;
    page->CallStart();
    EXPECT_NE(page->textHighScore->text, "1234");  // counting, not there yet
    Frames(30);
    EXPECT_EQ(page->textHighScore->text, "1234");
    EXPECT_EQ(page->textHighCoin->text, "40");
    GameObject* shown = page->mainCharacter.get();
    ASSERT_NE(shown, nullptr);
    // The suffix shows that the stage holds a copy, so the hero keeps its own model for later
    // openings.
    EXPECT_EQ(shown->name(), "Stun002(Clone)");
    EXPECT_EQ(shown->transform()->parent(), page->heroStage->transform());
    EXPECT_NEAR(shown->transform()->localEulerAngles().y, 180, 0.01);

    // From the menu: the totals, and the showing model in place of the stunned one.
    page->CallStart();
    Frames(30);
    EXPECT_EQ(page->textHighScore->text, "5000");
    EXPECT_EQ(page->textHighCoin->text, "900");
    ASSERT_NE(page->mainCharacter.get(), nullptr);
    EXPECT_EQ(page->mainCharacter->name(), "Show002(Clone)");
    // One child means the stunned copy has left the stage and is not merely hidden behind the new
    // one.
    EXPECT_EQ(page->heroStage->transform()->childCount(), 1);
}

TEST_F(PageAchievementTest, BoardsFillTheirPodiumAndRowsAndSkipWhatCannotBeRead) {
    using B = PageAchievement::Board;
    page->FillBoard(B::World, "<b>A</b>;Null;5000;900;12;3725;7;3;US\nB;Null;1;800;12;3725;8;0;FR\n");
    GameObject* two = Panel(B::World);
    ASSERT_NE(two, nullptr);
    // Player names come from the server, so their markup is escaped and shown as plain text
    // instead of styling the label.
    EXPECT_EQ(Text(two, "View/Content/TopThreeIndex/Place1/Name"), RichText::Escape("<b>A</b>"));
    EXPECT_TRUE(At(two, "View/Content/TopThreeIndex/Place2")->activeSelf());
    EXPECT_FALSE(At(two, "View/Content/TopThreeIndex/Place3")->activeSelf());
    // Two rows fit on the podium, which leaves nothing for the list, so its row template is hidden
    // along with the third place.
    EXPECT_FALSE(At(two, "View/Content/Item")->activeSelf());
    EXPECT_EQ(page->weekNow, 12);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Only the last nine characters are
    // compared, so the wording in front of the time is free to change.
    EXPECT_EQ(page->GetInfoTimeLeft().substr(page->GetInfoTimeLeft().size() - 9), "001:02:05");

    std::string five;
    for (int i = 0; i < 5; ++i)
        five += "P" + std::to_string(i) + ";Null;1;" + std::to_string(100 - i) + ";12;1;" +
                std::to_string(i + 1) + ";0;US\n";
    page->FillBoard(B::World, "broken row\n" + five + "also;broken\n");
    GameObject* panel = Panel(B::World);
    EXPECT_NE(panel, two);
    EXPECT_EQ(page->rowsShown(B::World), 5);
    // Places 1 to 3 stand on the podium and the fourth uses the template row itself. Names count
    // from 0, so place 4 is P3.
    EXPECT_EQ(Text(panel, "View/Content/Item/Index"), "4");
    EXPECT_EQ(Text(panel, "View/Content/Item/Name"), "P3");
    // The fifth place is a copy of the row, tinted.
    int copies = 0;
    for (int i = 0; i < At(panel, "View/Content")->transform()->childCount(); ++i) {
        GameObject* row = At(panel, "View/Content")->transform()->GetChild(i)->gameObject();
        if (row->name() != "Item(Clone)") continue;
        ++copies;
        EXPECT_EQ(Text(row, "Index"), "5");
        EXPECT_EQ(row->GetComponent<Image>()->color, Modules::colorListLine);
    }
    EXPECT_EQ(copies, 1);

    // Nothing readable: the board counts as answered and its loading panel shows again.
    page->FillBoard(B::Country, "garbage\n;;;\n");
    // A reply without a usable row still counts as an answer, which keeps this board apart from
    // one whose reply has not come yet.
    EXPECT_TRUE(page->answered(B::Country));
    EXPECT_EQ(Panel(B::Country), nullptr);
    EXPECT_TRUE(page->panelLoading[0]->activeSelf());
}
