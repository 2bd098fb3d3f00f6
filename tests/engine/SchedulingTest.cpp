// Timing the game relies on: fixed steps, delayed calls and routines, with the time scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Steps the world by a known number of frames and checks what ran: counters tell how often fixed
// steps and delayed calls happened, and a list of words tells the order in which routines went on.
// Delayed calls are made by name, so a method must be bound to its name before it can be invoked.
// Frame counts turn into seconds at 60 frames a second unless a frame time is given. Game time
// follows the time scale, while the real-time wait does not.
class Counter : public Behaviour<Counter> {
public:
    // Ping and Reschedule both add to calls; Tick has a counter of its own, so cancelling one name
    // can be told from cancelling another.
    int fixed = 0, calls = 0, ticks = 0;
    void FixedUpdate() override { ++fixed; }
    void Ping() { ++calls; }
    void Tick() { ++ticks; }
    void Reschedule() {
        ++calls;
        // The cancel must come before the new Invoke. The other way round it would remove the call
        // just scheduled.
        CancelInvoke("Reschedule");
        Invoke("Reschedule", 0.1f);
    }
    static void BindOperations(Operations<Counter>& ops) {
        ops.Bind("Ping", &Counter::Ping);
        ops.Bind("Tick", &Counter::Tick);
        ops.Bind("Reschedule", &Counter::Reschedule);
    }
};

class Runner : public Behaviour<Runner> {
public:
    // Filled in the order the routines get past their waits, so one comparison checks both what
    // ran and when.
    std::vector<std::string> steps;
    Routine Scaled() {
        steps.push_back("begin");
        co_await WaitForSeconds(1.0);
        steps.push_back("scaled");
    }
    Routine Real() {
        co_await WaitForSecondsRealtime(0.5);
        steps.push_back("real");
    }
    Routine Frames() {
        co_await NextFrame();
        steps.push_back("frame1");
        co_await NextFrame();
        steps.push_back("frame2");
    }
    Routine Child() {
        co_await WaitForSeconds(0.2);
        steps.push_back("child");
    }
    Routine Parent() {
        // StartRoutine runs the child up to its own first wait, and the parent then sleeps until
        // the child has ended.
        co_await WaitRoutine(StartRoutine(Child()));
        steps.push_back("parent");
    }
};

using SchedulingTest = EngineTest;

TEST_F(SchedulingTest, FixedStepsAreExactAndStopAtTimeScaleZero) {
    struct Case {
        double seconds, frameTime;
        float scale;
        uint64_t steps;
    };
    // A fixed step is 0.02 s of game time, so 1 s gives 50 steps at either frame rate. At half
    // scale 2 s of frames are 1 s of game time, again 50.
    const Case cases[] = {
        {1.0, 1.0 / 60, 1.0f, 50},
        {3.0, 1.0 / 60, 1.0f, 150},
        {3.0, 1.0 / 30, 1.0f, 150},
        {22.0, 1.0 / 60, 1.0f, 1100},
        {1.0, 1.0 / 60, 0.0f, 0},
        {2.0, 1.0 / 60, 0.5f, 50},
    };
    for (const Case& c : cases) {
        // Each case needs a new world, since the step count is compared with that case alone.
        World::Reset();
        auto* counter = GameObject::Create("c")->AddComponent<Counter>();
        Time::SetTimeScale(c.scale);
        // The cast cuts off the fraction, so 0.5 is added first. Without it a quotient just under
        // 60 would lose a frame.
        int frames = static_cast<int>(c.seconds / c.frameTime + 0.5);
        Frames(frames, c.frameTime);
        EXPECT_EQ(Time::fixedStepCount(), c.steps) << c.seconds << " s at " << c.frameTime;
        EXPECT_EQ(static_cast<uint64_t>(counter->fixed), c.steps);
    }
    EXPECT_EQ(Time::StepsFor(3.0), 150);
    EXPECT_EQ(Time::StepsFor(22.0), 1100);
    // A part of a step counts as a whole one: 0.021 s is 1.05 steps and gives 2. The whole values
    // above must not gain a step from rounding errors.
    EXPECT_EQ(Time::StepsFor(0.021), 2);
    EXPECT_EQ(Time::StepsFor(0.0), 0);
}

TEST_F(SchedulingTest, FrameTimeIsCappedSoAStallDoesNotFastForward) {
    GameObject::Create("c")->AddComponent<Counter>();
    // The 5 s frame is cut to 0.1 s, which holds 5 steps of 0.02 s instead of 250.
    World::Get().Step(5.0);
    EXPECT_EQ(Time::fixedStepCount(), 5u);
    EXPECT_NEAR(Time::deltaTime(), 0.1f, 1e-6f);
}

