// The chaser: the delayed replay of the hero's path, approach and retreat on the chase
// distance, its clips and when it stands still.
#include <gtest/gtest.h>

#include <memory>

#include "ChaserFixture.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

// Moves the hero by hand, runs frames and checks where the chaser goes and which clip or voice it
// plays. Hero positions enter the queue stepHero and come out timeDelayFollow frames later; the
// chaser adds its own sideways offset and keeps its own depth. That depth follows
// Modules::distanceEnemy: 2 sends it back, 1 brings it near, 0 starts no move. ReStart clears the
// queue and measures the offset, so the movement tests call it before running frames.
constexpr float kDt = 1.0f / 60.0f;

TEST(ChaseDistance, ABoatKeepsTheChaserFar) {
    // No fixture here, so the test restores the shared state itself, before and after.
    Modules::RestoreDefaults();
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 1);
    Modules::distanceEnemy = 2;
    Modules::useBoat = true;
    // With a boat in use, writing 1 or 0 still reads back as 2.
    Modules::distanceEnemy = 1;
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 2);
    Modules::distanceEnemy = 0;
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 2);
    Modules::useBoat = false;
    Modules::distanceEnemy = 0;
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 0);
    Modules::RestoreDefaults();
}

TEST_F(ChaserFixture, RestartPlacesTheChaserNearAtTheHerosHeight) {
    PlaceHero({1, 2, 0});
    enemy->pointX = 3;
    // A leftover path point and the game-over flag stand for the previous run, and the restart
    // must clear both.
    enemy->stepHero.push_back({9, 9, 9});
    enemy->overGame = true;
    enemy->ReStart(true);
    EXPECT_EQ(ChaserAt(), (Vector3{3, 2, enemy->pointZNear}));
    // The offset is hero minus chaser: 1 - 3 = -2 sideways, 2 - 2 = 0 in height.
    EXPECT_EQ(enemy->detalPoint, (Vector3{-2, 0, -enemy->pointZNear}));
    EXPECT_TRUE(enemy->stepHero.empty());
    EXPECT_FALSE(enemy->overGame);
    EXPECT_TRUE(PartsShown());

    // Restarting at distance 2 puts the chaser at the far depth and hides it.
    Modules::distanceEnemy = 2;
    enemy->ReStart(false);
    EXPECT_FLOAT_EQ(ChaserAt().z, enemy->pointZFar);
    EXPECT_FALSE(PartsShown());
    EXPECT_TRUE(Modules::IsPoliAniPlaying) << "a revive's restart plays the run clip";
}

