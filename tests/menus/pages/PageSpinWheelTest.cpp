// The prize wheel: the hold's spin length, the slot under the pointer from the face's angle,
// a turn that spends one spin and pays the drawn slot's prize in one store write, no turn at 0
// spins, the caps, the box prize's page, and the ring of lamps.
#include <gtest/gtest.h>

#include "RewardPageFixture.h"
#include "engine/core/Random.h"
#include "menus/pages/BlinkLightWheel.h"
#include "menus/pages/PageOpenMysteryBox.h"
#include "menus/pages/PageSpinWheel.h"

using namespace engine;

namespace {

// Builds a wheel of 12 slots, 30 degrees apart, where slot k starts with prize code k. Tests that
// care what is won replace the prize list before they open the page.
class PageSpinWheelTest : public RewardPageFixture {
  protected:
    void SetUp() override {
        RewardPageFixture::SetUp();
        GameObject* camera = Camera(Modules::containWheelSpin);
        wheel = camera->AddComponent<PageSpinWheel>();
        GameObject* face = GameObject::Create("ContentWheel", camera->transform());
        for (int k = 0; k < 12; ++k) {
            GameObject::Create("Slot", face->transform());
            wheel->prize.push_back(k);
        }
        wheel->contentWheel = face;
        // A box prize opens this page by itself, so it must exist even though most tests stay on
        // the wheel.
        Camera(Modules::containOpenBox)->AddComponent<PageOpenMysteryBox>();
        Modules::nextPageWheelSpin = "MenuGame";
    }
    void Open() {
        Modules::containWheelSpin->SetActive(true);
        wheel->CallStart();
    }
    // Holds the spin button for `seconds` and lets go.
    void Hold(double seconds) {
        wheel->ButtonDown();
        // Time runs at 60 frames a second, rounded to the nearest whole frame: a hold of 1.2
        // seconds gives 72 frames.
        Frames(static_cast<int>(seconds * 60 + 0.5));
        wheel->ButtonUp();
    }
    PageSpinWheel* wheel = nullptr;
};

TEST_F(PageSpinWheelTest, TheHoldSetsTheSpinLengthAndTheAngleNamesTheSlot) {
    for (auto [hold, turns] : {std::pair{0.0f, 0}, {0.1f, 0}, {0.3f, 2}, {0.5f, 2}, {0.7f, 4}, {1.0f, 5}})
        EXPECT_EQ(PageSpinWheel::TurnsForHold(hold), turns) << hold;
    // Slots are centred on multiples of 30 degrees, so the angle is rounded and not cut: 14 is
    // still slot 0 and 16 is slot 1. Whole turns drop out, as 2370 is six turns and 210 degrees,
    // which is slot 7. The last half slot before a full turn wraps, so 359 gives 0, and -30 counts
    // back to 11.
    for (auto [angle, slot] : {std::pair{0.0f, 0},
                               {210.0f, 7},
                               {2370.0f, 7},
                               {14.0f, 0},
                               {16.0f, 1},
                               {359.0f, 0},
                               {-30.0f, 11},
                               {330.0f, 11}})
        EXPECT_EQ(PageSpinWheel::SlotAt(angle, 12), slot) << angle;
    EXPECT_EQ(PageSpinWheel::SlotAt(10, 0), -1) << "no slots";
}

TEST_F(PageSpinWheelTest, ATurnSpendsOneSpinAndPaysTheDrawnSlotOnceStoredTogether) {
    Modules::totalWheelSpin = 2;
    Modules::totalCoin = 0;
    Modules::totalKey = 0;
    Modules::totalSkis = 0;
    Modules::totalScoreBooster = 0;
    // Prizes that all show in the counts: coins, keys, boards and boosters only.
    wheel->prize = {4, 1, 2, 3, 8, 11, 5, 10, 0, 4, 1, 2};
    Open();
    // Replays the two draws the wheel makes, in its order: first the extra turn, then the slot.
    // Skipping the first would shift the sequence and predict the wrong slot. Seeding again
    // afterwards, with the page already open, gives the wheel the same numbers.
    Random::InitState(5);
    Random::Range(1, 2);
    const int slot = Random::Range(0, 12);
    Random::InitState(5);
    Hold(0.05);
    EXPECT_TRUE(wheel->spinning());
    wheel->TapScene();
    wheel->ButtonHomeClick();
    EXPECT_TRUE(Modules::containWheelSpin->activeSelf()) << "taps and home wait for the payout";
    // The short hold adds no turns, leaving the single drawn one, which lasts five seconds; three
    // more frames let the payout happen.
    Frames(5 * 60 + 3);
    ASSERT_FALSE(wheel->spinning());
    EXPECT_EQ(wheel->itemNumber(), slot);
    EXPECT_EQ(wheel->SlotUnderPointer(), slot);
    // The face must rest exactly on the slot's centre, so slot 7 means 210 degrees once full turns
    // are removed.
    EXPECT_NEAR(std::fmod(wheel->FaceAngle(), 360.0f), 30.0f * slot, 0.01f);
    EXPECT_EQ(Modules::totalWheelSpin, 1);
    EXPECT_EQ(Stored("SaveSpinWheel"), "1");
    const int code = wheel->prize[static_cast<size_t>(slot)];
    EXPECT_EQ(wheel->codeResult(), code);
    struct Paid {
        int coins, keys, boards, boosters;
    };
    // Indexed by prize code, not by slot. The empty rows 6, 7 and 9 are codes left out of this
    // test's prize list.
    const Paid paid[] = {
        {0, 0, 0, 5}, {0, 5, 0, 0}, {0, 0, 15, 0},   {0, 0, 0, 1}, {2500, 0, 0, 0}, {0, 0, 10, 0},
        {},           {},           {1000, 0, 0, 0}, {},           {0, 0, 5, 0},    {5000, 0, 0, 0}};
    EXPECT_EQ(Modules::totalCoin, paid[code].coins);
    EXPECT_EQ(Modules::totalKey, paid[code].keys);
    EXPECT_EQ(Modules::totalSkis, paid[code].boards);
    EXPECT_EQ(Modules::totalScoreBooster, paid[code].boosters);
    if (paid[code].coins) {
        EXPECT_EQ(Stored("SaveCoin"), std::to_string(paid[code].coins));
    }
    if (paid[code].boards) {
        EXPECT_EQ(Stored("SaveSkis"), std::to_string(paid[code].boards));
    }

    // The next tap prepares another turn; after the last one it leaves by its return page.
    Frames(2);
    EXPECT_TRUE(wheel->openDone());
    wheel->TapScene();
    EXPECT_FALSE(wheel->openDone());
    Hold(0.05);
    Frames(5 * 60 + 3);
    EXPECT_EQ(Modules::totalWheelSpin, 0);
    // With no spins left the same tap leaves the page, and MenuGame leads to the main game
    // container.
    wheel->TapScene();
    EXPECT_EQ(Shown(), "ContainGameMain");
}

// A hold of 1.2 seconds gives five turns and the draw adds one; at five seconds a turn, that is 30
// seconds.
TEST_F(PageSpinWheelTest, AFullHoldSpinsSixTurnsForThirtySeconds) {
    Modules::totalWheelSpin = 1;
    Open();
    Hold(1.2);
    EXPECT_EQ(wheel->randomTime(), 6);
    // Stops just short of the 1800 frames the spin takes, and the 30 frames further on pass that
    // mark, so the end is pinned from both sides.
    Frames(static_cast<int>(29.7 * 60));
    EXPECT_TRUE(wheel->spinning());
    EXPECT_EQ(Modules::totalWheelSpin, 1) << "the spin is spent when the wheel stops";
    Frames(30);
    EXPECT_FALSE(wheel->spinning());
    EXPECT_EQ(Modules::totalWheelSpin, 0);
}

TEST_F(PageSpinWheelTest, WithoutASpinOrWithoutSlotsNoTurnStarts) {
    Modules::totalWheelSpin = 0;
    const int coins = Modules::totalCoin, keys = Modules::totalKey;
    Open();
    Hold(0.5);
    // Calls the spin directly, past the button, so the guard must also hold there. The 40 seconds
    // that follow are longer than a full six-turn spin.
    wheel->ClickSpin(3);
    Frames(40 * 60);
    EXPECT_FALSE(wheel->spinning());
    EXPECT_FALSE(wheel->openDone());
    EXPECT_EQ(Modules::totalCoin, coins);
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_EQ(Modules::totalWheelSpin, 0);
    wheel->ButtonHomeClick();
    EXPECT_EQ(Shown(), "ContainGameMain") << "home still leaves";

    Modules::totalWheelSpin = 1;
    // The face still has its 12 children, but with no prizes listed a turn could pay nothing, so
    // it must not start or cost the spin.
    wheel->prize.clear();
    Open();
    Hold(0.1);
    Frames(60);
    EXPECT_FALSE(wheel->spinning());
    EXPECT_EQ(Modules::totalWheelSpin, 1);
}

TEST_F(PageSpinWheelTest, BoardPrizesStopAtTheCapAndBoxPrizesOpenTheBoxPage) {
    Modules::totalSkis = 9990;
    // Code 2 is worth 15 boards, but only 9 fit between 9990 and the cap of 9999, and the return
    // value is the amount really added.
    EXPECT_EQ(wheel->HandleBonus(2), 9);
    EXPECT_EQ(Modules::totalSkis, 9999);
    EXPECT_EQ(wheel->HandleBonus(40), 0) << "a code outside the table pays nothing";

    Modules::totalWheelSpin = 1;
    Modules::totalMysteryBox = 0;
    Modules::nextPageOpenBox = "ShowAchievement";
    // The same code in all 12 slots makes the result independent of the draw.
    wheel->prize.assign(12, 6);
    Open();
    Hold(0.05);
    Frames(5 * 60 + 3);
    EXPECT_EQ(Modules::totalMysteryBox, 3);
    EXPECT_EQ(Stored("SaveMysteryBox"), "3");
    EXPECT_EQ(Shown(), "ContainOpenBox");
    EXPECT_EQ(Modules::nextPageOpenBox, "WheelSpin");
    // The box page now has to return to the wheel, so its earlier destination is kept here instead
    // of being overwritten.
    EXPECT_EQ(Modules::nextPageOpenBoxOld, "ShowAchievement");
}

TEST_F(PageSpinWheelTest, TheLampsRunLampByLampThenAlternate) {
    GameObject* ring = GameObject::Create("ContainLight");
    for (int i = 0; i < 3; ++i) {
        GameObject* lamp = GameObject::Create("Lamp", ring->transform());
        GameObject::Create("Off", lamp->transform());
        GameObject::Create("On", lamp->transform());
    }
    GameObject* border = GameObject::Create("BorderWheel");
    // Kept inactive while the component is added, so that its ring of lamps is assigned before it
    // becomes active.
    border->SetActive(false);
    auto* lights = border->AddComponent<BlinkLightWheel>();
    lights->containLight = ring;
    border->SetActive(true);
    lights->CallStart();
    using L = std::vector<bool>;
    // Lamps go on one by one, pause, go off one by one, and pause again, eight steps in all; from
    // the ninth step the odd and even lamps take turns.
    const std::vector<L> steps = {
        {true, false, false},  {true, true, false},  {true, true, true},
        {true, true, true},  // on, then a pause
        {false, true, true},   {false, false, true}, {false, false, false},
        {false, false, false}, {true, false, true},  {false, true, false},
        {true, false, true},   {false, true, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        lights->BlinkStepLight();
        EXPECT_EQ(lights->Lit(), steps[i]) << "step " << i;
    }
    // Eleven odd steps in all, then lamp by lamp again.
    for (int i = 0; i < 18; ++i) lights->BlinkStepLight();
    EXPECT_EQ(lights->codeType(), 0);
}

}  // namespace