TEST_F(SchedulingTest, DelayedCallsCountGameTimeAndSurviveDeactivation) {
    auto* go = GameObject::Create("c");
    auto* c = go->AddComponent<Counter>();
    c->Invoke("Ping", 1.0f);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(c->calls, 0);  // frozen while time stands still
    Time::SetTimeScale(1);
    go->SetActive(false);  // keeps running while inactive
    // 59 frames are about 0.98 s, just short of the delay. The two frames after them pass 1 s with
    // one to spare for rounding.
    Frames(59);
    EXPECT_EQ(c->calls, 0);
    Frames(2);
    EXPECT_EQ(c->calls, 1);
    EXPECT_FALSE(c->IsInvoking("Ping"));

    // A second Invoke of a pending name adds a second call; CancelInvoke by name removes both.
    c->Invoke("Ping", 0.5f);
    c->Invoke("Ping", 0.5f);
    // 40 frames are about 0.67 s, past the 0.5 s delay, so both calls land and the count goes from
    // 1 to 3.
    Frames(40);
    EXPECT_EQ(c->calls, 3);
    c->Invoke("Ping", 0.5f);
    c->Invoke("Tick", 0.5f);
    c->CancelInvoke("Ping");
    Frames(40);
    EXPECT_EQ(c->calls, 3);
    EXPECT_EQ(c->ticks, 1);
}

TEST_F(SchedulingTest, RepeatingAndRescheduledCalls) {
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    c->InvokeRepeating("Tick", 0.0f, 0.02f);
    Frames(60);  // one second
    // Calls at 0, 0.02 and so on up to 1 s make 51. The margin of 1 allows for the last one
    // falling on the edge.
    EXPECT_NEAR(c->ticks, 51, 1);
    // Without a name it drops the pending calls of any name, so the repeating Tick ends here.
    c->CancelInvoke();
    c->Reschedule();  // each call schedules the next 0.1 s after the frame it ran in: every 7th frame
    Frames(60);
    // The direct call counts as one, and frames 7, 14 and so on up to 56 add eight.
    EXPECT_EQ(c->calls, 9);
}

TEST_F(SchedulingTest, DelayedCallsDieWithTheirComponent) {
    auto* go = GameObject::Create("c");
    auto* c = go->AddComponent<Counter>();
    c->Invoke("Ping", 0.1f);
    Destroy(go);
    Frames(30);
    // The world is asked rather than the component, which must not be used once its object is
    // destroyed. The pending entry itself has to be gone.
    EXPECT_EQ(World::Get().pendingInvokeCount(), 0u);
}

TEST_F(SchedulingTest, RoutinesWaitInScaledOrRealTimeAndStopOnDeactivation) {
    auto* go = GameObject::Create("r");
    auto* r = go->AddComponent<Runner>();
    r->StartRoutine(r->Scaled());
    r->StartRoutine(r->Real());
    r->StartRoutine(r->Frames());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin"}));  // runs at once up to its first wait
    Time::SetTimeScale(0);
    // 40 frames are about 0.67 s of real time, enough for the 0.5 s real wait and both frame
    // waits. The scaled wait has not moved.
    Frames(40);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin", "frame1", "frame2", "real"}));
    Time::SetTimeScale(1);
    Frames(61);
    EXPECT_EQ(r->steps.back(), "scaled");

    r->steps.clear();
    r->StartRoutine(r->Scaled());
    // Deactivation ends the routine for good; activating again does not resume it, so "scaled"
    // never arrives.
    go->SetActive(false);
    go->SetActive(true);
    Frames(120);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(World::Get().routineCount(), 0u);

    // Disabling the component alone does not stop a routine.
    r->steps.clear();
    r->StartRoutine(r->Real());
    r->SetEnabled(false);
    Frames(40);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"real"}));
}

TEST_F(SchedulingTest, ARoutineCanWaitForAnother) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartRoutine(r->Parent());
    // 20 frames are about 0.33 s, past the child's 0.2 s wait.
    Frames(20);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(SchedulingTest, RoutinesDieWithTheirObject) {
    auto* go = GameObject::Create("r");
    auto* r = go->AddComponent<Runner>();
    r->StartRoutine(r->Scaled());
    Destroy(go);
    // About 1.67 s, longer than the routine's wait, so it would have been due to go on by then.
    Frames(100);
    EXPECT_EQ(World::Get().routineCount(), 0u);
}

}  // namespace
