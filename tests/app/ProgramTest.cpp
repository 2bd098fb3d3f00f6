// The program as a player or a script runs it: exit codes, messages and the state dump.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/CommandLine.h"

namespace fs = std::filesystem;

namespace {

// How a run ended: its exit code, or -1 when it did not exit normally, and all it wrote to the
// error stream. Standard output is dropped.
struct Result {
    int code;
    std::string err;
};

// `wrapped`: `args` is the whole command, which runs the program itself.
Result RunCli(const std::string& args, bool wrapped = false) {
    // The process id keeps test programs running side by side from sharing this file. Calls within
    // one process follow each other, so they can reuse the name.
    fs::path errFile = fs::temp_directory_path() / ("er-prog-err-" + std::to_string(::getpid()));
    // The shell splits this line into words, so paths in `args` must hold no spaces or special
    // characters. The redirections come last and so apply to a wrapped command as well.
    std::string cmd = (wrapped ? args : std::string(ER_PROGRAM_PATH) + " " + args) + " 2>" +
                      errFile.string() + " >/dev/null";
    int status = std::system(cmd.c_str());
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    fs::remove(errFile);
    // No program can exit with -1, so an abnormal end is never mistaken for an expected 0, 1 or 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ss.str()};
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together give each test its own folder, also when tests run in
        // parallel. It is cleared first because an earlier process with the same id may have left
        // one behind.
        dir = fs::temp_directory_path() / ("er-prog-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ProgramTest, HeadlessRunWritesTheDumpAndTheStore) {
    // Only the parent folder exists at this point; the program has to create `data` itself.
    fs::path data = dir / "data", dump = dir / "state.json";
    Result r = RunCli("--headless --frames 120 --data-dir " + data.string() + " --dump-state " + dump.string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(dump);
    nlohmann::json j = nlohmann::json::parse(in);
    EXPECT_EQ(j["frames"], 120);
    EXPECT_TRUE(j.contains("scene"));
    EXPECT_TRUE(j.contains("timeScale"));
    EXPECT_TRUE(fs::exists(data / "settings.sqlite3"));
    EXPECT_TRUE(fs::exists(data / "device-id"));
}

TEST_F(ProgramTest, BadArgumentsExitWithUsage) {
    // One fault each: an unknown flag, a flag without its value, a negative count, a word for a
    // number, a size without its second half, an unknown choice and an unsupported address scheme.
    for (const char* args : {"--bogus", "--frames", "--frames -3", "--frame-time abc", "--window 12", "--ads maybe",
                             "--server ftp://x"}) {
        Result r = RunCli(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_NE(r.err.find("usage: endless-runner"), std::string::npos) << args;
    }
}

TEST_F(ProgramTest, UnusableDataFolderFailsWithAMessage) {
    // A plain file in the folder's place fails for every user, while a folder without write
    // permission would still work for root.
    fs::path file = dir / "not-a-folder";
    std::ofstream(file) << "x";
    Result r = RunCli("--headless --frames 1 --data-dir " + file.string());
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("data folder"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, MalformedScriptLineStopsBeforeTheStart) {
    fs::path script = dir / "s.txt";
    std::ofstream(script) << "0 key Left\n1 jump high\n";
    Result r = RunCli("--headless --frames 10 --data-dir " + (dir / "d").string() + " --script " + script.string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, ScriptThatIsNotAFileOrIsTooLongStopsBeforeTheStart) {
    fs::path big = dir / "big.txt";
    std::ofstream(big) << "0 key Left\n";
    // Growing the file fills it with zero bytes up to 16 * 1,048,576 + 1 = 16,777,217, one byte
    // over 16 MiB.
    fs::resize_file(big, (size_t{16} << 20) + 1);
    // The device never reaches an end, so a reader that waits for one would hang here instead of
    // failing.
    for (std::string script : {dir.string(), std::string("/dev/zero"), big.string()}) {
        Result r =
            RunCli("--headless --frames 10 --data-dir " + (dir / "d").string() + " --script " + script);
        EXPECT_EQ(r.code, 2) << script;
        EXPECT_NE(r.err.find("cannot read the script"), std::string::npos) << script << ": " << r.err;
    }
}

TEST_F(ProgramTest, AWindowRunWithNoDisplaySaysSoAndNamesHeadless) {
    // SDL_VIDEODRIVER is removed too, since it could select a driver that needs no display and the
    // run would then succeed.
    Result r = RunCli("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(ER_PROGRAM_PATH) +
                          " --frames 10 --data-dir " + (dir / "d").string(),
                      /*wrapped=*/true);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, ScriptQuitEndsTheRunEarly) {
    fs::path script = dir / "s.txt", dump = dir / "state.json";
    std::ofstream(script) << "0.5 quit\n";
    Result r = RunCli("--headless --frames 600 --data-dir " + (dir / "d").string() + " --script " + script.string() +
                   " --dump-state " + dump.string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(dump);
    // At 60 frames a second, 0.5 s is 30 steps from time 0, and the frame that meets the quit is
    // counted as well: 31, far short of the 600 allowed.
    EXPECT_EQ(nlohmann::json::parse(in)["frames"], 31);
}

// Calls the parser directly, with no process or folder, so it needs no fixture.
TEST(CommandLineParse, ReadsEveryFlag) {
    std::string error;
    auto cl = ParseCommandLine({"--headless", "--data-dir", "D", "--seed", "9", "--frames", "5", "--frame-time",
                                "0.02", "--lang", "ru", "--device-id", "abc", "--ads", "earned", "--window",
                                "600x1000", "--server", "https://example.test"},
                               &error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->dataDir, "D");
    EXPECT_EQ(cl->seed, 9u);
    EXPECT_EQ(cl->frames, 5);
    EXPECT_DOUBLE_EQ(cl->frameTime, 0.02);
    EXPECT_EQ(cl->lang, "ru");
    EXPECT_EQ(cl->ads, "earned");
    EXPECT_EQ(cl->windowWidth, 600);
    // "600x1000" is split at the x, width first.
    EXPECT_EQ(cl->windowHeight, 1000);
}

}  // namespace
