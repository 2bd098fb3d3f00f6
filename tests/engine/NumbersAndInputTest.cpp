// Rounding, random ranges, dates, key names and the input script's parser.
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace {

// Checks the number, date and rotation helpers on worked values, then the input script in two
// stages: parsing text into actions, and playing them into the global input state. The random
// generator and the input state are shared by the whole program, so the tests that use them seed
// or reset them first. Playback goes frame by frame: a new input frame is begun, then the script
// is played up to the given time.
TEST(Numbers, RoundHalfEven) {
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2. Values that are not ties, such
    // as -1.6, go to the nearest.
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-2.5, -2},
                                               {3.5, 4}, {2.4, 2}, {-1.6, -2}, {0.0, 0}};
    for (auto [in, out] : cases) EXPECT_EQ(Mathf::RoundHalfEven(in), out) << in;
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(1e30f), 2147483647);
    // 1LL << 40 has 32 zero low bits, so plain truncation to 32 bits would give 0 where the clamp
    // gives the largest int.
    EXPECT_EQ(Mathf::ClampToInt(1LL << 40), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(Mathf::ClampToInt(-(1LL << 40)), -2147483647 - 1);
}

TEST(Numbers, RandomRangesKeepTheirBounds) {
    // A fixed seed makes the 20000 draws the same on each run, so the two flags below cannot fail
    // by chance.
    Random::InitState(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        // Whole-number arguments pick the range without its upper end; the float arguments below
        // pick the one that may include it.
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // upper bound excluded
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);  // both included
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    Random::InitState(7);
    int a = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), a);  // same seed, same sequence
}

TEST(Numbers, DatesRoundTripThroughTicksAndBinary) {
    DateTime d(2026, 12, 26, 8, 30, 15);
    EXPECT_EQ(d.Year(), 2026);
    EXPECT_EQ(d.Month(), 12);
    EXPECT_EQ(d.Day(), 26);
    EXPECT_EQ(d.Hour(), 8);
    EXPECT_EQ(d.Minute(), 30);
    EXPECT_EQ(d.Second(), 15);
    EXPECT_EQ(d.DayOfWeek(), 6);  // a Saturday
    // Ticks are 100 ns units counted from the start of year 1, here 730119 whole days.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000LL);
    EXPECT_EQ(DateTime::FromBinary(d.ToBinary()), d);
    // Day 26 plus 6 is day 32 of December, which is 1 January of the next year.
    EXPECT_EQ(d.AddDays(6).Month(), 1);
    EXPECT_EQ(d.AddDays(6).Year(), 2027);
    EXPECT_EQ(DateTime(2024, 2, 31).Day(), 29);  // clamped
}

TEST(Numbers, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{0, 270, 0}, Vector3{350, 10, 5}}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        Quaternion q1 = Quaternion::Euler(e), q2 = Quaternion::Euler(back);
        // The rotations are compared, not the angles, because different angles can mean the same
        // turn: 350 degrees and -10 degrees about x are equal.
        EXPECT_LT(Quaternion::Angle(q1, q2), 0.01f);
    }
}

TEST(InputScriptParse, AcceptsEveryActionAndRejectsMalformedLines) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("# a comment\n"
                        "0.5 press NextButtonClick\n"
                        "1 tap 240 400   # trailing comment\n"
                        "1.5 drag 10 10 200 10 0.3\n"
                        "2 swipe left\n"
                        "2 key Escape\n"
                        "3 hold Space 0.5\n"
                        "4 quit\n",
                        &error))
        << error;
    // Eight lines less the comment line leave seven actions. Two of them share the time 2, so
    // equal times are allowed.
    EXPECT_EQ(s.actions().size(), 7u);

    const std::pair<const char*, int> bad[] = {
        {"x press A\n", 1},         {"1 press\n", 1},         {"1 tap 1\n", 1},
        {"1 swipe sideways\n", 1},  {"1 key Nope\n", 1},      {"2 quit\n1 quit\n", 2},
        {"1 dance\n", 1},           {"\n\n1 drag 1 2 3 4\n", 3},
    };
    for (auto [text, line] : bad) {
        EXPECT_FALSE(s.Parse(text, &error)) << text;
        EXPECT_NE(error.find("line " + std::to_string(line)), std::string::npos) << error;
    }
}

TEST(InputScriptPlay, TapsAndKeysGoDownAndUp) {
    Input::Reset();
    InputScript s;
    // Both actions are due at time 0, so the first Play starts them together.
    ASSERT_TRUE(s.Parse("0 tap 240 400\n0 key Left\n", nullptr));
    Input::BeginFrame();
    s.Play(0);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Down);
    // Beginning a frame drops the events of the last one. Without it the Down would still be
    // listed beside the Up.
    Input::BeginFrame();
    // The release comes with the next Play, one frame after the press, so a tap or key is seen as
    // down and then up.
    s.Play(1.0 / 60);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Up);
    EXPECT_TRUE(s.finished());
}

}  // namespace
