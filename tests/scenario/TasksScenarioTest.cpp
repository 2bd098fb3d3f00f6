// The task pages in the game as shipped: a task of the current page finished in a run shows its
// toast, the full page pays its scratch card and turns; the task box opens from the menu, shows
// the page's tasks, skips one for 5,000 coins, and the back key leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/Scenario.h"
#include "tasks/TaskData.h"

namespace {

using nlohmann::json;

constexpr int kFps = 60;

void PlayerOnPage(const scenario::Folder& folder, int page, std::array<int, 10> flags, int coins = 0) {
    scenario::PlayerWith(folder, {.bonusFirst = 1, .coins = coins});
    scenario::Seed(folder, [&] {
        TaskData::pageTask = page;
        TaskData::listTask = flags;
        TaskData::SaveTaskData();
    });
}

bool Open(const json& dump, const std::string& box) {
    const json& open = dump["boxes"]["open"];
    return std::find(open.begin(), open.end(), box) != open.end();
}

}  // namespace

TEST(TasksScenarioTest, ATaskFinishedInARunShowsItsToastAndTheFullPagePaysItsCard) {
    scenario::Folder folder;
    // Page 3 with only "Use 4 Score Boosters" (task 39) open, and four boosters in stock.
    PlayerOnPage(folder, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
    scenario::Seed(folder, [] {
        Modules::totalScoreBooster = 4;
        Modules::SaveScoreBooster();
    });
    const std::string script =
        "9.0 tap 240 400\n12.0 press ClickButton\n12.4 press ClickButton\n12.8 press ClickButton\n"
        "13.2 press ClickButton\n";
    const auto r = scenario::Play(folder, script, static_cast<int>(14.0 * kFps));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const json& tasks = r.dump["tasks"];
    EXPECT_EQ(tasks["pageTask"], 4) << tasks.dump() << r.dump["statusGameName"];
    EXPECT_EQ(tasks["tasks"][0]["id"], 40);
    EXPECT_EQ(tasks["scratchCards"], 1);
    EXPECT_EQ(tasks["newTaskDone"], -1);
    EXPECT_EQ(scenario::LabelEnding(r.dump, "MessageTask/TextMessage"), "Task complete");
    EXPECT_EQ(scenario::LabelEnding(r.dump, "MessageTask/TextDetails"), "Use 4 Score Boosters");
    EXPECT_EQ(scenario::StoredValue(folder, "SaveTaskPage"), "4");
    EXPECT_EQ(scenario::StoredValue(folder, "SaveScratchCard"), "1");
    EXPECT_EQ(scenario::StoredValue(folder, "SaveTaskList"), "0;0;0;0;0;0;0;0;0;0");
}

TEST(TasksScenarioTest, TheTaskBoxShowsThePageSkipsOneTaskForFiveThousandCoinsAndClosesWithBack) {
    scenario::Folder folder;
    PlayerOnPage(folder, 0, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 7000);
    const std::string open = "9.0 press ButtonTaskClick\n9.6 press ClickShowList\n";
    const auto shown = scenario::Play(folder, open, static_cast<int>(10.2 * kFps));
    ASSERT_EQ(shown.exitCode, 0) << shown.errors;
    EXPECT_EQ(scenario::LabelEnding(shown.dump, "Header/TextTitle"), "TASKS LIST");
    EXPECT_EQ(scenario::LabelEnding(shown.dump, "ButtonTask/Text"), "TASKS LIST");  // the menu's caption
    EXPECT_EQ(scenario::LabelEnding(shown.dump, "Task1/TextTask"), "Collect 100 coins (5000 coins to skip)");
    EXPECT_EQ(scenario::LabelEnding(shown.dump, "Task2/TextTask"), "Score 1000 points in one run");

    // Two presses: the first skips task 0, the second finds its button disabled.
    const auto skipped = scenario::Play(
        folder,
        open + "10.0 press ClickSkipTask\n10.3 press ClickSkipTask\n10.6 key Escape\n11.2 key Escape\n",
        12 * kFps);
    ASSERT_EQ(skipped.exitCode, 0) << skipped.errors;
    EXPECT_EQ(skipped.dump["totals"]["coin"], 2000);
    EXPECT_EQ(scenario::StoredValue(folder, "SaveCoin"), "2000");
    EXPECT_EQ(scenario::StoredValue(folder, "SaveTaskList"), "1;1;0;0;0;0;0;0;0;0");
    EXPECT_EQ(scenario::LabelEnding(skipped.dump, "Header/TextTitle"), "<none>");
    // The back key is the menu's again: it opens the settings box.
    PlayerOnPage(folder, 0, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 7000);
    const auto back =
        scenario::Play(folder, "9.0 press ButtonTaskClick\n9.5 key Escape\n10.2 key Escape\n", 11 * kFps);
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    EXPECT_TRUE(Open(back.dump, "mesSetting")) << back.dump["boxes"].dump();
}

TEST(TasksScenarioTest, WithTooFewCoinsTheSkipSaysSoAndSpendsNothing) {
    scenario::Folder folder;
    PlayerOnPage(folder, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4999);
    const auto r = scenario::Play(
        folder, "9.0 press ButtonTaskClick\n9.6 press ClickShowList\n10.0 press ClickSkipTask\n",
        static_cast<int>(10.5 * kFps));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(scenario::LabelEnding(r.dump, "Task1/TextTask"), "Not enough coins");
    EXPECT_EQ(r.dump["totals"]["coin"], 4999);
    EXPECT_EQ(scenario::StoredValue(folder, "SaveTaskList"), "0;0;0;0;0;0;0;0;0;0");
}
