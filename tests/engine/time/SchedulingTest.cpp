// Timing the game relies on: fixed steps, delayed calls and routines, with the time scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Drives the engine's clock in simulated frames and checks what runs on it: fixed steps, calls
// made by name after a delay, and coroutine routines. Small probe components count calls or log
// strings; a test creates one, schedules work on it, advances time with Frames or World::Step,
// then compares the counts. Unless a test gives another length, a frame is 1/60 s and a fixed step
// 0.02 s, so 60 frames make 50 steps. The expected numbers follow from those two rates and the
// time scale.
class Counter : public Behaviour<Counter> {
  public:
    int fixed = 0, calls = 0, ticks = 0;
    void FixedUpdate() override { ++fixed; }
    void Ping() { ++calls; }
    void Tick() { ++ticks; }
    // Drops any call still pending under its own name before adding the next, so at most one is
    // queued whether a timer or a test called it.
    void Reschedule() {
        ++calls;
        CancelInvoke("Reschedule");
        Invoke("Reschedule", 0.1f);
    }
    // Invoke, CancelInvoke and IsInvoking take these strings, so a name used in a test has to
    // match one bound here.
    static void BindOperations(Operations<Counter>& ops) {
        ops.Bind("Ping", &Counter::Ping);
        ops.Bind("Tick", &Counter::Tick);
        ops.Bind("Reschedule", &Counter::Reschedule);
    }
};

