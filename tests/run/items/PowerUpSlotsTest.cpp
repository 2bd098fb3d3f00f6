// The HUD slots of the timed power-ups: numbering and columns, the drop of the slots above a
// closed one, the counting rules, the drawn durations and the ends run at time-up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "run/hero/HeroFixture.h"
#include "run/items/ModulesItems.h"
#include "run/items/MoveSlotToRow.h"
#include "run/items/PanelShowUseItem.h"

using namespace engine;

namespace {

// Builds a small HUD out of plain objects and checks how the slots in it are numbered, placed,
// counted down and closed. The fixture hangs a slot container, a buy-button container, two slot
// templates and a spawned hero on the static Modules fields, so this wiring has to stand before a
// test asks for a slot. Slots are then made through Modules::SetPanelShowItem, found again as
// children of the container and moved on by Frames. The effects they end are read back as flags on
// Modules, and several tests write those flags and the game state by hand to choose the situation.
GameObject* SlotTemplate(const char* name) {
    GameObject* slot = GameObject::Create(name, World::Get().TemplateRoot());
    slot->AddComponent<RectTransform>();
    GameObject::Create("Icon", slot->transform())->AddComponent<Image>();
    GameObject::Create("RunTime", slot->transform())->AddComponent<Image>();
    GameObject::Create("Number", slot->transform())->AddComponent<Label>();
    return slot;
}

class PowerUpSlotsTest : public HeroTest {
  protected:
    // The base SetUp runs first, then containers and templates go into Modules before any slot is
    // requested, and the hero that SpawnHero leaves in the fixture becomes the main character.
    void SetUp() override {
        HeroTest::SetUp();
        items = GameObject::Create("ContainMesItems");
        items->AddComponent<RectTransform>();
        buttons = GameObject::Create("ContainButtonBuy");
        Modules::containMesItems = items;
        Modules::containButtonBuy = buttons;
        Modules::panelShowEatItemsLeft = SlotTemplate("Left");
        Modules::panelShowEatItemsRight = SlotTemplate("Right");
        SpawnHero();
        Modules::mainCharacter = hero->gameObject();
    }

    // Reads the container afresh on every call and skips children without a slot component. The
    // pointers are raw, so fetch them again after frames in which a slot may have closed.
    std::vector<PanelShowUseItem*> Slots() const {
        std::vector<PanelShowUseItem*> out;
        Transform* t = items->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* s = t->GetChild(i)->gameObject()->GetComponent<PanelShowUseItem>()) out.push_back(s);
        return out;
    }
    // Gives the first slot of that kind, or null. A slot that is still closing can be found here,
    // so a null result means its object has left the container.
    PanelShowUseItem* SlotOf(TypeItems kind) const {
        for (auto* s : Slots())
            if (s->codeItemNow == kind) return s;
        return nullptr;
    }

    GameObject* items = nullptr;
    GameObject* buttons = nullptr;
};

TEST_F(PowerUpSlotsTest, SlotsTakeTheFirstFreeNumberOrOnlyOddOnesBesideBuyButtons) {
    struct Case {
        bool buy;
        std::vector<int> numbers;
    };
    for (const Case& c : {Case{false, {0, 1, 2, 3}}, Case{true, {1, 3, 5, 7}}}) {
        // The frame after Destroy lets the old slots leave the container; otherwise their numbers
        // could still count as taken in the second case.
        for (auto* s : Slots()) Destroy(s->gameObject());
        Frames(1);
        // One child in the button container is enough to reserve the even numbers. It is not
        // removed afterwards, so the case with buttons has to come last.
        if (c.buy) GameObject::Create("HeadStartButton", buttons->transform());
        int i = 0;
        for (TypeItems kind :
             {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::doubleCoin}) {
            Modules::SetPanelShowItem(kind, nullptr);
            PanelShowUseItem* slot = SlotOf(kind);
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->numberSlot, c.numbers[static_cast<size_t>(i)])
                << "buy " << c.buy << " slot " << i;
            const Vector3 p = slot->transform()->localPosition;
            // Parity picks the column and whole division picks the row: number 5 is odd, so x is
            // 250, and 5 / 2 = 2 rows of 90 put y at 180.
            EXPECT_FLOAT_EQ(p.x, slot->numberSlot % 2 == 0 ? -490.0f : 250.0f);
            EXPECT_FLOAT_EQ(p.y, static_cast<float>(slot->numberSlot / 2) * 90.0f);
            ++i;
        }
    }
}

