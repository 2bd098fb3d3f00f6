// The mystery-box page: the draw of a closed box, the fixed prizes and their caps, the box count
// spent with the prize in one store write, doubling once, and where the last tap leads.
#include <gtest/gtest.h>

#include "RewardPageFixture.h"
#include "engine/core/Random.h"
#include "menus/pages/ItemBonusInformation.h"
#include "menus/pages/PageOpenMysteryBox.h"
#include "menus/pages/PageSpinWheel.h"

using namespace engine;

namespace {

// Starts the page in one of two ways, with Open for a closed box that waits for a tap or with
// CallStartReward for a fixed prize that opens by itself. Frames then run until the prize shows,
// and a later tap leaves the page. Tests compare the counters in Modules with what valueRan shows,
// what the store holds and which container is shown. The return page is read from Modules, so it
// is set before the page starts.
class MysteryBoxPageTest : public RewardPageFixture {
  protected:
    void SetUp() override {
        RewardPageFixture::SetUp();
        page = Camera(Modules::containOpenBox)->AddComponent<PageOpenMysteryBox>();
        Camera(Modules::containWheelSpin)->AddComponent<PageSpinWheel>();
        GameObject* prizes =
            GameObject::Create("ContainItemBonus", Camera(Modules::containOpenBox)->transform());
        page->containItemBonus = prizes;
        // Lowest and highest amount for each kind, with the place in the array as the kind: 0
        // coins, 1 keys, 2 skis, 3 head starts, 4 score boosters. The draw test reads the same
        // ranges back, so the order matters.
        const Vector2 ranges[] = {{100, 2500}, {1, 5}, {1, 5}, {1, 3}, {1, 3}, {1, 1}};
        for (int k = 0; k < 6; ++k) {
            GameObject* t = GameObject::Create("Prize");
            auto* info = t->AddComponent<ItemBonusInformation>();
            info->indexInfo = k;
            info->valueItem = ranges[k];
            t->SetActive(false);
            page->listItemBonus.emplace_back(t);
        }
        page->hoverbardReward = 3;
        page->scoreboosterReward = 2;
    }
    void Open(const char* next) {
        Modules::nextPageOpenBox = next;
        Modules::containOpenBox->SetActive(true);
        page->CallStart();
    }
    PageOpenMysteryBox* page = nullptr;
};

// The last coin case shows that rounding happens twice: 149.6 first becomes 150, then 1.5 hundreds
// go to the even 2, giving 200. Rounded straight to hundreds it would give 100. 42 rounds to 0 and
// is lifted to the minimum.
TEST_F(MysteryBoxPageTest, TheDrawPicksTheKindByItsShares) {
    struct Case {
        int r;
        bool hoverbikes;
        int kind;
    };
    // The draws sit on both sides of each border. With hoverbikes the shares of 100 are 35, 20,
    // 15, 15 and 15. Without them kind 3 drops out, and its 15 go to coins (10) and skis (5),
    // making 45, 20, 20, 0 and 15.
    const Case cases[] = {{0, true, 0},   {34, true, 0},  {35, true, 1},  {54, true, 1},
                          {55, true, 2},  {69, true, 2},  {70, true, 3},  {84, true, 3},
                          {85, true, 4},  {99, true, 4},  {44, false, 0}, {45, false, 1},
                          {64, false, 1}, {65, false, 2}, {84, false, 2}, {85, false, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(PageOpenMysteryBox::KindForDraw(c.r, c.hoverbikes), c.kind) << c.r << " " << c.hoverbikes;
    // Coins: at least 100, whole hundreds, halves to even.
    for (auto [drawn, paid] :
         {std::pair{42.0f, 100}, {1250.0f, 1200}, {1350.0f, 1400}, {1500.0f, 1500}, {149.6f, 200}})
        EXPECT_EQ(PageOpenMysteryBox::CoinAmount(drawn), paid) << drawn;
}

TEST_F(MysteryBoxPageTest, AClosedBoxPaysItsDrawOnceAndStoresTheBoxSpentWithIt) {
    Modules::totalMysteryBox = 2;
    // Puts "2" in the store, so the "1" found later must come from the page's own write.
    Modules::SaveMysteryBox();
    Open("ShopItems");
    // The draws the box will make, from the same source.
    Random::InitState(77);
    // Must repeat the page's draws in the same order, kind first and amount second, or the
    // predicted prize would differ. The false matches a box opened without hoverbikes.
    const int kind = PageOpenMysteryBox::KindForDraw(Random::Range(0, 100), false);
    const float drawn =
        Random::Range(page->listItemBonus[kind]->GetComponent<ItemBonusInformation>()->valueItem.x,
                      page->listItemBonus[kind]->GetComponent<ItemBonusInformation>()->valueItem.y);
    // Seeded again so that the page draws the same two values the test has just used up.
    Random::InitState(77);
    const int coins = Modules::totalCoin, keys = Modules::totalKey, boards = Modules::totalSkis,
              boosters = Modules::totalScoreBooster;
    page->TapScene();
    page->TapScene();  // ignored while the box opens
    Frames(40);
    ASSERT_TRUE(page->openDone());
    // Coins go to whole hundreds, the other kinds to the nearest whole number.
    const int amount =
        kind == 0 ? PageOpenMysteryBox::CoinAmount(drawn) : static_cast<int>(Mathf::RoundHalfEven(drawn));
    EXPECT_EQ(page->valueRan(), amount);
    EXPECT_EQ(Modules::totalCoin - coins, kind == 0 ? amount : 0);
    EXPECT_EQ(Modules::totalKey - keys, kind == 1 ? amount : 0);
    EXPECT_EQ(Modules::totalSkis - boards, kind == 2 ? amount : 0);
    EXPECT_EQ(Modules::totalScoreBooster - boosters, kind == 4 ? amount : 0);
    // One box spent, not two, although the scene was tapped twice.
    EXPECT_EQ(Modules::totalMysteryBox, 1);
    EXPECT_EQ(Stored("SaveMysteryBox"), "1");
    // Ordered by kind so that kind can index both arrays. Head starts hold place 3 even though
    // this draw, made without hoverbikes, cannot give them.
    const char* savers[] = {"SaveCoin", "SaveKey", "SaveSkis", "SaveHeadStart", "SaveScoreBooster"};
    const int* counts[] = {&Modules::totalCoin, &Modules::totalKey, &Modules::totalSkis,
                           &Modules::totalHeadStart, &Modules::totalScoreBooster};
    EXPECT_EQ(Stored(savers[kind]), std::to_string(*counts[kind]));

    // The next tap prepares the second box; after it, the shop.
    Frames(40);
    // The second box takes three taps: this one prepares it, the next opens it and the last leaves
    // the page.
    page->TapScene();
    EXPECT_FALSE(page->openDone());
    page->TapScene();
    Frames(70);
    page->TapScene();
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    EXPECT_EQ(Shown(), "ContainShopItem");
}

TEST_F(MysteryBoxPageTest, FixedPrizesPayTheirRowUnderTheCapsAndShowWhatWasPaid) {
    struct Case {
        int id;
        // Points at the counter the prize raises, so that one loop can set it beforehand and check
        // it afterwards.
        int* count;
        int before, after, shown;
    };
    // Counts stop at 9999: from 9998 just 1 is paid and shown, and from 9999 the prize shows 0.
    const Case cases[] = {
        {0, &Modules::totalCoin, 10, 1010, 1000},        {1, &Modules::totalKey, 2, 7, 5},
        {2, &Modules::totalSkis, 9998, 9999, 1},         {3, &Modules::totalMysteryBox, 0, 1, 1},
        {4, &Modules::totalScoreBooster, 9999, 9999, 0}, {5, &Modules::totalWheelSpin, 4, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        *c.count = c.before;
        Modules::containOpenBox->SetActive(true);
        page->CallStartReward(c.id);
        Frames(2);
        EXPECT_TRUE(page->openDone());
        EXPECT_EQ(*c.count, c.after);
        EXPECT_EQ(page->valueRan(), c.shown);
    }
    // Ids outside the table pay nothing and leave for the return page.
    const int coins = Modules::totalCoin;
    // The table's ids are 0 to 5, so -1 and 6 are the nearest ones outside it.
    for (int id : {-1, 6, 40}) {
        Modules::nextPageOpenBox = "ShopItems";
        Modules::containOpenBox->SetActive(true);
        page->CallStartReward(id);
        Frames(2);
        EXPECT_EQ(Modules::totalCoin, coins);
        EXPECT_EQ(Shown(), "ContainShopItem") << id;
        // Hidden again so that the next id has to open the shop itself to pass.
        Modules::containShopItem->SetActive(false);
    }
}

TEST_F(MysteryBoxPageTest, DoublingPaysTheShownPrizeOnceAndOnlyOnceItShows) {
    Modules::totalCoin = 0;
    page->DoubleTheReward();
    EXPECT_EQ(Modules::totalCoin, 0) << "nothing shown yet";
    Modules::containOpenBox->SetActive(true);
    page->CallStartReward(0);
    page->DoubleTheReward();
    EXPECT_EQ(Modules::totalCoin, 0) << "the prize is not shown yet";
    Frames(2);
    page->DoubleTheReward();
    page->DoubleTheReward();
    // 1000 from the prize and 1000 from one doubling; the second call adds nothing.
    EXPECT_EQ(Modules::totalCoin, 2000);
    EXPECT_EQ(page->valueRan(), 2000);
    EXPECT_EQ(Stored("SaveCoin"), "2000");
    // Doubling head starts stops at their cap of 10; the shown amount is what was paid.
    Modules::totalHeadStart = 8;
    Modules::totalMysteryBox = 1;
    Random::InitState(1);
    // Head starts can be drawn only while this is set; without it the search below would pick a
    // seed the page reads as another kind.
    Modules::allowHoverbike = true;
    Open("ShopItems");
    // Find a seed whose draw is head starts: r in 70..84.
    for (uint64_t seed = 1;; ++seed) {
        Random::InitState(seed);
        const int r = Random::Range(0, 100);
        if (PageOpenMysteryBox::KindForDraw(r, true) == 3) {
            // The trial draw used up the seed's first number, so seeding again lets the page draw
            // the same r.
            Random::InitState(seed);
            break;
        }
    }
    page->TapScene();
    Frames(40);
    const int first = page->valueRan();
    EXPECT_EQ(Modules::totalHeadStart, 8 + first);
    page->DoubleTheReward();
    // From 8 the first prize pays 1 or 2, as a drawn 3 is cut at the cap. Doubling then ends at 10
    // either way: a 1 becomes 2, and a 2 gets nothing more.
    EXPECT_EQ(Modules::totalHeadStart, std::min(10, 8 + 2 * first));
    EXPECT_EQ(page->valueRan(), Modules::totalHeadStart - 8);
}

TEST_F(MysteryBoxPageTest, TheLastTapLeadsToTheReturnPageOrTheMainPage) {
    struct Case {
        const char* next;
        int spins;
        // Where the wheel page would lead; it matters only when the box should return to the wheel
        // and no spin is left.
        const char* wheelNext;
        const char* shown;
    };
    const Case cases[] = {
        {"ShowAchievement", 0, "", "ContainAchievement"},
        {"ShopItems", 0, "", "ContainShopItem"},
        {"MainMenu", 0, "", "ContainGameMain"},
        {"WheelSpin", 2, "ShowAchievement", "ContainWheelSpin"},
        // No spin left: where the wheel itself would have led.
        {"WheelSpin", 0, "ShowAchievement", "ContainAchievement"},
        {"WheelSpin", 0, "MenuGame", "ContainGameMain"},
        // Names that lead nowhere, and the blank one a run's reset leaves.
        {"", 0, "", "ContainGameMain"},
        {"Elsewhere", 0, "", "ContainGameMain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.next) + " " + c.wheelNext);
        // All four possible targets are hidden first, so the one shown at the end was opened by
        // this round's tap.
        for (const Modules::ObjectRef* r : {&Modules::containMainGame, &Modules::containShopItem,
                                            &Modules::containAchievement, &Modules::containWheelSpin})
            (*r)->SetActive(false);
        Modules::totalWheelSpin = c.spins;
        Modules::nextPageWheelSpin = c.wheelNext;
        Modules::containOpenBox->SetActive(true);
        Modules::nextPageOpenBox = c.next;
        // Prize 0 pays coins and so leaves alone the spin count that decides the wheel cases.
        page->CallStartReward(0);
        Frames(70);
        page->TapScene();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(MysteryBoxPageTest, WithNoBoxWaitingThePageGoesStraightOn) {
    Modules::totalMysteryBox = 0;
    const int coins = Modules::totalCoin;
    Open("ShopItems");
    // With a count of 0, neither this tap nor the later one may pay a prize or take the count
    // below zero.
    page->TapScene();
    Frames(70);
    page->TapScene();
    EXPECT_EQ(Shown(), "ContainShopItem");
    EXPECT_EQ(Modules::totalCoin, coins);
    EXPECT_EQ(Modules::totalMysteryBox, 0);
}

}  // namespace
