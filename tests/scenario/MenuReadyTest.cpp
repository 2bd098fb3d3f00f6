// A returning player's start reaches the main page in the menu state by the time the
// scenario scripts begin to play.
#include <gtest/gtest.h>

#include "support/Scenario.h"

TEST(MenuReadyTest, ReturningPlayerReachesTheMainPageBeforeScriptsPlay) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const auto r = scenario::Play(folder, "# nothing\n", static_cast<int>(scenario::kMenuReady * 60));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_FALSE(r.dump.is_discarded());
    EXPECT_EQ(r.dump["scene"], "MainGame");
    EXPECT_EQ(r.dump["statusGameName"], "menu");
}