// A column is the set of numbers with the same parity. Closing 0 moves 2 down to 0, while 1 and 3
// stay in the other column.
TEST_F(PowerUpSlotsTest, ClosingALowerSlotDropsTheOnesAboveInItsColumnOnly) {
    for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::doubleCoin})
        Modules::SetPanelShowItem(kind, nullptr);  // 0, 1, 2, 3
    Frames(2);
    // Set by hand so that the last check can tell a plain cut from an end that also switches the
    // effect off.
    Modules::usePower = true;
    SlotOf(TypeItems::sneaker)->RemovePanel(false);
    Frames(40);  // the cut, then 0.3 s of closing
    EXPECT_EQ(SlotOf(TypeItems::sneaker), nullptr);
    EXPECT_EQ(SlotOf(TypeItems::xpoint)->numberSlot, 0);
    EXPECT_EQ(SlotOf(TypeItems::magnet)->numberSlot, 1);
    EXPECT_EQ(SlotOf(TypeItems::doubleCoin)->numberSlot, 3);
    // The dropped slot has settled on row 0; a new slot takes the freed number 2.
    EXPECT_FLOAT_EQ(SlotOf(TypeItems::xpoint)->transform()->localPosition.y, 0.0f);
    // After the drop 0, 1 and 3 are taken, so the first free number is 2.
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);
    EXPECT_EQ(SlotOf(TypeItems::hoverboard)->numberSlot, 2);
    // A cut with false closes the slot and leaves the sneakers on.
    EXPECT_TRUE(Modules::usePower);
}

TEST_F(PowerUpSlotsTest, ASecondPickUpKeepsOneSlotAndDrawsAFreshDuration) {
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    Frames(120);
    PanelShowUseItem* slot = SlotOf(TypeItems::magnet);
    // The count must have moved first, or the zero expected after the second pick-up would prove
    // nothing.
    ASSERT_GT(slot->RunTimeCool(), 0);
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    EXPECT_EQ(Slots().size(), 1u);
    EXPECT_EQ(slot->RunTimeCool(), 0);
    // The length is drawn at random, so the check is on its bounds: 5 to 10 seconds at 50 steps
    // each, that is 250 to 500 with both ends allowed.
    EXPECT_GE(slot->TotalTime(), 5 * 50);
    EXPECT_LE(slot->TotalTime(), 10 * 50);
}

// The kind decides first: the three flight kinds count whatever the state. The other kinds need
// both the play state and no flight, which is why the sneaker stops counting in play once the
// rocket flag is up.
TEST_F(PowerUpSlotsTest, FlightsCountInEveryStateOthersOnlyInPlayOutsideAFlight) {
    struct Case {
        TypeItems kind;
        StatusGame status;
        bool flying;
        bool counts;
    };
    const Case cases[] = {
        {TypeItems::jetpack, StatusGame::play, true, true},
        {TypeItems::hoverbike, StatusGame::bonusEffect, false, true},
        {TypeItems::jetball, StatusGame::flyScene, true, true},
        {TypeItems::sneaker, StatusGame::play, false, true},
        {TypeItems::sneaker, StatusGame::play, true, false},
        {TypeItems::magnet, StatusGame::bonusEffect, false, false},
        {TypeItems::hoverboard, StatusGame::flyScene, false, false},
        {TypeItems::doubleCoin, StatusGame::start, false, false},
    };
    for (const Case& c : cases) {
        Modules::statusGame = c.status;
        Modules::useRocket = c.flying;
        EXPECT_EQ(PanelShowUseItem::CountsNow(c.kind), c.counts)
            << static_cast<int>(c.kind) << " in state " << static_cast<int>(c.status);
    }
    // Both fields are static and still hold the last case's values here, so they go back to a
    // normal run.
    Modules::useRocket = false;
    Modules::statusGame = StatusGame::play;
}

