// Rounding, random ranges, dates, key names and the input script's parser.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Math.h"
#include "engine/core/Operations.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/time/Clock.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

TEST(Numbers, RoundHalfEven) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. A result of -0.0 for -0.5 would
    // pass as well, since it compares equal to 0.
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2},   {-0.5, 0}, {-2.5, -2},
                                               {3.5, 4}, {2.4, 2}, {-1.6, -2}, {0.0, 0}};
    for (auto [in, out] : cases) EXPECT_EQ(Mathf::RoundHalfEven(in), out) << in;
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    // 1e30 is far beyond an int, and converting it directly is undefined in C++, so the result has
    // to be held at the largest int.
    EXPECT_EQ(Mathf::RoundToInt(1e30f), 2147483647);
    EXPECT_EQ(Mathf::ClampToInt(1LL << 40), 2147483647);
    EXPECT_EQ(Mathf::ClampToInt(-(1LL << 40)), -2147483647 - 1);
}

TEST(Numbers, RandomRangesKeepTheirBounds) {
    Random::InitState(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // upper bound excluded
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);  // both included
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    // The bounds checks alone would pass for a generator stuck on 1. The flags show that both
    // ends, 0 and 2, are really drawn.
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives back its first argument, with no error and no swapping of
    // the bounds.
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
    // A tick is 100 ns, counted from the start of year 1: 730,119 days of 864,000,000,000 ticks
    // each make this number.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000LL);
    EXPECT_EQ(DateTime::FromBinary(d.ToBinary()), d);
    EXPECT_EQ(d.AddDays(6).Month(), 1);
    EXPECT_EQ(d.AddDays(6).Year(), 2027);
    // A day past the end of the month is pulled back to its last day and does not run over into
    // March.
    EXPECT_EQ(DateTime(2024, 2, 31).Day(), 29);  // clamped
}

TEST(Numbers, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{0, 270, 0}, Vector3{350, 10, 5}}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        Quaternion q1 = Quaternion::Euler(e), q2 = Quaternion::Euler(back);
        // Compares the rotations and not the angles, as different angle triples can describe the
        // same rotation.
        EXPECT_LT(Quaternion::Angle(q1, q2), 0.01f);
    }
}

TEST(InputScriptParse, AcceptsEveryActionAndRejectsMalformedLines) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(
        s.Parse("# a comment\n"
                "0.5 press NextButtonClick\n"
                "1 tap 240 400   # trailing comment\n"
                "1.5 drag 10 10 200 10 0.3\n"
                "2 swipe left\n"
                "2 key Escape\n"
                "3 hold Space 0.5\n"
                "3.5 screenshot /tmp/shot.png\n"
                "3.5 dump /tmp/state.json\n"
                "4 quit\n",
                &error))
        << error;
    // Ten lines, but the one holding only a comment adds no action.
    EXPECT_EQ(s.actions().size(), 9u);

    const std::pair<const char*, int> bad[] = {
        {"x press A\n", 1},    {"1 press\n", 1},        {"1 tap 1\n", 1}, {"1 swipe sideways\n", 1},
        {"1 key Nope\n", 1},   {"2 quit\n1 quit\n", 2}, {"1 dance\n", 1}, {"\n\n1 drag 1 2 3 4\n", 3},
        {"1 screenshot\n", 1}, {"1 dump a b\n", 1},
    };
    for (auto [text, line] : bad) {
        // The same script object is parsed again and again, so a failed parse must not disturb the
        // next one.
        EXPECT_FALSE(s.Parse(text, &error)) << text;
        EXPECT_NE(error.find("line " + std::to_string(line)), std::string::npos) << error;
    }
}

TEST(InputScriptPlay, TapsAndKeysGoDownAndUp) {
    Input::Reset();
    InputScript s;
    ASSERT_TRUE(s.Parse("0 tap 240 400\n0 key Left\n", nullptr));
    Input::BeginFrame();
    s.Play(0);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Down);
    // BeginFrame has to come before each Play: it starts a new frame, so the release shows up
    // alone and not together with the press.
    Input::BeginFrame();
    s.Play(1.0 / 60);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Up);
    EXPECT_TRUE(s.finished());
}

}  // namespace

