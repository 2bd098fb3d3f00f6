// The boxes of a run as a player meets them: the power-up slots of a board ride are no boxes.
#include <gtest/gtest.h>

#include <string>

#include "state/Modules.h"
#include "support/Scenario.h"

namespace {

using nlohmann::json;

constexpr int kFps = 60;

// A returning player past the guide, whose first-decline bonus is paid, with `boards` hoverboards.
void Player(const scenario::Folder& folder, int boards) {
    scenario::ReturningPlayer(folder);
    scenario::Seed(folder, [&] {
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
        Modules::bonusFirst = 1;
        Modules::SaveBonusWinFirst();
        Modules::totalSkis = boards;
        Modules::SaveSkis();
    });
}

// Tap to play, then a double tap once the run is under way.
const std::string kDoubleTapInRun =
    "9.5 tap 240 400\n"
    "12.0 tap 240 400\n"
    "12.15 tap 240 400\n";

TEST(RunBoxesScenario, ABoardRideShowsItsSlotAndNoBox) {
    scenario::Folder folder;
    Player(folder, 3);
    const scenario::Result r = scenario::Play(folder, kDoubleTapInRun, 13 * kFps);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.dump.contains("powerUps")) << r.dump.dump();
    bool riding = false;
    for (const json& slot : r.dump["powerUps"]) riding = riding || slot["kind"] == "hoverboard";
    EXPECT_TRUE(riding) << r.dump["powerUps"].dump();
    EXPECT_TRUE(r.dump["boxes"]["open"].empty()) << r.dump["boxes"].dump();
}

}  // namespace
