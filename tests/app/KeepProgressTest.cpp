// The program keeps the player's progress through what goes wrong around it: a settings file
// locked by another process, and a lost or damaged device identifier.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/platform/Settings.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "state/SaveLoadData.h"
#include "support/Scenario.h"

namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string, so a comparison with a real id also fails when the file
// is gone.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path StoreFile(const scenario::Folder& folder) {
    return folder.data() / engine::SqliteSettingsStore::kFileName;
}

// Opens the store afresh on each call, so the value comes from the file and not from the memory of
// an earlier run. A store that cannot be opened records a test failure and gives -1, which no
// expected launch count equals. Call it only when no LockHolder is alive on the same file.
int StoredInt(const scenario::Folder& folder, const char* key) {
    std::string error;
    auto store = engine::SqliteSettingsStore::Open(StoreFile(folder).string(), &error);
    EXPECT_TRUE(store) << error;
    return store ? store->GetInt(key, -1) : -1;
}

// Another process holding the write lock on the settings file for `seconds` (until killed when
// negative), as a second copy of the game or a tool would.
class LockHolder {
  public:
    // Returns only once the child has the lock or has failed to get it, so a caller that finds
    // locked() true can start the program at once. If no pipe can be made, nothing is forked and
    // locked() stays false.
    LockHolder(const fs::path& file, double seconds) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            sqlite3* db = nullptr;
            // The child leaves through _exit, which skips the exit handlers and buffered output it
            // inherited from the test process. A failure also closes its end of the pipe, and that
            // is how the parent learns of it.
            if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) ::_exit(2);
            // EXCLUSIVE takes the lock right here; a plain BEGIN would wait for the first
            // statement that needs one, and the byte below would be sent too early.
            if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) ::_exit(3);
            char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) ::_exit(4);
            if (seconds < 0) ::pause();
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        // Waits for the child's byte or for the end of the pipe. The end can be seen only because
        // the parent closed its own writing end first; otherwise a child that died early would
        // leave this read waiting forever.
        locked_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    // Killing the child makes the system drop its file lock, and waiting for it means the lock is
    // gone when the block ends. The guard matters: kill with -1 would signal every process it may
    // reach.
    ~LockHolder() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    bool locked() const { return locked_; }

  private:
    // Stays -1 without a pipe and becomes -1 when fork fails, so one test for a positive value
    // covers both.
    pid_t pid_ = -1;
    bool locked_ = false;
};

// Frames enough for the loading scene to count the launch and save it.
constexpr int kPastTheLaunchCount = static_cast<int>(scenario::kMenuReady * 60);

TEST(KeepProgress, ASaveThatMetALockIsMadeOnceTheLockEnds) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    // Read before the lock is taken, as the count to compare with afterwards.
    const int launches = StoredInt(folder, "SaveTotalUseGame");
    ASSERT_GT(launches, 0);
    scenario::Result r;
    {
        // Longer than a write waits for it, so the start's saves fail while it lasts.
        LockHolder lock(StoreFile(folder), 4);
        ASSERT_TRUE(lock.locked());
        r = scenario::Play(folder, "", kPastTheLaunchCount);
    }
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // Proves that a save really failed on the way; without it a run that missed the lock would
    // pass too.
    EXPECT_NE(r.errors.find("database is locked"), std::string::npos)
        << "the lock was never met: " << r.errors;
    // Exactly one more: the failed attempts neither lose the launch nor count it twice.
    EXPECT_EQ(StoredInt(folder, "SaveTotalUseGame"), launches + 1);
}

TEST(KeepProgress, ALockThatOutlastsTheExitEndsWithAMessageAndExitOne) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const int launches = StoredInt(folder, "SaveTotalUseGame");
    scenario::Result r;
    {
        // A negative time holds the lock until the end of the block, so the program cannot outwait
        // it. The count below is read after the block, when the file is free again.
        LockHolder lock(StoreFile(folder), -1);
        ASSERT_TRUE(lock.locked());
        r = scenario::Play(folder, "", kPastTheLaunchCount);
    }
    EXPECT_EQ(r.exitCode, 1) << r.errors;
    EXPECT_NE(r.errors.find("could not save the settings"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("locked"), std::string::npos) << r.errors;
    EXPECT_EQ(StoredInt(folder, "SaveTotalUseGame"), launches);
}

TEST(KeepProgress, ALostOrDamagedDeviceIdComesBackFromTheSettings) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    scenario::Seed(folder, [] { SaveLoadData::SaveData("SaveCoin", "777"); });
    const fs::path idFile = folder.data() / "device-id";
    const std::string id = ReadFile(idFile);
    const int frames = static_cast<int>(scenario::kMenuReady * 60);

    // The last case has the form of an id, 32 hexadecimal digits, so a check of the form alone
    // would not notice the swap.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"deleted", std::nullopt},
        {"damaged", "not a device id\n"},
        {"replaced", "0123456789abcdef0123456789abcdef\n"},
    };
    for (const auto& [name, content] : cases) {
        if (content)
            std::ofstream(idFile, std::ios::binary) << *content;
        else
            fs::remove(idFile);
        auto r = scenario::Play(folder, "", frames);
        ASSERT_EQ(r.exitCode, 0) << name << ": " << r.errors;
        EXPECT_EQ(r.dump["totals"]["coin"], 777) << name;
        EXPECT_NE(r.errors.find("restored from the settings"), std::string::npos) << name << ": " << r.errors;
        // The original id must be back in the file, not a fresh one. Each following case also
        // starts from this restored state.
        EXPECT_EQ(ReadFile(idFile), id) << name;
    }

    // An id given for one run reads the protected values as new and changes nothing kept.
    auto other = scenario::Play(folder, "", frames, {"--device-id", "fedcba9876543210fedcba9876543210"});
    ASSERT_EQ(other.exitCode, 0) << other.errors;
    EXPECT_NE(other.dump["totals"]["coin"], 777);
    EXPECT_EQ(ReadFile(idFile), id);
    auto back = scenario::Play(folder, "", frames);
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    EXPECT_EQ(back.dump["totals"]["coin"], 777);
    // No restoring was needed, which shows that the run with the other id left the file and the
    // settings matching.
    EXPECT_EQ(back.errors.find("restored"), std::string::npos) << back.errors;
}

}  // namespace
