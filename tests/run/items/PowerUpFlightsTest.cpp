// Each flight and timed power-up on the real main scene: its pick-up, built as the pieces build
// it, starts it with its slot and worn model, and it ends on its own (a flight with the fall
// after its slot is gone).
#include <gtest/gtest.h>

#include "app/EngineSetup.h"
#include "content/boot/Scenes.h"
#include "content/run/Terrains.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "run/hero/HeroController.h"
#include "run/items/ModulesItems.h"
#include "run/items/PanelShowUseItem.h"
#include "run/page/PageMainGame.h"
#include "run/track/CreatePoolTerrains.h"
#include "run/track/PieceBuilder.h"
#include "run/track/PieceData.h"
#include "state/Modules.h"
#include "support/MainSceneTest.h"

using namespace engine;

namespace {

class PowerUpFlightsTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        if (HasFatalFailure()) return;
        StartRun();
        hero = Hero();
    }
    // The pick-up as a piece builds it, put where the hero's body meets it at the next step.
    void PickUp(const char* kind) {
        PieceItem item;
        item.typeItem = PieceData::ItemKind(kind);
        GameObject* go = PieceBuilder::BuildItem(item, nullptr);
        go->SetActive(true);
        go->transform()->SetPosition(hero->transform()->position() + Vector3{0, 1, 0});
        Step(2);
    }
    PanelShowUseItem* SlotOf(TypeItems kind) const {
        Transform* t = Modules::containMesItems->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* s = t->GetChild(i)->gameObject()->GetComponent<PanelShowUseItem>();
                s && s->codeItemNow == kind)
                return s;
        return nullptr;
    }
    GameObject* Worn(const char* name) const { return Modules::GetModelUseItem(hero->transform(), name); }
    // Steps until the condition holds (at most `seconds`), as the run goes on.
    template <class F>
    bool StepUntil(double seconds, F done) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }

    HeroController* hero = nullptr;
};

TEST_F(PowerUpFlightsTest, EachFlightStartsFromItsPickUpHoversWhileItsSlotShowsAndEnds) {
    struct Case {
        const char* kind;
        TypeItems slot;
        bool* flag;
        const char* model;
    };
    const Case cases[] = {{"jetpack", TypeItems::jetpack, &Modules::useRocket, "Rocket"},
                          {"hoverbike", TypeItems::hoverbike, &Modules::useCable, "Cable"},
                          {"jetball", TypeItems::jetball, &Modules::useJetBall, "JetBall"}};
    // The cable flight's pick-up only exists with hoverbike content switched on.
    Modules::allowHoverbike = true;
    for (const Case& c : cases) {
        PickUp(c.kind);
        ASSERT_TRUE(*c.flag) << c.kind;
        ASSERT_NE(SlotOf(c.slot), nullptr) << c.kind;
        EXPECT_NE(Worn(c.model), nullptr) << c.kind;
        Modules::distanceEnemy = 2;
        // Up to its flight height, where it stays while the slot counts.
        ASSERT_TRUE(StepUntil(4, [&] { return hero->transform()->position().y > 15; })) << c.kind;
        Step(120);
        EXPECT_GT(hero->transform()->position().y, 15) << c.kind;
        EXPECT_TRUE(*c.flag) << c.kind;
        // The slot runs out (at most 10 s and its closing), then the fall ends the flight.
        ASSERT_TRUE(StepUntil(11, [&] { return !*c.flag; })) << c.kind;
        EXPECT_EQ(SlotOf(c.slot), nullptr) << c.kind;
        Step(2);
        EXPECT_EQ(Worn(c.model), nullptr) << c.kind;
        ASSERT_TRUE(StepUntil(6, [&] { return hero->doneJumpHero && hero->transform()->position().y < 1; }))
            << c.kind << " never landed";
        ASSERT_EQ(Modules::statusGame, StatusGame::play) << c.kind;
    }
}

TEST_F(PowerUpFlightsTest, TheJetpackWornIsTheCatalogueJetpackInUse) {
    PickUp("jetpack");
    GameObject* rocket = Worn("Rocket");
    ASSERT_NE(rocket, nullptr);
    EXPECT_NE(rocket->transform()->parent()->gameObject()->name().find("BoneBack"), std::string::npos);
    ASSERT_NE(SlotOf(TypeItems::jetpack), nullptr);
}

TEST_F(PowerUpFlightsTest, TheTrampolineKeepsItsSpeedUntilItsFall) {
    const float before = Modules::speedGame;
    PickUp("trampoline");
    ASSERT_TRUE(Modules::useJumper);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    Step(30);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    ASSERT_TRUE(StepUntil(8, [] { return !Modules::useJumper; }));
    EXPECT_FLOAT_EQ(Modules::speedGame, before);
}

TEST_F(PowerUpFlightsTest, TimedPowerUpsShowTheirSlotAndModelAndEndOnTheirOwn) {
    Modules::timeUseMagnet = {1, 1};
    Modules::timeUsePower = {1, 1};
    PickUp("magnet");
    PickUp("sneaker");
    EXPECT_TRUE(Modules::useMagnet);
    EXPECT_TRUE(Modules::usePower);
    EXPECT_NE(Worn("Magnet"), nullptr);
    EXPECT_NE(Worn("ShoeLeft"), nullptr);
    EXPECT_NE(SlotOf(TypeItems::magnet), nullptr);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runMagnet);
    ASSERT_TRUE(StepUntil(3, [] { return !Modules::useMagnet && !Modules::usePower; }));
    Step(30);
    EXPECT_EQ(Worn("Magnet"), nullptr);
    EXPECT_EQ(Worn("ShoeRight"), nullptr);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
}

}  // namespace
