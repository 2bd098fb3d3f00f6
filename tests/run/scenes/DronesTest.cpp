// Drones and traps on the real main scene: the catch test's geometry, the scheduler's one drone
// at a time, a drone the run's end refuses, the game over freeing a held catch, and a trap pool
// that keeps serving after its traps have left for the track.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "run/scenes/CallFlyCam.h"
#include "run/scenes/FlyCamController.h"
#include "run/scenes/TrapController.h"
#include "support/MainSceneTest.h"

using namespace engine;

namespace {

class DronesTest : public MainSceneTest {
  protected:
    CallFlyCam* Calls() { return page->GetComponent<CallFlyCam>(); }
    static FlyCamController* Drone(size_t i) {
        return Modules::listFlyCam.at(i)->GetComponent<FlyCamController>();
    }
    static int Flying() {
        int n = 0;
        for (const auto& d : Modules::listFlyCam) n += d->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(DronesTest, AJumpCatchesADroneJustAheadInItsLaneAndMissesOneFurther) {
    StartRun();
    ASSERT_EQ(Modules::listFlyCam.size(), 3u) << "the scene's drones are published";
    FlyCamController* drone = Drone(0);
    drone->gameObject()->SetActive(true);
    Modules::flyCamNow = drone->gameObject();
    Modules::flyCamGoOut = true;
    HeroController* hero = Hero();
    const float y = hero->transform()->position().y;
    struct Case {
        float ahead, above;
        int lane;
        bool goOut;
        int result;
    };
    const Case cases[] = {
        {2.9f, 6, 0, true, 1}, {-2.9f, 6, 0, true, 1}, {4, 6, 0, true, 2},     {6, 6, 0, true, 0},
        {2.9f, 8, 0, true, 0}, {2.9f, 6, 1, true, 0},  {2.9f, 6, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        SCOPED_TRACE(c.above);
        drone->laneNow = hero->numberLaneNew + c.lane;
        Modules::flyCamGoOut = c.goOut;
        drone->transform()->SetPosition({0, y + c.above, c.ahead});
        EXPECT_EQ(hero->CheckCatchFlyCam(), c.result);
    }
    drone->gameObject()->SetActive(false);
    EXPECT_EQ(hero->CheckCatchFlyCam(), 0) << "no drone in the air, nothing to catch";
}

TEST_F(DronesTest, OneDroneFliesAtATimeAndNoneWhileTheRunIsOver) {
    StartRun();
    Calls()->CallFlyNow();
    EXPECT_EQ(Flying(), 1);
    Calls()->CallFlyNow();
    EXPECT_EQ(Flying(), 1) << "one drone at a time";
    Calls()->ResetFlyCam();
    EXPECT_EQ(Flying(), 0);

    // At the run's end a drone will not start; it must not stay switched on, or no drone would
    // ever be called again.
    Modules::statusGame = StatusGame::over;
    Calls()->CallFlyNow();
    EXPECT_EQ(Flying(), 0);
    Modules::statusGame = StatusGame::play;
    Calls()->CallFlyNow();
    EXPECT_EQ(Flying(), 1);
}

TEST_F(DronesTest, TheRunsEndFreesADroneHeldByACatch) {
    StartRun();
    Calls()->CallFlyNow();
    GameObject* drone = Modules::flyCamNow.get();
    ASSERT_TRUE(drone);
    Step(60);                     // in over the track
    Modules::flyCamCatch = true;  // a catch under way holds the drone still
    const float z = drone->transform()->position().z;
    Step(10);
    EXPECT_EQ(drone->transform()->position().z, z);
    Modules::statusGame = StatusGame::over;
    Step(10);
    EXPECT_FALSE(Modules::flyCamCatch);
    EXPECT_EQ(drone->GetComponent<FlyCamController>()->stateFlyCam, StateFlyCam::goOut);
    EXPECT_LT(drone->transform()->position().z, z) << "it flies out";
}

TEST_F(DronesTest, TrapsThatLeftForTheTrackAreDroppedAgainOnceThePieceHasThem) {
    StartRun();
    FlyCamController* drone = Drone(0);
    drone->gameObject()->SetActive(true);
    drone->percentDropTrap = 100;
    const size_t traps = Modules::listTrap.size();
    ASSERT_GT(traps, 0u);
    // Each trap lands on a piece (a parent other than the pool) and is later hidden there.
    GameObject* elsewhere = GameObject::Create("Piece");
    for (size_t i = 0; i < traps + 2; ++i) {
        drone->transform()->SetPosition({0, 8, 20});
        drone->HandleDropTrap();
        int out = 0;
        for (const auto& t : Modules::listTrap)
            if (t->activeSelf()) {
                ++out;
                t->transform()->SetParent(elsewhere->transform(), true);
                t->SetActive(false);
            }
        EXPECT_EQ(out, 1) << "drop " << i;
    }
}

}  // namespace
