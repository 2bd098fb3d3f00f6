// The bonus road's entry and the way down from the bonus road and the temple, on the content
// hero standing on a flat ground: the hero hidden and shown again exactly as it was, the way
// down's clip, camera and backdrop, and the normal run it ends in.
#include <gtest/gtest.h>

#include "content/run/BonusScenes.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "run/hero/HeroFixture.h"
#include "run/items/ModulesItems.h"
#include "run/scenes/BonusBackdrop.h"
#include "run/scenes/BonusRoadRun.h"
#include "run/scenes/TempleRun.h"

namespace {

using namespace engine;

class WayDownTest : public HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        SpawnHero();
        Modules::mainCharacter = hero->gameObject();
        road = hero->GetComponent<BonusRoadRun>();
        temple = hero->GetComponent<TempleRun>();
        ASSERT_TRUE(road && temple);
    }
    // The shipped backdrop, on a canvas of its own.
    void Backdrop() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Modules::panelBGEffectBonus = BonusScenes::BuildBackdrop(canvas->transform());
    }
    std::string BackdropState() const {
        GameObject* go = Modules::panelBGEffectBonus.get();
        if (!go || !go->activeSelf()) return "hidden";
        return go->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }

    BonusRoadRun* road = nullptr;
    TempleRun* temple = nullptr;
};

TEST_F(WayDownTest, WithoutABackdropTheWayDownEndsAtOnceInTheNormalRun) {
    Modules::useBonus = true;
    Modules::runAffterDownBonus = false;
    Modules::speedAddMoreUse = 0.5f;
    Modules::SetAllowHoverbike(false);
    // A crash on the road: the backward fall, the camera held, no game over.
    road->SetDownBonusRoad(1, 0, true);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieBack);
    EXPECT_TRUE(hero->overBonusRoad);
    // A second request while this one runs changes nothing.
    road->SetDownBonusRoad(2, 0, false);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieBack);

    Frames(8);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_FALSE(hero->overBonusRoad);
    EXPECT_TRUE(Modules::runAffterDownBonus);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_GE(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_TRUE(hero->checkFalling);
    const Vector3 p = hero->transform()->position();
    EXPECT_EQ(p.x, 0);
    EXPECT_GT(p.y, 15) << "dropped in from above the middle lane";
    EXPECT_LE(p.y, hero->jumpCableHeight);
}

TEST_F(WayDownTest, TheWayDownWaitsForTheBackdropToCoverTheView) {
    Backdrop();
    Modules::useTemple = true;
    Modules::speedTempleRunBefore = 0.9f;
    Modules::speedGame = Modules::speedTempleRun;
    // The chest's call: the idle pose on the halted track, the backdrop shown but not coming in.
    temple->SetDownTempleRun(2, 4.0f, false);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::idleMenu);
    EXPECT_EQ(BackdropState(), std::string(BonusBackdrop::kIdle));
    Frames(60 * 3);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(Modules::useTemple);
    // At 4 s it comes in; half a second later it covers the view and the run goes on.
    Frames(60 + 12);
    EXPECT_EQ(BackdropState(), std::string(BonusBackdrop::kOpen));
    EXPECT_TRUE(Modules::useTemple);
    Frames(30);
    EXPECT_FALSE(Modules::useTemple);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f) << "the base speed from before the temple";
    EXPECT_EQ(BackdropState(), std::string(BonusBackdrop::kClose));
    Frames(40);
    EXPECT_EQ(BackdropState(), "hidden");
}

TEST_F(WayDownTest, ABackdropHiddenOrClosingWhileAWayDownWaitsComesInAgain) {
    Backdrop();
    Modules::useBonus = true;
    road->SetDownBonusRoad(1, 0, true);
    Frames(3);
    ASSERT_EQ(BackdropState(), std::string(BonusBackdrop::kOpen));
    // Closed by a switch that ended just now, then hidden: the wait still ends.
    BonusBackdrop::Trigger("TriClose");
    Frames(2);
    Modules::panelBGEffectBonus->SetActive(false);
    Frames(60);
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(WayDownTest, AWayDownLeftForTheMenuRebuildsNothing) {
    Backdrop();
    Modules::useBonus = true;
    road->SetDownBonusRoad(0, 0, true);
    Frames(3);
    // Home from the pause box meanwhile: the run is reset.
    Modules::ResetGame();
    Frames(120);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FALSE(road->IsInvoking());
}

TEST_F(WayDownTest, TheEntryHidesTheHeroAndShowsExactlyWhatWasShown) {
    // The stun stars are off and stay off; a hidden bag stays hidden.
    ASSERT_TRUE(hero->effectStunned);
    hero->effectStunned->SetActive(false);
    GameObject* bag = GameObject::Create("Bag", hero->transform());
    bag->SetActive(false);
    int shown = 0;
    for (Transform* c : hero->transform()->children()) shown += c->gameObject()->activeSelf() ? 1 : 0;

    Modules::useBonus = true;
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::startBonusRoad = false;
    // No backdrop: the view counts as covered, and with no track the road turns round at once.
    EXPECT_TRUE(road->EntryStep());
    EXPECT_TRUE(hero->hideMeshBonus);
    for (Transform* c : hero->transform()->children()) EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_EQ(hero->transform()->position().y, hero->jumpBonusHeight);
    EXPECT_EQ(hero->transform()->position().x, 0);

    EXPECT_FALSE(road->EntryStep());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(hero->hideMeshBonus);
    int after = 0;
    for (Transform* c : hero->transform()->children()) after += c->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(after, shown);
    EXPECT_FALSE(hero->effectStunned->activeSelf());
    EXPECT_FALSE(bag->activeSelf());
}

TEST_F(WayDownTest, AFallOrACrashInTheTempleTakesItsWayDown) {
    Modules::useTemple = true;
    ground->SetActive(false);
    int frames = 0;
    while (Modules::statusGame == StatusGame::play && frames++ < 240) Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_LT(hero->transform()->position().y, -5);
    Frames(8);
    EXPECT_FALSE(Modules::useTemple);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);

    // A crash in the temple: the backward fall, and again no game over.
    ground->SetActive(true);
    Modules::useTemple = true;
    hero->ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieBack);
}

}  // namespace
