// The stand-in video service under each --ads mode: the events it reports, its counts, and
// the time scale and volume it puts back after a video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/RewardedVideos.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineTest.h"

using namespace engine;
using Event = RewardedVideos::Event;
using Mode = RewardedVideos::Mode;

namespace {

// Runs the video service through load, show and close under its different modes and compares the
// events, counters, time scale and volume with what each mode promises. Start sets the mode,
// initializes, registers the listener and loads, with Run between the steps because results arrive
// only through the pump. The listener appends to `events`, which the tests clear just before the
// step they want to look at. The service, the time scale and the volume are global, so the fixture
// resets them around each test.
class RewardedVideosTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RewardedVideos::Reset();
        Audio::Init(Audio::Mode::Recorder);
    }
    // A test may stop while a video holds the time scale and the volume at 0; without these lines
    // the next test would inherit that.
    void TearDown() override {
        RewardedVideos::Reset();
        Time::SetTimeScale(1);
        Audio::SetMasterVolume(1);
        EngineTest::TearDown();
    }
    // Frames as the program runs them: the service's pump first, then the world.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            RewardedVideos::Pump();
            World::Get().Step(1.0 / 60);
        }
        // The last pump delivers what the final world step left waiting.
        RewardedVideos::Pump();
    }
    void Start(Mode mode) {
        RewardedVideos::SetMode(mode);
        // Both callbacks write into this fixture, so they must not run after it is destroyed.
        RewardedVideos::Initialize([this](bool ok, const std::string&) { initOk = ok; });
        RewardedVideos::SetListener([this](Event e, const std::string&) { events.push_back(e); });
        // These frames let the answer to Initialize arrive before the load is asked for.
        Run(0.1);
        RewardedVideos::LoadRewardedVideo();
        Run(RewardedVideos::kLoadSeconds + 0.1);
    }
    bool initOk = false;
    std::vector<Event> events;
};

TEST_F(RewardedVideosTest, EachModeReportsItsEventsAndCounts) {
    struct Case {
        Mode mode;
        bool initOk, loaded;
        std::vector<Event> afterShow;  // events from the show on, once the video is over
        int earned, closed, openFailed;
    };
    // Showing with nothing loaded gives the same OpenFailed as a loaded video that does not open;
    // only the `loaded` column tells FailLoad from FailOpen.
    const std::vector<Case> cases = {
        {Mode::Unavailable, false, false, {Event::OpenFailed}, 0, 0, 1},
        {Mode::FailLoad, true, false, {Event::OpenFailed}, 0, 0, 1},
        {Mode::FailOpen, true, true, {Event::OpenFailed}, 0, 0, 1},
        {Mode::ClosedEarly, true, true, {Event::Opened, Event::Closed}, 0, 1, 0},
        {Mode::Earned, true, true, {Event::Opened, Event::Earned, Event::Closed}, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RewardedVideos::ModeName(c.mode));
        // The counters must start again at zero, or the second case would already see two
        // requests.
        RewardedVideos::Reset();
        events.clear();
        Start(c.mode);
        EXPECT_EQ(initOk, c.initOk);
        EXPECT_EQ(RewardedVideos::IsRewardedVideoLoaded(), c.loaded);
        // Drops what the load reported, so that only events from the show on are compared.
        events.clear();
        RewardedVideos::ShowRewardedVideo();
        EXPECT_TRUE(events.empty()) << "events come at the next pump, not inside the call";
        Run(RewardedVideos::kVideoSeconds + 0.5);
        EXPECT_EQ(events, c.afterShow);
        const auto& n = RewardedVideos::counters();
        // A request counts even when nothing loads: Unavailable expects 1 here and 0 loaded.
        EXPECT_EQ(n.requests, 1);
        EXPECT_EQ(n.loaded, c.loaded ? 1 : 0);
        EXPECT_EQ(n.earned, c.earned);
        EXPECT_EQ(n.closed, c.closed);
        EXPECT_EQ(n.openFailed, c.openFailed);
        EXPECT_FALSE(RewardedVideos::IsRewardedVideoLoaded()) << "a video is shown once";
        EXPECT_FALSE(RewardedVideos::showing());
    }
}

TEST_F(RewardedVideosTest, AvailableVideoWaitsForThePlayerAndPaysOnlyAfterTheCountdown) {
    Start(Mode::Available);
    RewardedVideos::ShowRewardedVideo();
    Run(1);
    ASSERT_TRUE(RewardedVideos::showing());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Audio::masterVolume(), 0);
    // Closed by the player before the end: closed without the reward.
    events.clear();
    EXPECT_TRUE(UiSystem::PressButtonCalling("CloseVideo"));
    Run(0.1);
    EXPECT_EQ(events, std::vector<Event>{Event::Closed});

    // The first video is used up by its show, so a second one has to be loaded.
    RewardedVideos::LoadRewardedVideo();
    Run(RewardedVideos::kLoadSeconds + 0.1);
    RewardedVideos::ShowRewardedVideo();
    Run(RewardedVideos::kVideoSeconds + 2);
    ASSERT_TRUE(RewardedVideos::showing()) << "the player closes it";
    // This also drops the events of opening and earning, so the reward is checked through the
    // counter below.
    events.clear();
    EXPECT_TRUE(UiSystem::PressButtonCalling("CloseVideo"));
    Run(0.1);
    EXPECT_EQ(events, std::vector<Event>{Event::Closed});
    // The counter covers both shows: 0 for the one closed early plus 1 for the one watched to its
    // end.
    EXPECT_EQ(RewardedVideos::counters().earned, 1);
}

TEST_F(RewardedVideosTest, ClosingPutsBackTheTimeScaleAndVolumeItFound) {
    Start(Mode::Earned);
    // Neither value is the usual 1, so a close that merely set both to 1 would fail the checks at
    // the end.
    Time::SetTimeScale(0.5f);
    Audio::SetMasterVolume(0.3f);
    RewardedVideos::ShowRewardedVideo();
    Run(0.5);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Audio::masterVolume(), 0);
    const double gameTime = Time::timeAsDouble();
    Run(1);
    EXPECT_EQ(Time::timeAsDouble(), gameTime) << "game time stands still under the video";
    // With the time scale at 0 the video must still run out, so its countdown cannot depend on
    // game time.
    Run(RewardedVideos::kVideoSeconds);
    EXPECT_FALSE(RewardedVideos::showing());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.3f);
}

}  // namespace
