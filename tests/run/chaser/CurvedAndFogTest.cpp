// The horizon's random sweeps and the height fog of the balloon and drone rides.
#include <gtest/gtest.h>

#include <memory>

#include "ChaserFixture.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/RenderSettings.h"
#include "run/scenery/ChangeHeightFog.h"
#include "run/chaser/CurvedController.h"

using namespace engine;

namespace {

// Checks two effects that work in steps of 1/50 s: the sweeping bend and bias of the horizon, and
// the fog distances that shrink as the hero rises in a flight. A horizon sweep takes one step to
// draw its rate and moves from the next step on, until it passes a bound. Both read the run state
// from Modules, which the base fixture restores around each test, and the fog writes to the global
// RenderSettings.
class CurvedFixture : public ChaserFixture {
  protected:
    void SetUp() override {
        ChaserFixture::SetUp();
        // Drawn rates are multiplied by this, so a drawn 0.02 becomes 0.01 a step.
        Modules::speedGame = 0.5f;
    }
    CurvedController* Make() {
        GameObject* go = GameObject::Create("CurvedWorld");
        curved = go->AddComponent<CurvedWorld>();
        auto* c = go->AddComponent<CurvedController>();
        // The same bounds of -1 and 1 for all four values, so a sweep has a known end.
        c->minXBend = c->minYBend = c->minXBias = c->minYBias = -1;
        c->maxXBend = c->maxYBend = c->maxXBias = c->maxYBias = 1;
        return c;
    }
    // One frame of exactly one physics step.
    static void Step() { Frames(1, 1.0 / 50); }
    CurvedWorld* curved = nullptr;
};

TEST_F(CurvedFixture, SweepsAtTheDrawnRateTimesTheRunSpeed) {
    CurvedController* c = Make();
    // Equal ends of a range take the chance out of the draw.
    c->speedXBend = {0.02f, 0.02f};
    c->speedYBend = {-0.04f, -0.04f};
    c->speedXBias = {0.1f, 0.1f};
    c->speedYBias = {0, 0};
    Step();  // draws the rates
    EXPECT_TRUE(c->mesRunXBend && c->mesRunYBend && c->mesRunXBias && c->mesRunYBias);
    EXPECT_FLOAT_EQ(c->valueXBend, 0.01f);
    // The drawing step itself must not move the horizon yet.
    EXPECT_FLOAT_EQ(curved->xBend, 0);
    for (int i = 0; i < 10; ++i) Step();
    // Ten steps of 0.02 x 0.5 give 0.1; likewise -0.04 gives -0.2 and a bias rate of 0.1 gives
    // 0.5.
    EXPECT_NEAR(curved->xBend, 0.1f, 1e-5);
    EXPECT_NEAR(curved->yBend, -0.2f, 1e-5);
    EXPECT_FLOAT_EQ(curved->xBias, 0.5f);
    EXPECT_FLOAT_EQ(curved->yBias, 0);
}

TEST_F(CurvedFixture, OnlyPassingABoundEndsTheSweep) {
    CurvedController* c = Make();
    c->speedXBend = {0, 0};
    curved->xBend = 1;  // exactly at the maximum
    Step();
    Step();
    EXPECT_TRUE(c->mesRunXBend);
    EXPECT_FLOAT_EQ(curved->xBend, 1);

    // 1 + 0.3 passes the maximum, so the value is put back to 1 and the sweep ends.
    c->valueXBend = 0.3f;
    Step();
    EXPECT_FLOAT_EQ(curved->xBend, 1) << "held at the bound";
    EXPECT_FALSE(c->mesRunXBend);

    c->speedYBend = {-1, -1};
    curved->yBend = -0.9f;
    // Clearing the flag makes the next step draw again, now from the range just set. The step
    // after that would reach -0.9 - 0.5 = -1.4 and is held at -1.
    c->mesRunYBend = false;
    Step();  // rate -0.5
    Step();
    EXPECT_FLOAT_EQ(curved->yBend, -1);
    EXPECT_FALSE(c->mesRunYBend);
}

TEST_F(CurvedFixture, StillOutsideThePlay) {
    CurvedController* c = Make();
    c->speedXBend = {0.2f, 0.2f};
    for (StatusGame s : {StatusGame::menu, StatusGame::over, StatusGame::flyScene}) {
        Modules::statusGame = s;
        Step();
        EXPECT_FALSE(c->mesRunXBend);
    }
    EXPECT_FLOAT_EQ(curved->xBend, 0);
}

TEST_F(CurvedFixture, EffectSwitchedOffKeepsTheObjectOff) {
    // Has to be set before Make, because the object is switched off as the controller is added,
    // without a frame having run.
    Modules::curvedWorld = 0;
    CurvedController* c = Make();
    EXPECT_FALSE(c->gameObject()->activeSelf());
    Modules::curvedWorld = 1;
    EXPECT_TRUE(Make()->gameObject()->activeSelf());
}

class FogFixture : public ChaserFixture {
  protected:
    void SetUp() override {
        ChaserFixture::SetUp();
        // These settings are global, so values from an earlier test would otherwise carry over.
        RenderSettings::Reset();
        fog = GameObject::Create("MainCamera")->AddComponent<ChangeHeightFog>();
        Modules::matBGChangeMap = std::make_shared<Material>();
        Modules::colorBGChangeMap = Color{0.2f, 0.4f, 0.6f, 1};
    }
    ChangeHeightFog* fog = nullptr;
};

TEST_F(FogFixture, ThinsWithTheHeroHeightDuringAFlight) {
    Modules::statusGame = StatusGame::flyScene;
    Modules::distanceFogTempleX = 10;
    // At 25 of 50 half the distance is left: (70 - 10) x 0.5 = 30 for the start and 130 x 0.5 = 65
    // for the end.
    PlaceHero({0, 25, 0});  // half the maximum height
    Frames(1, 1.0 / 50);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 30);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 65);
    EXPECT_FLOAT_EQ(Modules::matBGChangeMap->color.a, 0.5f);
    // The tint comes from colorBGChangeMap; only the alpha follows the height.
    EXPECT_FLOAT_EQ(Modules::matBGChangeMap->color.b, 0.6f);

    PlaceHero({0, 50, 0});  // at the top both distances reach their floors
    Frames(1, 1.0 / 50);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 0);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 30);
}