class Runner : public Behaviour<Runner> {
  public:
    std::vector<std::string> steps;
    // "begin" is logged inside StartRoutine, before the first wait; "scaled" needs a full second
    // of game time, which stands still at scale 0.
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
    // Child becomes a routine with its own id and Parent waits on that id, so "child" is logged
    // first.
    Routine Parent() {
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
    // Steps are seconds times scale times 50, whatever the frame length: 2.0 s at scale 0.5 is 1 s
    // of game time, so 50.
    const Case cases[] = {
        {1.0, 1.0 / 60, 1.0f, 50},    {3.0, 1.0 / 60, 1.0f, 150}, {3.0, 1.0 / 30, 1.0f, 150},
        {22.0, 1.0 / 60, 1.0f, 1100}, {1.0, 1.0 / 60, 0.0f, 0},   {2.0, 1.0 / 60, 0.5f, 50},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh world, since the step count is compared as an absolute number.
        World::Reset();
        auto* counter = GameObject::Create("c")->AddComponent<Counter>();
        Time::SetTimeScale(c.scale);
        // Adding 0.5 rounds to the nearest frame; plain truncation could lose one if the division
        // landed just under a whole number.
        int frames = static_cast<int>(c.seconds / c.frameTime + 0.5);
        Frames(frames, c.frameTime);
        EXPECT_EQ(Time::fixedStepCount(), c.steps) << c.seconds << " s at " << c.frameTime;
        EXPECT_EQ(static_cast<uint64_t>(counter->fixed), c.steps);
    }
    EXPECT_EQ(Time::StepsFor(3.0), 150);
    EXPECT_EQ(Time::StepsFor(22.0), 1100);
    // 0.021 s is 1.05 steps, and a part of a step counts as a whole one.
    EXPECT_EQ(Time::StepsFor(0.021), 2);
    EXPECT_EQ(Time::StepsFor(0.0), 0);
}

TEST_F(SchedulingTest, FrameTimeIsCappedSoAStallDoesNotFastForward) {
    GameObject::Create("c")->AddComponent<Counter>();
    // The 5 s frame is cut to 0.1 s, which holds 0.1 / 0.02 = 5 steps instead of 250.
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
    // 59 frames are 0.983 s, just short of the delay; the next two carry it past 1 s with a frame
    // to spare for rounding.
    Frames(59);
    EXPECT_EQ(c->calls, 0);
    Frames(2);
    EXPECT_EQ(c->calls, 1);
    EXPECT_FALSE(c->IsInvoking("Ping"));

    // A second Invoke of a pending name adds a second call; CancelInvoke by name removes both.
    c->Invoke("Ping", 0.5f);
    c->Invoke("Ping", 0.5f);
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
    // One tick at time 0 plus 50 in the second makes 51; the tolerance covers a tick that falls
    // right on the last frame.
    EXPECT_NEAR(c->ticks, 51, 1);
    c->CancelInvoke();
    c->Reschedule();  // each call schedules the next 0.1 s after the frame it ran in: every 7th frame
    Frames(60);
    // The direct call counts as one, and 60 frames hold eight full gaps of 7, giving 9.
    EXPECT_EQ(c->calls, 9);
}

TEST_F(SchedulingTest, DelayedCallsDieWithTheirComponent) {
    auto* go = GameObject::Create("c");
    auto* c = go->AddComponent<Counter>();
    c->Invoke("Ping", 0.1f);
    Destroy(go);
    // Half a second passes, well beyond the 0.1 s delay, and the world's queue is checked rather
    // than the destroyed component.
    Frames(30);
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
    // 40 frames are 0.67 s of real time, enough for the 0.5 s real wait, while the scaled one
    // makes no progress.
    Frames(40);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin", "frame1", "frame2", "real"}));
    Time::SetTimeScale(1);
    Frames(61);
    EXPECT_EQ(r->steps.back(), "scaled");

    r->steps.clear();
    r->StartRoutine(r->Scaled());
    go->SetActive(false);
    // Activating the object again does not bring the routine back: twice its wait goes by and
    // "scaled" is still missing.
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
    Frames(20);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(SchedulingTest, RoutinesDieWithTheirObject) {
    auto* go = GameObject::Create("r");
    auto* r = go->AddComponent<Runner>();
    r->StartRoutine(r->Scaled());
    Destroy(go);
    Frames(100);
    EXPECT_EQ(World::Get().routineCount(), 0u);
}

}  // namespace

namespace {

class Caller : public Behaviour<Caller> {
  public:
    int calls = 0;
    // 0 means no stop, because Beat raises calls to at least 1 before it compares.
    int stopAfter = 0;
    void Beat() {
        ++calls;
        if (calls == stopAfter) CancelInvoke("Beat");
    }
    // Without a name, CancelInvoke removes every pending call of the component, not just this one.
    void Stop() {
        ++calls;
        CancelInvoke();
    }
    static void BindOperations(Operations<Caller>& ops) {
        ops.Bind("Beat", &Caller::Beat);
        ops.Bind("Stop", &Caller::Stop);
    }
};

TEST_F(SchedulingTest, RepeatingCallsWithoutAPositiveRateAreRefused) {
    for (float rate : {0.0f, -1.0f}) {
        World::Reset();
        auto* c = GameObject::Create("c")->AddComponent<Caller>();
        c->InvokeRepeating("Beat", 0.1f, rate);
        // The refusal shows at once, before any time passes; a rate of 0 would never move the next
        // due time forward.
        EXPECT_FALSE(c->IsInvoking("Beat")) << rate;
        Frames(30);
        EXPECT_EQ(c->calls, 0) << rate;
    }
}

TEST_F(SchedulingTest, ACallCanCancelItselfWhileItRuns) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    c->stopAfter = 3;
    c->InvokeRepeating("Beat", 0.0f, 0.1f);
    Frames(60);
    // Beat runs at 0, 0.1 and 0.2 s and cancels itself on the third call; the rest of the second
    // adds nothing.
    EXPECT_EQ(c->calls, 3);
    EXPECT_FALSE(c->IsInvoking("Beat"));

