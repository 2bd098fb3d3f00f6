// The animator: transitions on triggers, bools, ints, floats and exit times, cross-fades, events
// and their delivery by name, update modes and speed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace {

using namespace engine;

// Publishes the operations the test machine's events call, and records them.
class EventLog : public Behaviour<EventLog> {
  public:
    // Kept in the order the events arrive, so a test can compare the whole sequence as well as a
    // count.
    std::vector<std::string> calls;
    void OnMid() { calls.push_back("OnMid"); }
    void SetFinishAnimation() { calls.push_back("SetFinishAnimation"); }
    // The number given with the event becomes part of the entry: an event with 1 is logged as
    // "Step1".
    void Step(int foot) { calls.push_back("Step" + std::to_string(foot)); }
    void Land() { calls.push_back("Land"); }
    // Events carry only a name, so a method is reached through the name bound to it here.
    static void BindOperations(Operations<EventLog>& ops) {
        ops.Bind("OnMid", &EventLog::OnMid);
        ops.Bind("SetFinishAnimation", &EventLog::SetFinishAnimation);
        ops.Bind("Step", &EventLog::Step);
        ops.Bind("Land", &EventLog::Land);
    }
    int Count(const std::string& c) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), c));
    }
};

// Idle is added first and so is the state the machine starts in. Jump can be entered from any
// state through its trigger, and leaves by itself when it ends. Run and Fall hang on conditions,
// so a test must set the matching parameter first or the machine will walk out of the state it was
// put in.
AnimatorControllerPtr MakeHeroLikeController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", 1.0f, true);
    // Event times are fractions of the state's length: 0.5 is 0.25 s into the jump and 1.0 is its
    // end at 0.5 s.
    c->AddState("Jump", 0.5f).Event(0.5f, "OnMid").Event(1.0f, "SetFinishAnimation");
    c->AddState("Run", 0.4f, true).Event(0.0f, "Step", 1);
    c->AddState("Fall", 1.0f).Event(0.0f, "Land");
    c->AddParameter("TriJump", AnimatorParameterType::Trigger);
    c->AddAnyStateTransition("Jump").When("TriJump");
    // The exit time is also a fraction of the length, while the fade over it lasts 0.1 s.
    c->AddTransition("Jump", "Idle").AtExitTime(1.0f).Over(0.1f);
    c->AddTransition("Idle", "Run").When("running");
    c->AddTransition("Run", "Idle").When("running", AnimatorConditionMode::IfNot);
    c->AddTransition("Idle", "Fall").When("mode", AnimatorConditionMode::Equals, 2);
    // Fall is left as soon as height is below 0.5, so tests that need it to stay set height to 3.
    c->AddTransition("Fall", "Idle").When("height", AnimatorConditionMode::Less, 0.5f);
    return c;
}

// Gives each test a new world with one object that holds the log and the animator together, so the
// animator's events reach the log.
class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        go = GameObject::Create("Hero");
        log = go->AddComponent<EventLog>();
        anim = go->AddComponent<Animator>();
        anim->SetController(MakeHeroLikeController());
    }
    void TearDown() override {
        // The flag is static and would otherwise carry over into later tests.
        Animator::applyPoses = false;
        World::Reset();
    }
    void Ticks(int n, float dt = 0.02f) {
        // Ticks the animator directly, without a world step, so time scale, update mode and the
        // enabled flag play no part in these tests.
        for (int i = 0; i < n; ++i) anim->Tick(dt);
    }
    // During a cross-fade this is still the state being left; the one being entered is the next
    // state.
    std::string Current() const { return anim->GetCurrentAnimatorStateInfo(0).name; }

    GameObject* go = nullptr;
    EventLog* log = nullptr;
    Animator* anim = nullptr;
};

struct TransitionCase {
    const char* name;
    std::function<void(Animator*)> act;
    // Must be long enough for any fade to end as well, because the test also checks that no
    // transition is left running.
    int ticks;  // of 0.02 s
    const char* expected;
};

class TransitionTest : public AnimatorTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionTest, ReachesState) {
    const TransitionCase& tc = GetParam();
    EXPECT_EQ(Current(), "Idle");  // the default: the first state
    // The action may tick the animator itself when it needs a state in between; the ticks of the
    // case come on top.
    tc.act(anim);
    Ticks(tc.ticks);
    EXPECT_EQ(Current(), tc.expected);
    EXPECT_FALSE(anim->IsInTransition(0));
}

