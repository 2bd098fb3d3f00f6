// The parcel delivery's rounds on the real main scene: the courier is never the hero played (a
// trial hero included) and none at all hands the bag over at once, a courier that turns back
// takes the countdown with it, and the countdown's label.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "run/scenes/BagController.h"
#include "run/scenes/HeroGiveBag.h"
#include "support/MainSceneTest.h"

using namespace engine;

namespace {

class BagTest : public MainSceneTest {
  protected:
    BagController* Bag() { return page->bagController->GetComponent<BagController>(); }
    static bool Shown(const Ref<Label>& label) {
        return label->transform()->parent()->gameObject()->activeSelf();
    }
    // Runs the round to its hand-over.
    void ToHandOver(BagController* bag, float cooldown = 0.1f) {
        bag->timeTake = 0.1f;
        bag->SetCooldown(cooldown, 30);
        // Most of the cool-down gone by already.
        bag->runCool = cooldown / Modules::speedGameNow - 0.05f;
        for (int i = 0; i < 2000 && bag->stateBag != StateBag::runPlay; ++i) Step(1);
        ASSERT_EQ(bag->stateBag, StateBag::runPlay);
    }
};

TEST_F(BagTest, TheCourierIsAnotherHeroThanTheOnePlayedAndWithoutOneTheBagComesAtOnce) {
    StartRun();
    BagController* bag = Bag();
    ASSERT_GE(bag->listHeroGiveBag.size(), 2u) << "a courier for each hero";
    const std::string played = Hero()->idHero;
    for (int i = 0; i < 40; ++i) {
        GameObject* courier = bag->DrawCourier();
        ASSERT_TRUE(courier);
        EXPECT_NE(courier->GetComponent<HeroGiveBag>()->idHero, played);
    }
    // Every courier is the hero played: nobody to bring the bag, and it is simply there.
    for (const auto& c : bag->listHeroGiveBag) c->GetComponent<HeroGiveBag>()->idHero = played;
    EXPECT_EQ(bag->DrawCourier(), nullptr);
    ToHandOver(bag);
    EXPECT_TRUE(Hero()->useBag);
}

TEST_F(BagTest, ATrialHeroIsNotItsOwnCourier) {
    const std::string trial = Modules::listHeroUse.back()->GetComponent<HeroController>()->idHero;
    ASSERT_NE(trial, Modules::codeHeroUse);
    Modules::codeHeroTrying = trial;
    page->ResetGame();
    StartRun();
    ASSERT_EQ(Hero()->idHero, trial);
    for (int i = 0; i < 40; ++i) EXPECT_NE(Bag()->DrawCourier()->GetComponent<HeroGiveBag>()->idHero, trial);
}

TEST_F(BagTest, ACourierThatTurnsBackTakesTheCountdownAndWaitsSevenSeconds) {
    StartRun();
    BagController* bag = Bag();
    ToHandOver(bag, 10);
    EXPECT_TRUE(Shown(bag->textLeftKm)) << "the countdown shows while the courier comes";
    const float limit = bag->runCool;
    // A jetpack before the courier reaches the hero: it turns back.
    Modules::useRocket = true;
    Step(2);
    EXPECT_EQ(bag->stateBag, StateBag::cooldown);
    EXPECT_FALSE(Shown(bag->textLeftKm));
    EXPECT_NEAR(limit - bag->runCool, 7, 0.05f);
    EXPECT_FALSE(Hero()->useBag);
}

TEST_F(BagTest, TheCountdownShowsOneDecimalUpTo99AndNoneAbove) {
    StartRun();
    BagController* bag = Bag();
    ToHandOver(bag);
    struct Case {
        float left;
        const char* shown;
    };
    for (Case c : {Case{123.4f, "123 Km"}, Case{45.67f, "45.7 Km"}}) {
        // left = ((timePlayNow + timeEnd) / speed - runKm) / 10, counted on the next frame.
        bag->stateBag = StateBag::runPlay;
        bag->runPlay = 0;
        bag->runKm = 0;
        bag->timePlayNow = (c.left * 10 + 1.0f / 60) * Modules::speedGameNow - bag->timeEnd;
        Step(1);
        EXPECT_EQ(bag->textLeftKm->text, c.shown);
    }
}

}  // namespace