TEST_F(FogFixture, WorksOnlyInAFlightAndWhileSwitchedOn) {
    // A marker value: a flight at this height would overwrite it.
    RenderSettings::fogStartDistance = 1;
    PlaceHero({0, 25, 0});
    Frames(1, 1.0 / 50);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 1) << "play is no flight";
    Modules::statusGame = StatusGame::flyScene;
    fog->SetEnabled(false);
    Frames(1, 1.0 / 50);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 1);
}

TEST_F(FogFixture, ResetGoesBackToTheSceneDistances) {
    struct Case {
        float templeX, templeY;
        float start, end;
    };
    // The scene distances 70 and 130 less the temple offsets: 20 and 30 give 50 and 100. With 80
    // and 200 both would turn negative, so they stop at 0 and 30.
    for (const Case& c : {Case{0, 0, 70, 130}, Case{20, 30, 50, 100}, Case{80, 200, 0, 30}}) {
        Modules::distanceFogTempleX = c.templeX;
        Modules::distanceFogTempleY = c.templeY;
        fog->ResetValue(false);
        EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, c.start);
        EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, c.end);
    }
    // The alpha is cleared only when the argument is true and a flight is on; the three checks
    // below go through the combinations.
    Modules::matBGChangeMap->color.a = 0.7f;
    fog->ResetValue(true);
    EXPECT_FLOAT_EQ(Modules::matBGChangeMap->color.a, 0.7f) << "only in a flight";
    Modules::statusGame = StatusGame::flyScene;
    fog->ResetValue(false);
    EXPECT_FLOAT_EQ(Modules::matBGChangeMap->color.a, 0.7f);
    fog->ResetValue(true);
    EXPECT_FLOAT_EQ(Modules::matBGChangeMap->color.a, 0);
}

}  // namespace