// The function at the end turns each case's name into its test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Conditions, TransitionTest,
    ::testing::Values(TransitionCase{"Trigger", [](Animator* a) { a->SetTrigger("TriJump"); }, 1, "Jump"},
                      TransitionCase{"ResetTriggerCancels",
                                     [](Animator* a) {
                                         a->SetTrigger("TriJump");
                                         // Both calls come before the first tick, so the machine
                                         // never sees the trigger set.
                                         a->ResetTrigger("TriJump");
                                     },
                                     5, "Idle"},
                      // 0.5 s of jump, then its exit-time transition of 0.1 s; the trigger was used up.
                      TransitionCase{"ExitTimeBackToIdle", [](Animator* a) { a->SetTrigger("TriJump"); }, 40,
                                     "Idle"},
                      TransitionCase{"BoolOn", [](Animator* a) { a->SetBool("running", true); }, 1, "Run"},
                      TransitionCase{"BoolOnThenOff",
                                     [](Animator* a) {
                                         a->SetBool("running", true);
                                         // This tick takes the machine into Run. Without it the
                                         // bool would be off again before any transition was
                                         // tried, and the way back would go untested.
                                         a->Tick(0.02f);
                                         a->SetBool("running", false);
                                     },
                                     1, "Idle"},
                      TransitionCase{"IntEquals", [](Animator* a) { a->SetInteger("mode", 2); }, 1, "Fall"},
                      TransitionCase{"IntNotEqual", [](Animator* a) { a->SetInteger("mode", 3); }, 5, "Idle"},
                      TransitionCase{"FloatLess",
                                     [](Animator* a) {
                                         // Set before the mode so that Fall holds through the tick
                                         // below and only the later 0.2 lets it go.
                                         a->SetFloat("height", 3);
                                         a->SetInteger("mode", 2);
                                         a->Tick(0.02f);
                                         // With the mode still at 2, Idle would lead back to Fall.
                                         a->SetInteger("mode", 0);
                                         a->SetFloat("height", 0.2f);
                                     },
                                     1, "Idle"},
                      TransitionCase{"FloatNotYetLess",
                                     [](Animator* a) {
                                         a->SetFloat("height", 3);
                                         a->SetInteger("mode", 2);
                                     },
                                     5, "Fall"},
                      TransitionCase{"PlayUnknownChangesNothing",
                                     [](Animator* a) { EXPECT_FALSE(a->Play("Nope")); }, 1, "Idle"}),
    [](const ::testing::TestParamInfo<TransitionCase>& i) { return std::string(i.param.name); });

TEST_F(AnimatorTest, EventsFireOnceEachInTimeOrder) {
    anim->Play("Jump");
    Ticks(35);  // 0.7 s: past the end, then the 0.1 s fade back to Idle
    // Both events appear once each, although the ticks went on after the end and through the fade.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"OnMid", "SetFinishAnimation"}));
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventEveryLoop) {
    // Keeps the machine in Run, whose way back to Idle opens when the bool is off.
    anim->SetBool("running", true);
    anim->Play("Run");
    Ticks(50);  // 1 s of a 0.4 s loop: at 0, 0.4 and 0.8
    EXPECT_EQ(log->Count("Step1"), 3);
    // Normalized time counts loops and does not wrap: 1 s over 0.4 s is about 2.5, two full loops
    // and a half.
    EXPECT_GT(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);
}

TEST_F(AnimatorTest, OutgoingStateIsSilentDuringACrossFade) {
    anim->SetFloat("height", 3);  // Fall stays
    // Starts at nine tenths of the jump, past its middle event and just before the one at its end.
    anim->Play("Jump", 0.9f);
    ASSERT_TRUE(anim->CrossFade("Fall", 1.0f));  // one Jump length: 0.5 s
    // 0.1 s is a fifth of the 0.5 s jump, taking it from 0.9 to 1.1 and over its last event, which
    // must stay silent.
    anim->Tick(0.1f);                            // Jump passes its end at 1.0 here
    EXPECT_TRUE(anim->IsInTransition(0));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_TRUE(anim->GetNextAnimatorStateInfo(0).IsName("Fall"));
    EXPECT_EQ(log->Count("SetFinishAnimation"), 0);
    EXPECT_EQ(log->Count("Land"), 1);  // the target's event at its start does fire
    // Another 0.5 s brings the fade to 0.6 s, beyond its 0.5 s, so Fall is now the current state.
    Ticks(25);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Fall"));
    EXPECT_EQ(log->Count("SetFinishAnimation"), 0);
}