// Covers a flight and a timed power-up together, since a flight counts in states where the other
// stands still; a time scale of zero has to hold both.
TEST_F(PowerUpSlotsTest, TimeScaleZeroStopsEverySlot) {
    Modules::SetPanelShowItem(TypeItems::jetpack, nullptr);
    Modules::SetPanelShowItem(TypeItems::sneaker, nullptr);
    Frames(30);
    const int jet = SlotOf(TypeItems::jetpack)->RunTimeCool(),
              shoe = SlotOf(TypeItems::sneaker)->RunTimeCool();
    Time::SetTimeScale(0);
    Frames(300);
    EXPECT_EQ(SlotOf(TypeItems::jetpack)->RunTimeCool(), jet);
    EXPECT_EQ(SlotOf(TypeItems::sneaker)->RunTimeCool(), shoe);
    // The time scale is global to the engine, so it returns to 1, which also lets the test see the
    // count resume from where it stopped.
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_GT(SlotOf(TypeItems::jetpack)->RunTimeCool(), jet);
}

// A half goes to the even neighbour, so 22.5 gives 22 but 23.5 gives 24. Rounding halves up would
// fail on 22.5 and 24.5. The whole seconds then become steps at 50 a second: 22 * 50 = 1100.
TEST_F(PowerUpSlotsTest, DrawnDurationsRoundHalvesToEvenThenCountWholeSteps) {
    const std::pair<float, int> seconds[] = {{22.5f, 22}, {23.5f, 24}, {22.4f, 22}, {24.5f, 24}, {25.6f, 26}};
    for (auto [drawn, whole] : seconds) EXPECT_EQ(PanelShowUseItem::WholeSeconds(drawn), whole) << drawn;
    EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 150);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(22), 1100);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(0), 0);
}

// At the same level 10 the jetpack's range lies 15 seconds below the magnet's at both ends, and
// both are five seconds wide. The double coin has no level set here.
TEST_F(PowerUpSlotsTest, UpgradeLevelsLengthenTheRangeFlightsByHalfAStep) {
    Modules::levelUpgradeMagnet = 10;
    Modules::levelUpgradeRocket = 10;
    Modules::levelUpgradeSkis = 2;
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet), (Vector2{35, 40}));
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::jetpack), (Vector2{20, 25}));
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::hoverboard), (Vector2{28, 32}));
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::doubleCoin), (Vector2{10, 15}));
}

// Two ways for a slot to go: RemovePanel(true) also ends the effect, so the sneaker flag drops,
// while the over state takes the remaining slot away and leaves the magnet flag as it was.
TEST_F(PowerUpSlotsTest, TimeUpEndsTheEffectAndTheRunsEndRemovesSlotsWithoutEnds) {
    Modules::usePower = true;
    Modules::useMagnet = true;
    Modules::SetPanelShowItem(TypeItems::sneaker, nullptr);
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    Frames(1);
    SlotOf(TypeItems::sneaker)->RemovePanel(true);
    Frames(2);
    EXPECT_FALSE(Modules::usePower);
    Modules::statusGame = StatusGame::over;
    Frames(2);
    EXPECT_TRUE(Slots().empty());
    EXPECT_TRUE(Modules::useMagnet);
}

TEST_F(PowerUpSlotsTest, TheMultiplierBoostsEndKeepsTheSecretBoxBonus) {
    Modules::useXPoint = true;
    Modules::countScoreUse = 2;
    Modules::xPointSecretBox = 29;
    // The total is 62, of which the last 31 is the boost's share. Taking that off leaves 2 + 29 =
    // 31, so the secret box part survives.
    Modules::xPointPlayer = 2 + 29 + 31;
    hero->RemoveXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, 31);
    EXPECT_FALSE(Modules::useXPoint);
}

TEST_F(PowerUpSlotsTest, ABoardsTimeRunningOutMidJumpEndsTheRideOnlyAfterTheLanding) {
    Modules::useSkis = true;
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);
    Frames(1);
    // Puts the hero in the air before time runs out. The slot then stays in its last-time state
    // and the ride goes on until doneJumpHero is true again.
    hero->doneJumpHero = false;
    SlotOf(TypeItems::hoverboard)->RemovePanel(true);
    Frames(10);
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_TRUE(SlotOf(TypeItems::hoverboard)->LastTime());
    hero->doneJumpHero = true;
    Frames(2);
    EXPECT_FALSE(Modules::useSkis);
}

}  // namespace
