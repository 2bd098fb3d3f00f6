// A fresh process for the services' tests: the engine's fresh world and memory store, the
// state holder at its initial values, no video service, no notifications, and a local clock
// that the test moves (`now`).
#pragma once

#include "engine/platform/Notifications.h"
#include "engine/platform/RewardedVideos.h"
#include "engine/time/Clock.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

class ServicesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        engine::RewardedVideos::Reset();
        engine::Notifications::Reset();
        engine::Clock::SetUtcOffsetForTests(3600);
        engine::Clock::SetSource([this] { return now; });
    }
    void TearDown() override {
        engine::RewardedVideos::Reset();
        engine::Notifications::Reset();
        engine::Clock::ResetSource();
        engine::Clock::SetUtcOffsetForTests(std::nullopt);
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }
    // Frames as the program runs them: the video service's pump, then the world.
    static void Play(double seconds, double dt = 1.0 / 60) {
        for (double t = 0; t < seconds; t += dt) {
            engine::RewardedVideos::Pump();
            engine::World::Get().Step(dt);
        }
        engine::RewardedVideos::Pump();
    }

    engine::DateTime now{2024, 3, 5, 10, 0, 0};  // a Tuesday
};