TEST_F(ChaserFixture, ReplaysTheHerosPathTimeDelayFollowFramesLate) {
    enemy->pointX = 2;
    PlaceHero({0, 0, 0});
    enemy->ReStart(true);
    // The hero walks one unit a frame to the right and rises with it.
    for (int frame = 1; frame <= 9; ++frame) {
        PlaceHero({static_cast<float>(frame), 0.5f * frame, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(ChaserAt().x, 2) << "frame " << frame << " keeps its place";
        EXPECT_FLOAT_EQ(ChaserAt().y, 0) << "frame " << frame;
    }
    // Frame 10 is the first to replay: it takes the point of frame 1, so x is 1 + 2 = 3 and y is
    // 0.5.
    for (int frame = 10; frame <= 14; ++frame) {
        PlaceHero({static_cast<float>(frame), 0.5f * frame, 0});
        Frames(1);
        const float replayed = static_cast<float>(frame - 9);
        EXPECT_FLOAT_EQ(ChaserAt().x, replayed + 2) << "frame " << frame;
        EXPECT_FLOAT_EQ(ChaserAt().y, 0.5f * replayed) << "frame " << frame;
        EXPECT_FLOAT_EQ(ChaserAt().z, enemy->pointZNear) << "its own depth";
    }
    // 14 points went in and 5 came out, which leaves 9 waiting.
    EXPECT_EQ(enemy->stepHero.size(), 9u);
}

TEST_F(ChaserFixture, AtGameOverFollowsTheLaneTheHeroCameFrom) {
    // A delay of 1 replays a point in the frame that recorded it, so one frame is enough to see
    // the result.
    enemy->timeDelayFollow = 1;
    enemy->ReStart(true);
    hero->oldPointBefore = {5, 0, 0};
    PlaceHero({7, 3, 0});
    Modules::statusGame = StatusGame::over;
    Frames(1);
    // Sideways it takes the 5 of oldPointBefore, not the hero's present 7; the height still comes
    // from the hero.
    EXPECT_FLOAT_EQ(ChaserAt().x, 5);
    EXPECT_FLOAT_EQ(ChaserAt().y, 3);
}

TEST_F(ChaserFixture, StandsStillInTheMenuAtTheStartAndWhileTimeStands) {
    enemy->ReStart(true);
    for (StatusGame status : {StatusGame::menu, StatusGame::start, StatusGame::pause}) {
        Modules::statusGame = status;
        // In play this change would start a retreat, so an idle chaser proves that the status
        // blocks it.
        Modules::distanceEnemy = 2;
        Frames(3);
        EXPECT_TRUE(enemy->stepHero.empty()) << static_cast<int>(status);
        EXPECT_FALSE(enemy->mesMoveNearFar) << static_cast<int>(status);
    }
    Modules::statusGame = StatusGame::play;
    Time::SetTimeScale(0);
    Frames(3);
    EXPECT_TRUE(enemy->stepHero.empty());
    Time::SetTimeScale(1);
    // The distance is still 2 from the loop, so the first frame with running time both records a
    // point and starts the retreat.
    Frames(1);
    EXPECT_EQ(enemy->stepHero.size(), 1u);
    EXPECT_TRUE(enemy->mesMoveNearFar);
}

TEST_F(ChaserFixture, RetreatHidesOnlyOnArrivalAndApproachShowsAtOnce) {
    enemy->ReStart(true);
    // Divided into frames, this is the step that the depth checks expect: speed x 1/60 for each
    // frame.
    const float speed = Modules::speedGame * 15;  // units a second
    Modules::distanceEnemy = 2;
    Frames(1);
    EXPECT_TRUE(enemy->mesMoveNearFar);
    // -1 means moving back toward pointZFar, 1 means moving up toward pointZNear.
    EXPECT_EQ(enemy->sightCheckMove, -1);
    EXPECT_NEAR(ChaserAt().z, enemy->pointZNear - speed * kDt, 1e-4);
    Frames(30);
    EXPECT_GT(ChaserAt().z, enemy->pointZFar);
    EXPECT_TRUE(PartsShown()) << "still on its way back";
    Frames(60);
    // Exactly the far depth: the last step is cut short instead of overshooting.
    EXPECT_FLOAT_EQ(ChaserAt().z, enemy->pointZFar);
    EXPECT_FALSE(enemy->mesMoveNearFar);
    EXPECT_FALSE(PartsShown());

    Modules::distanceEnemy = 1;
    Frames(1);
    EXPECT_TRUE(PartsShown()) << "an approach shows the chaser at once";
    EXPECT_EQ(enemy->sightCheckMove, 1);
    EXPECT_NEAR(ChaserAt().z, enemy->pointZFar + speed * kDt, 1e-4);
    Frames(90);
    EXPECT_FLOAT_EQ(ChaserAt().z, enemy->pointZNear);
    EXPECT_FALSE(enemy->mesMoveNearFar);
}

TEST_F(ChaserFixture, CaughtDoesNotMoveTheChaser) {
    enemy->ReStart(true);
    Modules::distanceEnemy = 0;
    Frames(5);
    EXPECT_FALSE(enemy->mesMoveNearFar);
    // The 0 is not taken over as the old distance either, so it remains 1.
    EXPECT_EQ(enemy->oldDistanceEnemy, 1);
    EXPECT_FLOAT_EQ(ChaserAt().z, enemy->pointZNear);
}

TEST_F(ChaserFixture, InABonusRoadTheChaserStaysHidden) {
    enemy->ReStart(true);
    // Hidden first, so that a ShowMesh without effect can be told from one that worked.
    enemy->HideMesh();
    Modules::useBonus = true;
    enemy->ShowMesh();
    EXPECT_FALSE(PartsShown());
    Modules::useBonus = false;
    enemy->ShowMesh();
    EXPECT_TRUE(PartsShown());
}

TEST_F(ChaserFixture, PlaysTheClipOfTheReplayedState) {
    enemy->timeDelayFollow = 1;
    enemy->ReStart(true);
    // Lets the chaser settle in the hero's present state, which makes the jump a change.
    Frames(1);
    hero->statusHero = StatusHero::jump;
    Frames(1);
    // With a delay of 1 the state set just before is replayed in this same frame.
    EXPECT_EQ(enemy->mesRunAniOld, StatusHero::jump);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName(ChaserModel::kJump));
    // The jump's end hands back to the run.
    hero->statusHero = StatusHero::run;
    // 1.5 seconds, enough for the jump clip to end and blend back into the run.
    Frames(90);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(ChaserModel::kRun));
}