namespace {

TEST(Numbers, DateArithmeticLandsOnTheTickWritten) {
    const DateTime base(2026, 3, 1, 12, 0, 0);
    struct Case {
        double seconds;
        int64_t ticks;
    };
    // Many decimal fractions have no exact double, so seconds times 10,000,000 can fall just
    // beside a whole tick, and cutting off the fraction could lose one. Hence 2.3 s must give
    // exactly 23,000,000, and negative amounts must land as exactly.
    const Case cases[] = {{0.3, 3'000'000}, {2.3, 23'000'000},        {1e-7, 1},
                          {3e-7, 3},        {-0.7, -7'000'000},       {86400.1, 864'001'000'000LL},
                          {0.0000003, 3},   {59.9999999, 599'999'999}};
    for (const Case& c : cases)
        EXPECT_EQ(base.AddSeconds(c.seconds).Ticks() - base.Ticks(), c.ticks) << c.seconds;
    // 0.7 minutes is 42 s, or 420,000,000 ticks, and 0.1 hours is 360 s, or 3,600,000,000.
    EXPECT_EQ(base.AddMinutes(0.7).Ticks() - base.Ticks(), 420'000'000);
    EXPECT_EQ(base.AddHours(0.1).Ticks() - base.Ticks(), 3'600'000'000LL);
    EXPECT_EQ(base.AddDays(-1).Day(), 28);  // 2026 is not a leap year
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1).Day(), 29);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), 1);  // a Monday
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Year(), 9999);

    // The binary form keeps the kind bits out of the ticks; a foreign kind reads the same ticks.
    for (const DateTime& d : {DateTime(1, 1, 1), base, DateTime(9999, 12, 31, 23, 59, 59, 999)}) {
        // The binary form holds UTC, so in a zone off UTC the shift could push the first and last
        // dates out of the calendar. The round trip has to hold there too.
        int64_t b = d.ToBinary();
        EXPECT_LT(b, 0);  // the local-kind bit is the sign bit
        EXPECT_EQ(DateTime::FromBinary(b), d);
        EXPECT_EQ(DateTime::FromBinary(d.Ticks() | (1LL << 62)), d);
    }
}

TEST(Numbers, BinaryDatesHoldTheMomentInUtc) {
    Clock::SetUtcOffsetForTests(3 * 3600);  // a zone three hours ahead of UTC
    DateTime local(2026, 12, 26, 12, 0, 0);
    int64_t b = local.ToBinary();
    // The mask keeps the low 62 bits and drops the two kind bits. Noon local time, three hours
    // ahead, is stored as 9:00.
    EXPECT_EQ(b & 0x3FFFFFFFFFFFFFFFLL, DateTime(2026, 12, 26, 9, 0, 0).Ticks());
    EXPECT_EQ(DateTime::FromBinary(b), local);
    // A value written elsewhere in UTC kind keeps its ticks.
    EXPECT_EQ(DateTime::FromBinary(local.Ticks() | (1LL << 62)), local);
    // The offset is shared state that outlives this test, so it is cleared again. Only EXPECT
    // checks come before, and a failing one does not skip this line.
    Clock::SetUtcOffsetForTests(std::nullopt);
}

TEST(Numbers, RandomBoundsAtTheEdgesOfTheRange) {
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        // The width of this range is 4,294,967,295, which does not fit an int, so a plain int
        // subtraction inside Range would overflow.
        int v = Random::Range(-2147483647 - 1, 2147483647);
        ASSERT_LT(v, 2147483647);
        // The upper bound is excluded, so -3 is the only value this range can give.
        ASSERT_EQ(Random::Range(-3, -2), -3);
        float f = Random::Range(-1.0f, -1.0f);
        ASSERT_EQ(f, -1.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST(Numbers, OperationArgumentsConvertWithoutOverflow) {
    EXPECT_EQ(ArgToInt(Arg{1e20f}), 2147483647);
    EXPECT_EQ(ArgToInt(Arg{-1e20f}), -2147483647 - 1);
    // Arguments drop the fraction, so 2.9 gives 2, unlike RoundToInt, which rounds to the nearest.
    EXPECT_EQ(ArgToInt(Arg{2.9f}), 2);
    EXPECT_EQ(ArgToInt(Arg{std::string("17")}), 17);
    EXPECT_FLOAT_EQ(ArgToFloat(Arg{std::string("0.25")}), 0.25f);
    EXPECT_TRUE(ArgToBool(Arg{std::string("true")}));
}

class ScriptPlay : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    // Plays frames of 1/60 s from `from` up to `to` seconds, calling `each` after every frame.
    template <class F>
    void Run(InputScript& s, int frames, F each) {
        // `each` runs before the clock moves on, so it sees the input of the frame just played.
        // Frame i is played at about i/60 s, and a second call goes on from where the first
        // stopped.
        for (int i = 0; i < frames; ++i) {
            Input::BeginFrame();
            s.Play(now);
            each(i);
            now += 1.0 / 60;
        }
    }
    double now = 0;
};

TEST_F(ScriptPlay, DragsMoveInStepsAndEndWhereTheyWereAimed) {
    InputScript s;
    ASSERT_TRUE(s.Parse("0 drag 0 0 300 0 0.25\n", nullptr));
    std::vector<float> xs;
    int ups = 0;
    Run(s, 30, [&](int) {
        for (const PointerEvent& e : Input::pointerEvents()) {
            if (e.type == PointerEvent::Type::Drag) xs.push_back(e.position.x);
            if (e.type == PointerEvent::Type::Up) ++ups;
        }
    });
    ASSERT_FALSE(xs.empty());
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]);
    // The script's coordinates are not the ones events carry, so the aimed point goes through
    // ToScreen before it is compared.
    const float toScreen = InputScript::ToScreen({300, 0}).x;
    EXPECT_FLOAT_EQ(xs.back(), toScreen);
    EXPECT_EQ(xs.size(), 15u);  // 0.25 s at 60 frames a second
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(s.finished());
}

