// The boxes a run leaves behind, as a player meets them: a double tap with no hoverboards in
// stock rides nothing and opens the hoverboard buy box, its Cancel closes it again, and the run's
// end leaves no box open, so the back key on the menu opens the settings again.
#include <gtest/gtest.h>

#include <string>

#include "state/Modules.h"
#include "support/Scenario.h"

namespace {

using nlohmann::json;

constexpr int kFps = 60;

// A returning player past the guide, whose first-decline bonus is paid, with `boards` hoverboards.
void Player(const scenario::Folder& folder, int boards) {
    // With a best no run here beats: no new-best page waits for a tap after the run.
    scenario::PlayerWith(folder, {.bonusFirst = 1, .boards = boards, .bestScore = 1000000});
}

// Tap to play, then a double tap once the run is under way.
const std::string kDoubleTapInRun =
    "9.5 tap 240 400\n"
    "12.0 tap 240 400\n"
    "12.15 tap 240 400\n";

TEST(RunBoxesScenario, DoubleTapWithNoBoardsOpensTheBuyBoxAndTheMenuTakesTheBackKeyAfterTheRun) {
    struct Case {
        const char* what;
        std::string extra;
        double endAt;
        const char* openAtEnd;  // the one box open at the end, or none
    };
    // Cancel counts down three seconds before the run goes on.
    const Case cases[] = {
        {"just after the double tap", "", 13.0, "mesBuyHoverMore"},
        {"on the menu after the game over", "12.6 press ButtonCancel\n" + scenario::LeaveTheResults(20, 47.5) + "48.0 key Escape\n", 50.0, "mesSetting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scenario::Folder folder;
        Player(folder, 0);
        const scenario::Result r =
            scenario::Play(folder, kDoubleTapInRun + c.extra, static_cast<int>(c.endAt * kFps));
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        const json& open = r.dump["boxes"]["open"];
        EXPECT_EQ(open, json::array({c.openAtEnd})) << open.dump();
        EXPECT_EQ(r.dump["statusGameName"], c.extra.empty() ? "play" : "menu");
        // No board to ride: the stock stays empty and no board slot shows.
        EXPECT_EQ(r.dump["totals"]["skis"], 0);
        EXPECT_EQ(r.dump["run"]["useSkis"], false);
        for (const json& slot : r.dump.value("powerUps", json::array()))
            EXPECT_NE(slot["kind"], "hoverboard") << r.dump["powerUps"].dump();
    }
}

}  // namespace