    c->calls = 0;
    c->InvokeRepeating("Stop", 0.0f, 0.01f);  // would catch up several times a frame
    c->Invoke("Beat", 0.5f);
    Frames(60);
    // The first Stop ends its own repeat, even with more due in the same frame, and also removes
    // the Beat waiting at 0.5 s.
    EXPECT_EQ(c->calls, 1);
    EXPECT_FALSE(c->IsInvoking());
}

class Waiter : public Behaviour<Waiter> {
  public:
    std::vector<std::string> steps;
    RoutineId self = 0;
    Routine StopsItself() {
        co_await NextFrame();  // its id is known once StartRoutine has returned
        steps.push_back("a");
        // Stopping does not cut off the running body: it carries on to the next co_await and is
        // not resumed from there.
        StopRoutine(self);
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine DeactivatesItsObject() {
        co_await NextFrame();
        gameObject()->SetActive(false);
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine PredicateStopsIt() {
        // Stops the routine from inside its own wait check, while the scheduler is still
        // evaluating the predicate.
        co_await WaitUntil([this] {
            StopAllRoutines();
            return false;
        });
        steps.push_back("never");
    }
    Routine Leaf(double s) {
        co_await WaitForSeconds(s);
        steps.push_back("leaf");
    }
    // Middle stores the leaf's id through the pointer when it first runs, which happens inside
    // StartRoutine, so a test can use it straight away.
    Routine Middle(RoutineId* leaf) {
        *leaf = StartRoutine(Leaf(1.0));
        co_await WaitRoutine(*leaf);
        steps.push_back("middle");
    }
    Routine Top(RoutineId* leaf) {
        co_await WaitRoutine(StartRoutine(Middle(leaf)));
        steps.push_back("top");
    }
    // Has no end of its own, so the caller's counter must outlive the routine.
    Routine FixedSteps(int* count) {
        for (;;) {
            co_await WaitForFixedStep();
            ++*count;
        }
    }
};

TEST_F(SchedulingTest, RoutinesStoppedWhileTheyRun) {
    auto* go = GameObject::Create("w");
    auto* w = go->AddComponent<Waiter>();
    w->self = w->StartRoutine(w->StopsItself());
    w->StartRoutine(w->PredicateStopsIt());
    // The predicate stops the component's other routines too, so "a" appears only if StopsItself,
    // started first, is resumed before that.
    Frames(3);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"a"}));
    EXPECT_EQ(World::Get().routineCount(), 0u);

    w->StartRoutine(w->DeactivatesItsObject());
    Frames(3);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(World::Get().routineCount(), 0u);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"a"}));
}

TEST_F(SchedulingTest, NestedWaitsFinishInnermostFirstAndAStoppedChildReleasesItsParent) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    RoutineId leaf = 0;
    w->StartRoutine(w->Top(&leaf));
    Frames(70);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"leaf", "middle", "top"}));

    w->steps.clear();
    w->StartRoutine(w->Top(&leaf));
    Frames(5);
    // Only 5 frames of the leaf's 1 s wait have passed, so "leaf" is never logged, yet both
    // waiting parents finish within 3 frames.
    w->StopRoutine(leaf);
    Frames(3);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"middle", "top"}));
}

TEST_F(SchedulingTest, FixedStepWaitsFollowTheStepsAndStandStillAtTimeScaleZero) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    int count = 0;
    w->StartRoutine(w->FixedSteps(&count));
    Frames(60);
    EXPECT_EQ(count, 50);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(count, 50);
}

class StepReader : public Behaviour<StepReader> {
  public:
    // -1 is no possible frame time, so a callback that did not run shows up as a failure.
    float fixedDelta = -1, updateDelta = -1;
    void FixedUpdate() override { fixedDelta = Time::deltaTime(); }
    void Update() override { updateDelta = Time::deltaTime(); }
};

TEST_F(SchedulingTest, TheFrameTimeInsideAFixedStepIsTheStep) {
    auto* r = GameObject::Create("r")->AddComponent<StepReader>();
    Frames(3);
    EXPECT_FLOAT_EQ(r->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(r->updateDelta, 1.0f / 60);
    Time::SetTimeScale(0.5f);
    Frames(6);
    // The scale changes how often steps happen, not their length: Update sees 0.5 / 60 while
    // FixedUpdate still sees 0.02.
    EXPECT_FLOAT_EQ(r->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(r->updateDelta, 0.5f / 60);
}

TEST(Steps, DurationsGiveCeilOfFiftyStepsWithoutDrift) {
    const std::pair<double, int64_t> doubles[] = {{3.0, 150}, {22.0, 1100}, {0.02, 1},  {0.021, 2},
                                                  {0.1, 5},   {0.3, 15},    {0.7, 35},  {1.1, 55},
                                                  {0.0, 0},   {-1.0, 0},    {0.001, 1}, {600.06, 30003}};
    for (auto [s, n] : doubles) EXPECT_EQ(Time::StepsFor(s), n) << s;
    // Durations kept in float fields carry the float's own error; they count as the decimal written.
    const std::pair<float, int64_t> floats[] = {
        {1.1f, 55}, {0.3f, 15}, {2.7f, 135}, {22.2f, 1110}, {99.9f, 4995}};
    // 1.1f is really about 1.10000002, or 55.000001 steps; rounding that up directly would give
    // 56.
    for (auto [s, n] : floats) EXPECT_EQ(Time::StepsFor(s), n) << s;
    EXPECT_EQ(Time::StepsFor(3), 150);
}

}  // namespace
