// The results page as the scene builds it: double coins once per after-run opening and stored
// at once, and the boards filled from replies, good rows and bad.
#include "OnlineTest.h"
#include "content/online/ResultsPage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "online/pages/PageAchievement.h"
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
        ASSERT_NE(page, nullptr);
    }
    GameObject* Panel(PageAchievement::Board b) { return page->panelTop[static_cast<int>(b)].get(); }
    GameObject* At(GameObject* panel, const char* path) {
        Transform* t = panel->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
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
    page->CallStart();
    EXPECT_TRUE(page->doubleCoinOffered());
    page->HandleReward();
    page->HandleReward();
    EXPECT_EQ(Modules::totalCoin, 150);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "150");
    EXPECT_EQ(page->textHighCoin->text, "100");
    // An opening from the menu offers nothing.
    page->CallStart();
    page->HandleReward();
    EXPECT_EQ(Modules::totalCoin, 150);
}

TEST_F(PageAchievementTest, BoardsFillTheirPodiumAndRowsAndSkipWhatCannotBeRead) {
    using B = PageAchievement::Board;
    page->FillBoard(B::World, "<b>A</b>;Null;5000;900;12;3725;7;3;US\nB;Null;1;800;12;3725;8;0;FR\n");
    GameObject* two = Panel(B::World);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(Text(two, "View/Content/TopThreeIndex/Place1/Name"), RichText::Escape("<b>A</b>"));
    EXPECT_TRUE(At(two, "View/Content/TopThreeIndex/Place2")->activeSelf());
    EXPECT_FALSE(At(two, "View/Content/TopThreeIndex/Place3")->activeSelf());
    EXPECT_FALSE(At(two, "View/Content/Item")->activeSelf());
    EXPECT_EQ(page->weekNow, 12);
    EXPECT_EQ(page->GetInfoTimeLeft().substr(page->GetInfoTimeLeft().size() - 9), "001:02:05");

    std::string five;
    for (int i = 0; i < 5; ++i)
        five += "P" + std::to_string(i) + ";Null;1;" + std::to_string(100 - i) + ";12;1;" +
                std::to_string(i + 1) + ";0;US\n";
    page->FillBoard(B::World, "broken row\n" + five + "also;broken\n");
    GameObject* panel = Panel(B::World);
    EXPECT_NE(panel, two);
    EXPECT_EQ(page->rowsShown(B::World), 5);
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
    EXPECT_TRUE(page->answered(B::Country));
    EXPECT_EQ(Panel(B::Country), nullptr);
    EXPECT_TRUE(page->panelLoading[0]->activeSelf());
}
