// The run's score step in the shipped main scene: the praise texts replace each other as the
// score passes their thresholds (one a frame), the score tasks count, and the competitor marker
// stays hidden while there is no competitor.
#include <gtest/gtest.h>

#include "support/MainSceneTest.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"

class ScoreEventsTest : public MainSceneTest {
  protected:
    // The text of the one praise shown now, "" for none.
    static std::string Praise() {
        engine::GameObject* parent = Modules::parentTextEffect.get();
        if (!parent || parent->transform()->childCount() != 1) return parent ? "" : "<no parent>";
        auto* label = parent->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>();
        return label ? label->text : "<no label>";
    }
};

TEST_F(ScoreEventsTest, PraiseTextsShowAt600And5000AndReplaceEachOther) {
    StartRun();
    ASSERT_TRUE(Modules::parentTextEffect);
    Modules::scorePlayer = 590;
    Step(1);
    EXPECT_FALSE(Modules::mesNormalTextGood);
    Modules::scorePlayer = 600;
    Step(1);
    EXPECT_TRUE(Modules::mesNormalTextGood);
    EXPECT_EQ(Praise(), "GOOD!");

    // Past two thresholds at once: Awesome now, Perfect on the next frame, each alone.
    Modules::scorePlayer = 25000;
    Step(1);
    EXPECT_EQ(Praise(), "AWESOME!");
    EXPECT_FALSE(Modules::mesNormalTextPerfect);
    Step(1);
    EXPECT_EQ(Praise(), "PERFECT!");
}

TEST_F(ScoreEventsTest, ThePraiseSpeaksThePlayersLanguage) {
    Modules::indexLanguage = 3;  // German
    StartRun();
    Modules::scorePlayer = 700;
    Step(1);
    EXPECT_EQ(Praise(), "GUT!");
}

TEST_F(ScoreEventsTest, TheScoreFeedsTheScoreTasksAndAnEmptyCompetitorListHidesTheMarker) {
    TaskData::RestoreDefaults();
    StartRun();
    const float before = TaskData::Counter(1);  // "Score 1000 points in one run"
    Step(60);
    EXPECT_GT(TaskData::Counter(1), before);
    EXPECT_GT(TaskData::countScoreNoJump, 0);
    if (engine::GameObject* marker = Modules::panelHighScoreNow.get()) {
        marker->SetActive(true);
        Step(1);
        EXPECT_FALSE(marker->activeSelf());
    }
    TaskData::RestoreDefaults();
}