TEST_F(AnimatorTest, CrossFadeOffsetAndTransitionPoint) {
    // The hero's form: a quarter of the current length, the target from its start, the blend
    // already three quarters done.
    anim->SetBool("running", true);  // Run stays
    // The fade length is a fraction of the current state's length, so Jump has to be current
    // before the cross-fade.
    anim->Play("Jump");
    ASSERT_TRUE(anim->CrossFade("Run", 0.25f, 0, 0.0f, 0.75f));
    EXPECT_TRUE(anim->IsInTransition(0));
    anim->Tick(0.04f);  // the remaining quarter of 0.125 s is 0.031 s
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Run"));

    anim->CrossFade("Jump", 0.5f, 0.5f);  // Jump from its middle
    // Read before any tick: the offset holds as soon as the fade is asked for.
    EXPECT_NEAR(anim->GetNextAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
    // A fade during a fade starts from the state being faded into.
    anim->CrossFade("Fall", 0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_TRUE(anim->GetNextAnimatorStateInfo(0).IsName("Fall"));
}

TEST_F(AnimatorTest, TargetEventsFireDuringALongCrossFade) {
    anim->CrossFade("Jump", 2.0f);  // two Idle lengths
    // 0.3 s is 0.6 of the jump, past its middle event and short of its end, while the fade still
    // has 1.7 s to go.
    Ticks(15);                      // 0.3 s: Jump passes its middle
    EXPECT_TRUE(anim->IsInTransition(0));
    EXPECT_EQ(log->calls, (std::vector<std::string>{"OnMid"}));
}

TEST_F(AnimatorTest, SpeedAndLength) {
    anim->speed = 2.0f;
    anim->Play("Jump");
    // 0.125 s at double speed is 0.25 s of the clip, half of its 0.5 s.
    anim->Tick(0.125f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    // The length reported is the state's own and is not halved by the speed.
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    // Speed zero holds the state where it stands; the ticks below must not move it.
    anim->speed = 0.0f;
    Ticks(10);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, UnscaledModeRunsEventsWhileTimeStands) {
    GameObject* other = GameObject::Create("Menu");
    EventLog* otherLog = other->AddComponent<EventLog>();
    Animator* unscaled = other->AddComponent<Animator>();
    unscaled->SetController(MakeHeroLikeController());
    unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    unscaled->Play("Jump");
    anim->Play("Jump");
    Time::SetTimeScale(0);
    // Steps the world instead of ticking, because here it must choose between scaled and real time
    // for each animator. 40 frames are about 0.67 s, enough for the jump and its fade.
    for (int i = 0; i < 40; ++i) World::Get().Step(1.0 / 60.0);
    // The scale is global, so it is put back before the checks.
    Time::SetTimeScale(1);
    EXPECT_EQ(otherLog->calls, (std::vector<std::string>{"OnMid", "SetFinishAnimation"}));
    EXPECT_TRUE(log->calls.empty());
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
}

TEST_F(AnimatorTest, DisabledAnimatorStandsAndDeactivationResets) {
    anim->Play("Jump");
    anim->SetEnabled(false);
    // World steps are used here too, since a direct Tick would not show whether the world passes
    // over a disabled animator.
    for (int i = 0; i < 10; ++i) World::Get().Step(1.0 / 60.0);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
    anim->SetEnabled(true);
    World::Get().Step(1.0 / 60.0);
    EXPECT_GT(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    anim->SetBool("running", true);
    // Going inactive loses both the current state and the parameters: after it the machine is in
    // Idle with the bool off.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(anim->GetBool("running"));
}

TEST_F(AnimatorTest, AnEventMayStartANewStateSafely) {
    // An operation called by an event cross-fades its own animator (the hero's clips do).
    class Restarter : public Behaviour<Restarter> {
      public:
        // Runs in the middle of the animator's own tick, so the machine's state changes while its
        // events are still being delivered.
        void SetFinishAnimation() { GetComponent<Animator>()->CrossFade("Run", 0.1f); }
        static void BindOperations(Operations<Restarter>& ops) {
            ops.Bind("SetFinishAnimation", &Restarter::SetFinishAnimation);
        }
    };
    // The log is bound to the same event name and sits on the same object; both components get the
    // call.
    go->AddComponent<Restarter>();
    // Without the bool, Run would fall back to Idle after the cross-fade and the last check would
    // fail.
    anim->SetBool("running", true);
    anim->Play("Jump");
    // 0.8 s covers the 0.5 s jump and the short fade, a tenth of its length, into Run.
    Ticks(40);
    EXPECT_EQ(log->Count("SetFinishAnimation"), 1);
    EXPECT_EQ(Current(), "Run");
}

}  // namespace