TEST_F(ScriptPlay, AHoldLastsItsSecondsToTheFrame) {
    InputScript s;
    ASSERT_TRUE(s.Parse("0.5 hold Space 0.5\n", nullptr));
    int held = 0;
    Run(s, 120, [&](int) { held += Input::GetKey(KeyCode::Space) ? 1 : 0; });
    // 0.5 s at 60 frames a second is 30 frames. The clock is a running sum of 1/60, so frame times
    // can sit slightly off 0.5 and 1.0, and that must not gain or lose a frame.
    EXPECT_EQ(held, 30);
}

TEST_F(ScriptPlay, LinesAtTheSameTimeAllHappen) {
    InputScript s;
    ASSERT_TRUE(
        s.Parse("0 tap 10 10\n0 tap 400 700\n0 key Left\n0 key Left\n"
                "0.1 drag 0 0 100 0 0.5\n0.2 tap 50 50\n0.2 hold Left 0.2\n0.25 key Left\n",
                nullptr));
    int downs = 0, ups = 0, leftDowns = 0;
    std::set<int> dragIds;
    Run(s, 60, [&](int) {
        for (const PointerEvent& e : Input::pointerEvents()) {
            downs += e.type == PointerEvent::Type::Down;
            ups += e.type == PointerEvent::Type::Up;
            if (e.type == PointerEvent::Type::Drag) dragIds.insert(e.pointerId);
        }
        // GetKeyDown adds at most one per frame, so reaching 4 needs four separate frames: the two
        // presses at time 0 cannot merge, and the one at 0.25 must count although the hold is
        // still on.
        leftDowns += Input::GetKeyDown(KeyCode::LeftArrow);
    });
    // Three taps and one drag.
    EXPECT_EQ(downs, 4);
    EXPECT_EQ(ups, 4);  // the tap during the drag does not end the drag
    // One id across the drag means the finger stays the same while other taps come and go beside
    // it.
    EXPECT_EQ(dragIds.size(), 1u);
    EXPECT_EQ(leftDowns, 4);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(s.finished());
}

}  // namespace

namespace {

TEST_F(ScriptPlay, ScreenshotsAndDumpsGoToTheirOwnHandlerAtTheirTime) {
    InputScript s;
    ASSERT_TRUE(s.Parse("0.25 screenshot a.png\n0.5 dump b.json\n", nullptr));
    std::vector<std::pair<std::string, int>> shots, dumps;
    int frame = 0;
    InputScript::SetScreenshotHandler([&](const std::string& file, std::string*) {
        shots.emplace_back(file, frame);
        return true;
    });
    InputScript::SetDumpHandler([&](const std::string& file, std::string*) {
        dumps.emplace_back(file, frame);
        return true;
    });
    // The handlers run inside Play, before this callback, so during frame n `frame` still holds n.
    // The shot at 0.25 s therefore records 15, and the dump at 0.5 s records 30.
    Run(s, 60, [&](int i) { frame = i + 1; });
    // The handlers are static and hold references to this test's locals, so they must be removed
    // before it returns.
    InputScript::SetScreenshotHandler(nullptr);
    InputScript::SetDumpHandler(nullptr);
    EXPECT_EQ(shots, (std::vector<std::pair<std::string, int>>{{"a.png", 15}}));
    EXPECT_EQ(dumps, (std::vector<std::pair<std::string, int>>{{"b.json", 30}}));
}

TEST_F(ScriptPlay, QuitEndsTheRunAtItsTimeAndNotBefore) {
    // The quit request is shared by the whole process. It is cleared first so an old one is not
    // taken for this script's, and again at the end so it does not reach later tests.
    Application::ClearQuit();
    InputScript s;
    ASSERT_TRUE(s.Parse("0.5 quit\n", nullptr));
    int quitFrame = -1;
    Run(s, 60, [&](int i) {
        // Keeps only the first frame on which the request is seen, which at 0.5 s is frame 30.
        if (quitFrame < 0 && Application::quitRequested()) quitFrame = i;
    });
    EXPECT_EQ(quitFrame, 30);
    Application::ClearQuit();
}

}  // namespace
