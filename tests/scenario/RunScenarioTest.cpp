// A run as a returning player gets it: the tap on the main page starts it, the score counts at
// the run's speed, and the run's display shows the score, the coins and the multiplier.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "state/Modules.h"
#include "support/Scenario.h"

namespace {

constexpr int kFps = 60;
// The tap lands once the menu takes input; the camera's way into the run and the intro follow.
const std::string kStartRun = "9.2 tap 240 400\n";

// The label whose path ends with `name` among the labels on the screen, or null.
const nlohmann::json* LabelNamed(const nlohmann::json& dump, const std::string& name) {
    if (!dump.contains("ui")) return nullptr;
    for (const auto& label : dump["ui"]["labels"]) {
        const std::string path = label["path"];
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
            return &label;
    }
    return nullptr;
}

// A returning player past the guide, so the run is the plain one.
scenario::Result PlayUntil(double seconds) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    scenario::Seed(folder, [] {
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
    });
    return scenario::Play(folder, kStartRun, static_cast<int>(seconds * kFps));
}

TEST(RunScenarioTest, TheScoreCountsAtTheRunsSpeedAndTheDisplayShowsItWithTheCoinsAndMultiplier) {
    // Two plays of the same run, half a second apart, just after the intro hands over to play
    // (before the first obstacle can be met).
    const scenario::Result early = PlayUntil(11.4);
    const scenario::Result later = PlayUntil(11.9);
    ASSERT_EQ(early.exitCode, 0) << early.errors;
    ASSERT_EQ(later.exitCode, 0) << later.errors;
    ASSERT_EQ(early.dump["statusGameName"], "play");
    ASSERT_EQ(later.dump["statusGameName"], "play") << "the run should still be on half a second later";
    const auto& run = early.dump["run"];
    const double speed = run["speedGameNow"];
    const double first = run["scorePlayer"], second = later.dump["run"]["scorePlayer"];
    EXPECT_GT(first, 0);
    // The world runs 40 units a second per unit of run speed, worth 2 points a unit at x1.
    const double perSecond = (second - first) * 2;
    EXPECT_NEAR(perSecond, 80 * speed * static_cast<double>(run["xPointPlayer"]), 8 * speed);
    EXPECT_GT(perSecond, 40) << "the score counts visibly";

    const nlohmann::json* score = LabelNamed(later.dump, "TextScorePlay");
    const nlohmann::json* coins = LabelNamed(later.dump, "TextCoinPlay");
    const nlohmann::json* multiplier = LabelNamed(later.dump, "TextXPointPlay");
    ASSERT_TRUE(score && coins && multiplier);
    const double shown = std::stod(std::string((*score)["text"]));
    EXPECT_NEAR(shown, second, 1.0);
    EXPECT_EQ((*coins)["text"], std::to_string(static_cast<int>(later.dump["run"]["coinPlayer"])));
    EXPECT_EQ((*multiplier)["text"], "x1");
    // The menu's line is gone; with no weekly top known (0) the run is past it at once, so the
    // leader's distance gives way.
    EXPECT_FALSE(LabelNamed(later.dump, "TextTapToPlay"));
    EXPECT_FALSE(LabelNamed(later.dump, "TextWorldScore"));
}

}  // namespace
