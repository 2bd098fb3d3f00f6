// Input that pushes the limits: key names with huge numbers, many fingers at one moment, and
// script files that are not files or are far too long.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A number counts by its value, so leading zeros are fine at any length, while signs and values
// outside 1 to 12 give None. The long numbers catch a reader that lets its integer wrap into the
// valid range.
TEST(KeyNames, FunctionKeyNumbersAreBounded) {
    const std::pair<const char*, KeyCode> cases[] = {
        {"F1", KeyCode::F1},
        {"f12", KeyCode::F12},
        {"F01", KeyCode::F1},
        {"F0", KeyCode::None},
        {"F13", KeyCode::None},
        {"F4294967297", KeyCode::None},  // wraps to 1 in 32 bits
        {"F2147483648", KeyCode::None},
        {"F99999999999999999999999999999999", KeyCode::None},
        {"F00000000000000000000000000000001", KeyCode::F1},
        {"F+1", KeyCode::None},
        {"F-1", KeyCode::None},
    };
    for (auto [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;

    // The script parser has to refuse such a name too, and say on which line it stood.
    InputScript s;
    std::string error;
    EXPECT_FALSE(s.Parse("1 key F4294967297\n", &error));
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}

TEST(ScriptFingers, ThousandsOfTapsAtOneMomentEachHaveAFingerAndLetGo) {
    constexpr int kTaps = 8000;
    std::string text;
    // All these taps share time 0, so they are down together and none can borrow a finger from
    // another.
    for (int i = 0; i < kTaps; ++i) text += "0 tap " + std::to_string(i % 480) + " 400\n";
    text += "0.5 tap 1 1\n0.5 tap 2 2\n";
    InputScript s;
    ASSERT_TRUE(s.Parse(text, nullptr));
    Input::Reset();

    Input::BeginFrame();
    s.Play(0);
    std::set<int> ids;
    for (const PointerEvent& e : Input::pointerEvents())
        if (e.type == PointerEvent::Type::Down) ids.insert(e.pointerId);
    // The set drops duplicates, so it reaches kTaps only if no two taps share an id.
    EXPECT_EQ(ids.size(), static_cast<size_t>(kTaps));
    EXPECT_EQ(Input::touchCount(), kTaps);

    Input::BeginFrame();
    s.Play(1.0 / 60);
    // The second frame holds just the releases. The events of the first are gone, or the count
    // would be twice kTaps.
    EXPECT_EQ(Input::pointerEvents().size(), static_cast<size_t>(kTaps));
    EXPECT_EQ(Input::touchCount(), 0);

    // Fingers that let go are free for later lines again.
    Input::BeginFrame();
    s.Play(0.5);
    std::set<int> later;
    for (const PointerEvent& e : Input::pointerEvents()) later.insert(e.pointerId);
    EXPECT_EQ(later.size(), 2u);
    // The late taps must take ids from the first batch, which shows that released ids are handed
    // out again.
    for (int id : later) EXPECT_TRUE(ids.count(id)) << id;
}

class ScriptFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep runs side by side out of each other's folder.
        // Leftovers under the same name are removed before use.
        dir = fs::temp_directory_path() / ("er-script-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ScriptFiles, WhatIsNotARegularFileOrIsTooLongIsRefused) {
    fs::path big = dir / "big.txt";
    { std::ofstream(big) << "0 key Left\n"; }
    // Sparse: the size counts, not the disk it takes.
    fs::resize_file(big, InputScript::kMaxScriptBytes + 1);
    // A plain open for reading on a fifo waits until a writer appears, and there is none here, so
    // a loader that opened it that way would hang instead of failing.
    fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    const std::pair<std::string, const char*> cases[] = {
        {dir.string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {fifo.string(), "not a regular file"},
        {big.string(), "longer than"},
        {(dir / "missing.txt").string(), "cannot read"},
    };
    for (const auto& [path, why] : cases) {
        // A fresh script and error text for each path, so a message from the previous case cannot
        // satisfy this one.
        InputScript s;
        std::string error;
        EXPECT_FALSE(s.Load(path, &error)) << path;
        EXPECT_NE(error.find(why), std::string::npos) << path << ": " << error;
    }
}

TEST_F(ScriptFiles, AFileWithoutAFinalNewlineLoadsWhole) {
    fs::path file = dir / "s.txt";
    std::string text = "0 key Left\n2 quit";  // no newline at the end
    {
        // The inner block closes the stream, which puts the text on disk before Load reads it.
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    InputScript s;
    std::string error;
    ASSERT_TRUE(s.Load(file.string(), &error)) << error;
    // Stops the test here if an action is absent, because the checks below index the second one.
    ASSERT_EQ(s.actions().size(), 2u);
    EXPECT_EQ(s.actions()[1].kind, InputScript::Action::Kind::Quit);
    EXPECT_EQ(s.actions()[1].line, 2);
}

}  // namespace
