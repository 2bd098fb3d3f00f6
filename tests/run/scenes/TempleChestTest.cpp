// The temple's chest as the content dresses it: it opens only in a temple run, shows the prize it
// draws, pays it two seconds later (a prize without its model still pays), and shows again
// closed and empty.
#include <gtest/gtest.h>

#include "content/run/BonusScenes.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "run/hero/HeroFixture.h"
#include "run/items/ItemInformation.h"
#include "run/scenes/OpenChestTemple.h"
#include "run/scenes/TempleRun.h"

namespace {

using namespace engine;

// Puts a hero and a dressed chest together without the main scene and hands the chest to the
// hero's TempleRun, which makes it open. The prize is drawn and shown at once but paid later, so
// the tests step frames and compare the four stock counters in Modules with a copy taken before.
// Whether the chest reacts at all hangs on Modules::useTemple, which a test must set before the
// chest is taken.
class TempleChestTest : public HeroTest {
  protected:
    // The order matters: dressing gives the chest its OpenChestTemple, so that is looked up only
    // afterwards, and one frame then passes before a test begins. The chest's x of 5 is where the
    // hero is later expected to stand.
    void SetUp() override {
        HeroTest::SetUp();
        SpawnHero();
        Modules::mainCharacter = hero->gameObject();
        temple = hero->GetComponent<TempleRun>();
        chest = GameObject::Create("chestTemple");
        chest->transform()->localPosition = {5, 0, 1};
        chest->AddComponent<ItemInformation>()->typeItem = TypeItems::chestTemple;
        BonusScenes::DressChests(chest);
        open = chest->GetComponent<OpenChestTemple>();
        ASSERT_TRUE(temple && open);
        Frames(1);
    }
    // The stock the chest's prizes add to.
    struct Stock {
        int skis, boosters, keys, spins;
    };
    static Stock Now() {
        return {Modules::totalSkis, Modules::totalScoreBooster, Modules::totalKey, Modules::totalWheelSpin};
    }
    // The gains are listed in the order of the prize indexes, so entry i is held against the range
    // of PrizeOf(i). Gains of 0, 0, 2, 0 check prize 2 and count one payment; two counters moving
    // would fail.
    static void ExpectOnePrize(const Stock& before) {
        const Stock after = Now();
        const int gains[] = {after.skis - before.skis, after.boosters - before.boosters,
                             after.keys - before.keys, after.spins - before.spins};
        int paid = 0;
        for (int i = 0; i < OpenChestTemple::kPrizes; ++i) {
            if (gains[i] == 0) continue;
            ++paid;
            const OpenChestTemple::Prize prize = OpenChestTemple::PrizeOf(i);
            EXPECT_GE(gains[i], prize.least) << i;
            EXPECT_LE(gains[i], prize.most) << i;
        }
        EXPECT_EQ(paid, 1);
    }

    TempleRun* temple = nullptr;
    GameObject* chest = nullptr;
    OpenChestTemple* open = nullptr;
};

TEST_F(TempleChestTest, OutsideATempleRunTheChestDoesNothing) {
    const Stock before = Now();
    temple->TakeChest(chest);
    // At 60 frames a second, 150 frames go past the two-second payment, so a late prize would be
    // seen too.
    Frames(150);
    EXPECT_EQ(open->modelBonus(), nullptr);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    const Stock after = Now();
    EXPECT_EQ(after.skis + after.boosters + after.keys + after.spins,
              before.skis + before.boosters + before.keys + before.spins);
}

TEST_F(TempleChestTest, InTheTempleTheChestOpensShowsItsPrizeAndPaysAfterTwoSeconds) {
    Modules::useTemple = true;
    const Stock before = Now();
    temple->TakeChest(chest);
    ASSERT_NE(open->modelBonus(), nullptr);
    EXPECT_EQ(open->modelBonus()->transform()->parent()->gameObject()->name(), "ContainModelBonus");
    EXPECT_TRUE(open->effectOpen->activeSelf());
    EXPECT_EQ(hero->transform()->position().x, 5) << "the hero stands at the chest";
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    // At 110 frames the two seconds, 120 frames, are not yet over and the stock must be unchanged;
    // the 20 frames after that cross the mark.
    Frames(110);
    EXPECT_EQ(Now().skis + Now().boosters + Now().keys + Now().spins,
              before.skis + before.boosters + before.keys + before.spins);
    Frames(20);
    ExpectOnePrize(before);
}

TEST_F(TempleChestTest, APrizeWithoutItsModelStillPays) {
    Modules::useTemple = true;
    // Emptied before the chest is taken, so the prize drawn finds no model to show.
    open->listItemBonus.clear();
    const Stock before = Now();
    temple->TakeChest(chest);
    EXPECT_EQ(open->modelBonus(), nullptr);
    Frames(130);
    ExpectOnePrize(before);
}

TEST_F(TempleChestTest, ShownAgainTheChestIsClosedAndEmpty) {
    Modules::useTemple = true;
    temple->TakeChest(chest);
    // Half a second is enough for the lid to be open, and the chest is hidden well before its
    // prize falls due.
    Frames(30);
    ASSERT_NE(open->modelBonus(), nullptr);
    EXPECT_EQ(open->myAnimator->GetCurrentAnimatorStateInfo(0).name, "ChestOpened");
    chest->SetActive(false);
    chest->SetActive(true);
    Frames(2);
    EXPECT_EQ(open->modelBonus(), nullptr);
    EXPECT_FALSE(open->effectOpen->activeSelf());
    EXPECT_EQ(open->myAnimator->GetCurrentAnimatorStateInfo(0).name, "ChestIdle");
}

}  // namespace
