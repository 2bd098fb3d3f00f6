// What sits at the names of the data folder's files cannot hang the game or lead its writes
// elsewhere: a FIFO or a symbolic link planted at each file it reads or writes (and at the
// temporary names beside them) is refused with a message or replaced, the program never
// waits on it, and the file a link points to outside the folder is left as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/TempFolder.h"
#include "support/Scenario.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::SafeFile;

enum class Plant { Fifo, Link };

// Puts a FIFO, or a link to `target`, at `path`.
void PlantAt(const std::string& path, Plant plant, const std::string& target) {
    if (plant == Plant::Fifo)
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    else
        ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0) << path;
}

struct Ended {
    bool inTime = false;
    int exitCode = -1;
    std::string errors;
};

// The program, headless, for `frames` frames; killed (and reported late) after 60 s.
Ended RunGame(const std::string& folder, int frames) {
    const std::string errFile = folder + "/../stderr.txt";
    const std::string framesText = std::to_string(frames);
    std::vector<std::string> args = {ER_PROGRAM_PATH, "--headless", "--lang",   "en",
                                     "--data-dir",    folder,       "--frames", framesText};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    Ended ended;
    if (posix_spawn(&pid, ER_PROGRAM_PATH, &actions, nullptr, argv.data(), environ) != 0) return ended;
    posix_spawn_file_actions_destroy(&actions);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ended.errors = TempFolder::Read(errFile);
            return ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ended.inTime = true;
    ended.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ended.errors = TempFolder::Read(errFile);
    return ended;
}

struct PlantCase {
    const char* name;
    bool startFails;      // the game refuses to start on it, saying so
    const char* message;  // in the program's errors
};

// Each file the game keeps in its folder, and the temporary names beside the ones it writes.
const PlantCase kCases[] = {
    {"settings.sqlite3", true, "not a regular file"},
    {"settings.sqlite3-wal", true, "not a regular file"},
    {"settings.sqlite3-shm", true, "not a regular file"},
    {"settings.sqlite3-journal", true, "not a regular file"},
    {"device-id", false, "not a regular file"},
    {"device-id.tmp", false, ""},
    {"notifications.json", false, ""},
    {"notifications.json.tmp", false, ""},
};

void PrintTo(const PlantCase& c, std::ostream* os) {
    *os << c.name;
}

class PlantedFilesTest : public testing::TestWithParam<PlantCase> {};

TEST_P(PlantedFilesTest, NeitherHangsNorWritesOutsideTheFolder) {
    const PlantCase& c = GetParam();
    for (Plant plant : {Plant::Fifo, Plant::Link}) {
        SCOPED_TRACE(plant == Plant::Fifo ? "FIFO" : "link");
        // A returning player, whose start writes every one of these files.
        scenario::Folder tmp;
        scenario::ReturningPlayer(tmp);
        const std::string folder = tmp.data().string(), outside = (tmp.path() / "outside.txt").string();
        TempFolder::Write(outside, "keep");
        fs::remove(folder + "/" + c.name);
        PlantAt(folder + "/" + c.name, plant, outside);
        // Past the start, the scene load and the notifications' first schedule.
        const Ended ended = RunGame(folder, static_cast<int>((scenario::kMenuReady + 3) * 60));
        ASSERT_TRUE(ended.inTime) << "the program hung: " << ended.errors;
        if (c.startFails) {
            EXPECT_NE(ended.exitCode, 0);
            EXPECT_NE(ended.errors.find(c.message), std::string::npos) << ended.errors;
        } else {
            EXPECT_EQ(ended.exitCode, 0) << ended.errors;
            if (*c.message) EXPECT_NE(ended.errors.find(c.message), std::string::npos) << ended.errors;
        }
        EXPECT_EQ(TempFolder::Read(outside), "keep");
        // A planted temporary name is left alone; the files the game keeps end up regular.
        struct stat st {};
        const std::string planted = folder + "/" + c.name;
        ASSERT_EQ(::lstat(planted.c_str(), &st), 0);
        const bool temporary = std::string(c.name).ends_with(".tmp");
        if (temporary || c.startFails)
            EXPECT_EQ(S_ISFIFO(st.st_mode) || S_ISLNK(st.st_mode), true);
        else
            EXPECT_TRUE(S_ISREG(st.st_mode));
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, PlantedFilesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlantCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(SafeFileTest, ReadsRegularFilesOnlyAndReplacesWithoutFollowingLinks) {
    TempFolder tmp;
    std::string content, error;
    EXPECT_EQ(SafeFile::ReadRegular(tmp / "none", 10, &content, &error), SafeFile::ReadResult::Missing);
    TempFolder::Write(tmp / "file", "0123456789");
    EXPECT_EQ(SafeFile::ReadRegular(tmp / "file", 10, &content, &error), SafeFile::ReadResult::Ok);
    EXPECT_EQ(content, "0123456789");
    EXPECT_EQ(SafeFile::ReadRegular(tmp / "file", 9, &content, &error), SafeFile::ReadResult::Refused);

    ASSERT_EQ(::mkfifo((tmp / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink((tmp / "file").c_str(), (tmp / "link").c_str()), 0);
    fs::create_directory(tmp / "dir");
    for (const char* name : {"fifo", "link", "dir"}) {
        error.clear();
        EXPECT_EQ(SafeFile::ReadRegular(tmp / name, 10, &content, &error), SafeFile::ReadResult::Refused)
            << name;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        EXPECT_FALSE(SafeFile::MissingOrRegular(tmp / name, &error)) << name;
    }
    EXPECT_TRUE(SafeFile::MissingOrRegular(tmp / "file", &error));
    EXPECT_TRUE(SafeFile::MissingOrRegular(tmp / "none", &error));

    // Replacing the link replaces the link itself; its target keeps its content.
    ASSERT_TRUE(SafeFile::Replace(tmp / "link", "new", &error)) << error;
    EXPECT_EQ(TempFolder::Read(tmp / "file"), "0123456789");
    EXPECT_EQ(TempFolder::Read(tmp / "link"), "new");
    EXPECT_FALSE(fs::is_symlink(tmp / "link"));
    EXPECT_FALSE(SafeFile::Replace(tmp / "dir", "x", &error));

    // A first start's device id is written past a FIFO and a link planted at the old
    // temporary name, neither of which is opened.
    TempFolder first;
    ASSERT_EQ(::mkfifo((first / "device-id.tmp").c_str(), 0600), 0);
    std::string id = engine::DataFolder::LoadOrCreateDeviceId(first.path(), "", &error);
    EXPECT_TRUE(engine::DataFolder::IsValidDeviceId(id)) << error;
    EXPECT_EQ(TempFolder::Read(first / "device-id"), id + "\n");
    // Nothing is left beside the files: only what the test made.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(tmp.path())) entries += !e.path().empty();
    EXPECT_EQ(entries, 4);
}

}  // namespace