TEST_F(ChaserFixture, GameOverClipFollowsHowTheHeroFell) {
    struct Case {
        StatusHero fall;
        const char* clip;  // null: none
    };
    // Falling by fallC brings the attack, fallA and fallB share one clip, and a state that is no
    // fall starts none, though overGame is set in that case too.
    for (const Case& c :
         {Case{StatusHero::fallC, ChaserModel::kAttack}, Case{StatusHero::fallA, ChaserModel::kStan},
          Case{StatusHero::fallB, ChaserModel::kStan}, Case{StatusHero::run, nullptr}}) {
        Modules::statusGame = StatusGame::play;
        // Clears overGame from the previous case; while it is set, no new game-over clip would
        // start.
        enemy->ReStart(true);
        animator->Play(ChaserModel::kRun);
        Modules::IsPoliAniPlaying = false;
        hero->statusHero = c.fall;
        Modules::statusGame = StatusGame::over;
        Frames(1);
        EXPECT_TRUE(enemy->overGame);
        if (c.clip)
            EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName(c.clip)) << c.clip;
        else
            EXPECT_FALSE(animator->IsInTransition());
        // Played once: a second frame starts nothing new.
        animator->Play(ChaserModel::kRun);
        Frames(1);
        EXPECT_FALSE(animator->IsInTransition());
    }
}

TEST_F(ChaserFixture, MenuClipReportsItsLength) {
    EXPECT_FLOAT_EQ(enemy->CallAniMenu(ChaserModel::kIdleStart), 1.0f);
    EXPECT_FLOAT_EQ(enemy->CallAniMenu(""), 0.0f);
    // Without an animator the reported length is 0.
    enemy->aniEnemy = nullptr;
    EXPECT_FLOAT_EQ(enemy->CallAniMenu(ChaserModel::kIdleStart), 0.0f);
}

}  // namespace

namespace {

// Makes a silent clip that tests recognise by its name alone.
AudioClipPtr Voice(const char* name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples.assign(4410, 0);
    return c;
}

TEST_F(ChaserFixture, ApproachAndRetreatCallOutOnlyAfterTheGuideAndOffTheSpecialRoads) {
    auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    // The source must stay quiet until the chaser calls out, or a clip could not be put down to
    // it.
    source->playOnAwake = false;
    Modules::audioSource.emplace_back(source);
    Modules::groupId = 2;
    // One clip in each list leaves no choice, so the expected name is certain.
    Modules::audioBrazoNear = {Voice("BrazoNear")};
    Modules::audioBrazoFar = {Voice("BrazoFar")};
    Modules::audioPellaFar = {Voice("PellaFar")};
    enemy->ReStart(true);

    struct Case {
        const char* what;
        const char* guide;
        bool bonus;
        bool playAudio;
        int group;
        const char* heard;  // null: nothing
    };
    const Case cases[] = {
        {"during the guide", "YES", false, true, 2, nullptr},
        {"on the bonus road", "NO", true, true, 2, nullptr},
        {"voice off", "NO", false, false, 2, nullptr},
        {"group 2", "NO", false, true, 2, "BrazoFar"},
        {"group 1", "NO", false, true, 1, "PellaFar"},
    };
    for (const Case& c : cases) {
        source->Stop();
        // Emptied for each case, since a clip left from the case before would look like a new
        // call.
        source->clip = nullptr;
        Modules::gameGuide = c.guide;
        Modules::useBonus = c.bonus;
        Modules::groupId = c.group;
        enemy->playAudio = c.playAudio;
        // Set back to 1 so that the 2 below counts as a change; without one no retreat starts and
        // no voice is due.
        enemy->oldDistanceEnemy = 1;
        Modules::distanceEnemy = 2;
        Frames(1);
        if (c.heard)
            EXPECT_TRUE(source->clip && source->clip->name == c.heard) << c.what;
        else
            EXPECT_EQ(source->clip, nullptr) << c.what;
    }
    Modules::useBonus = false;
    Modules::groupId = 2;
    // Going from 2 to 1 is an approach and takes the near list. The guide and voice settings of
    // the last case still hold and allow it.
    Modules::distanceEnemy = 1;
    Frames(1);
    EXPECT_EQ(source->clip->name, "BrazoNear");
}

}  // namespace
