// A script that puts thousands of fingers on the main page at one moment: every one comes down
// and lifts (none is held down at the end), the page takes the tap that starts a run, and the
// run goes on: a swipe afterwards still moves the hero.
#include <gtest/gtest.h>

#include <string>

#include "support/Scenario.h"

TEST(ManyTapsScenarioTest, ThousandsOfTapsAtOneMomentStartTheRunAndItGoesOn) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    std::string script;
    const double at = scenario::kMenuReady + 0.5;
    for (int i = 0; i < 8000; ++i)
        script += std::to_string(at) + " tap " + std::to_string(20 + i % 440) + " 400\n";
    script += std::to_string(at + 2.5) + " swipe right\n";
    const auto r = scenario::Play(folder, script, static_cast<int>((at + 3.5) * 60));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_FALSE(r.dump.is_discarded());
    EXPECT_EQ(r.dump["scene"], "MainGame");
    EXPECT_EQ(r.dump["statusGameName"], "play");
    EXPECT_FALSE(r.dump["run"]["gameOverDone"].get<bool>());
    EXPECT_EQ(r.dump["input"]["fingersDown"], 0);
    EXPECT_EQ(r.dump["run"]["lane"], 1) << r.dump["run"].dump();
    EXPECT_NEAR(r.dump["run"]["x"].get<double>(), 5, 0.2);
}
