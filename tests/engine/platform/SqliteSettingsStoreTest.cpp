// The on-disk settings store: values by type, deletes, what survives a close or a crash, and
// damaged files.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/platform/SqliteSettingsStore.h"
#include "engine/platform/TempFolder.h"

using engine::SqliteSettingsStore;

namespace {

// Runs the settings store against a real SQLite file in a temporary folder. Many tests follow one
// pattern: write through one store, destroy it at the end of a scope, then open the same file
// again and look at what was kept. Writes become durable at Flush, so where a scope ends relative
// to the flush decides what the next store must see. Two stores open at once provoke a lock
// conflict, a killed child process tests that a flush is whole, and the tests near the end prepare
// the file with plain SQL first.
class SqliteSettingsStoreTest : public ::testing::Test {
  protected:
    // Opens the shared file. A failure is recorded with EXPECT, since ASSERT cannot be used in a
    // function that returns a value, and the caller then gets null.
    std::unique_ptr<SqliteSettingsStore> Open() {
        std::string error;
        auto store = SqliteSettingsStore::Open(file_, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    // Declared before file_, whose initializer uses it.
    TempFolder folder_;
    std::string file_ = folder_ / SqliteSettingsStore::kFileName;
};

TEST_F(SqliteSettingsStoreTest, ValuesRoundTripByTypeAcrossReopen) {
    // Includes both ends of the int range, where a narrowing or sign error would show.
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"negative", -1}, {"max", INT_MAX}, {"min", INT_MIN}};
    // The explicit length 3 keeps the byte after the NUL, which a plain C string would drop. The
    // key with SQL in it would break a statement built by pasting text together, and the empty key
    // must work like any other.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"plain", "001;009;012"},
        {"unicode", "Привет 日本語 العربية 😀"},
        {"long", std::string(200000, 'x') + "end"},
        {"inner nul", std::string("a\0b", 3)},
        {"'; DROP TABLE settings; --", "key is outside input"},
        {"", "empty key"},
    };
    {
        auto store = Open();
        for (auto& [k, v] : ints) store->SetInt(k, v);
        for (auto& [k, v] : texts) store->SetString(k, v);
        ASSERT_TRUE(store->Flush());
    }
    auto store = Open();
    // The fallback 42 is none of the stored numbers, so a lost value cannot pass for a kept one.
    for (auto& [k, v] : ints) EXPECT_EQ(store->GetInt(k, 42), v) << k;
    for (auto& [k, v] : texts) EXPECT_EQ(store->GetString(k, "default"), v) << k;
    auto keys = store->Keys();
    // 4 numbers and 7 texts make 11 keys, the empty key among them.
    EXPECT_EQ(keys.size(), ints.size() + texts.size());
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    EXPECT_EQ(store->GetString("missing", "none"), "none");
}

// Types are not converted: the text "12" is not read as a number, nor the number 5 as text. The
// key still exists, so HasKey is true even where a getter gives its default.
TEST_F(SqliteSettingsStoreTest, ReadingTheOtherTypeGivesTheDefault) {
    {
        auto store = Open();
        store->SetInt("count", 5);
        store->SetString("name", "12");
        EXPECT_EQ(store->GetString("count", "d"), "d");
        EXPECT_EQ(store->GetInt("name", 9), 9);
        EXPECT_TRUE(store->HasKey("count"));
        store->SetString("count", "now text");  // a key may change type
        ASSERT_TRUE(store->Flush());
    }
    auto store = Open();
    // After the type change the old number must be gone; the default -3 tells it apart from the
    // earlier 5.
    EXPECT_EQ(store->GetInt("count", -3), -3);
    EXPECT_EQ(store->GetString("count", ""), "now text");
    EXPECT_EQ(store->GetInt("name", 9), 9);
}

TEST_F(SqliteSettingsStoreTest, DeletesLastAfterFlush) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "three");
        ASSERT_TRUE(store->Flush());
        store->DeleteKey("b");
        // Deleting a key that is not there does nothing, and the next flush still succeeds.
        store->DeleteKey("never there");
        EXPECT_FALSE(store->HasKey("b"));
        ASSERT_TRUE(store->Flush());
    }
    {
        auto store = Open();
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "c"}));
        store->DeleteAll();
        EXPECT_TRUE(store->Keys().empty());
        store->SetInt("after", 1);  // writes after a delete-all belong to the same flush
        ASSERT_TRUE(store->Flush());
    }
    // Only the key written after DeleteAll is left, so the delete did not also swallow the later
    // write of the same flush.
    EXPECT_EQ(Open()->Keys(), std::vector<std::string>{"after"});
}

TEST_F(SqliteSettingsStoreTest, CloseWithoutFlushRollsBackToTheLastFlush) {
    {
        auto store = Open();
        store->SetInt("coins", 100);
        store->SetString("hero", "001");
        ASSERT_TRUE(store->Flush());
        // From here on nothing is flushed. The overwrite, the new key and the delete must all be
        // undone when the store closes at the end of the scope.
        store->SetInt("coins", 250);
        store->SetInt("extra", 1);
        store->DeleteKey("hero");
        // This process reads its own unflushed writes.
        EXPECT_EQ(store->GetInt("coins", 0), 250);
        EXPECT_FALSE(store->HasKey("hero"));
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins", 0), 100);
    EXPECT_EQ(store->GetString("hero", ""), "001");
    EXPECT_FALSE(store->HasKey("extra"));
}

// Opening must fail with a message naming the file, and the bytes on disk must stay as they were,
// so that a damaged file can still be examined or recovered.
TEST_F(SqliteSettingsStoreTest, DamagedOrUnusableFileFailsClearlyAndIsLeftAlone) {
    struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"text", "this is not a settings file\n"},
        {"zeros", std::string(8192, '\0')},
        {"header then garbage", "SQLite format 3" + std::string(1, '\0') + std::string(4096, '\x7f')},
    };
    for (const auto& c : cases) {
        TempFolder::Write(file_, c.content);
        std::string error;
        EXPECT_FALSE(SqliteSettingsStore::Open(file_, &error)) << c.name;
        EXPECT_NE(error.find(file_), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find("damaged"), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(TempFolder::Read(file_), c.content) << c.name;
    }
    std::string error;
    EXPECT_FALSE(SqliteSettingsStore::Open(folder_.path(), &error));  // a folder in its place
    EXPECT_NE(error.find(folder_.path()), std::string::npos) << error;
}

// While another store holds the write lock, Flush fails but the values stay readable in this
// store. Once the lock is free, the next Flush writes them without the caller setting them again.
TEST_F(SqliteSettingsStoreTest, FailedFlushKeepsValuesForTheNextFlush) {
    auto store = Open();
    auto other = Open();  // holds the write lock, as a second copy of the game would
    // The write itself takes the lock, without a Flush, and keeps it until this store flushes or
    // closes.
    other->SetInt("lock", 1);
    store->SetInt("coins", 5);
    store->SetString("hero", "002");
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(store->GetInt("coins", 0), 5);
    other.reset();  // its unflushed write rolls back and the lock is free
    EXPECT_TRUE(store->Flush());
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("coins", 0), 5);
    EXPECT_EQ(reopened->GetString("hero", ""), "002");
    // The other store's write was never flushed, so nothing of it may reach the file.
    EXPECT_FALSE(reopened->HasKey("lock"));
}

TEST_F(SqliteSettingsStoreTest, ReadOnlyFileIsRefused) {
    // Root is not bound by the mode bits, so the refusal could not be seen.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes to any file";
    // Creates the file first, so there is something to make read-only.
    Open()->Flush();
    ::chmod(file_.c_str(), 0400);
    std::string error;
    EXPECT_FALSE(SqliteSettingsStore::Open(file_, &error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    ::chmod(file_.c_str(), 0600);
}

// A child writes the same cycle number into every key and flushes, over and over; it is killed
// at a random moment. Each flush is all or nothing, so every key must hold one cycle's number.
TEST_F(SqliteSettingsStoreTest, KilledWriterLeavesOneWholeFlush) {
    constexpr int kKeys = 60;
    constexpr int kRounds = 6;
    std::mt19937 random(std::random_device{}());
    // The first child finds no key0 and starts from 0, so its first flush already holds cycle 1.
    int lastCycle = 0;
    for (int round = 0; round < kRounds; ++round) {
        // The child sends one byte through this pipe after its first successful flush.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // The child leaves through _exit or is killed, so it does not run destructors of the test
        // objects it copied or flush output buffers inherited from the parent.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            std::string error;
            // Calls the store directly rather than the fixture's Open, whose EXPECT would record a
            // failure in the child's copy of the test state, where the parent never sees it.
            auto store = SqliteSettingsStore::Open(file_, &error);
            if (!store) ::_exit(2);
            // Continues from the last cycle that reached the file, so numbers keep growing over
            // the rounds.
            int cycle = store->GetInt("key0", 0);
            bool told = false;
            // A limit of its own, so the child ends by itself if the parent stops before killing
            // it.
            auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (std::chrono::steady_clock::now() < end) {
                ++cycle;
                for (int k = 0; k < kKeys; ++k) {
                    store->SetInt("key" + std::to_string(k), cycle);
                    store->SetString("text" + std::to_string(k), "cycle " + std::to_string(cycle));
                }
                if (!store->Flush()) ::_exit(3);
                // Told once is enough: the parent needs to know that this round has at least one
                // whole flush on disk.
                if (!told) {
                    char byte = 1;
                    told = ::write(ready[1], &byte, 1) == 1;
                }
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        // The parent has closed its copy of the write end, so if the child dies early poll returns
        // on the hang-up instead of waiting out the 20 seconds.
        pollfd p{ready[0], POLLIN, 0};
        ASSERT_EQ(::poll(&p, 1, 20000), 1) << "the writer never flushed";
        // A delay of 0 to 40 ms makes the kill land at varying points, between flushes or in the
        // middle of one.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        // A child that exited by itself was not interrupted, so the round proves nothing. Code 2
        // means the store did not open, 3 that a flush failed and 0 that the time ran out.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with " << WEXITSTATUS(status);

        auto store = Open();
        ASSERT_TRUE(store);
        int cycle = store->GetInt("key0", -1);
        // The child began at lastCycle and flushed at least once before the kill, so the file must
        // have moved on.
        EXPECT_GT(cycle, lastCycle);
        // One number and one text for each of the 60 keys: 120 in all.
        ASSERT_EQ(store->Keys().size(), 2u * kKeys);
        for (int k = 0; k < kKeys; ++k) {
            // A mix of two cycle numbers here would mean that a flush was kept in part.
            EXPECT_EQ(store->GetInt("key" + std::to_string(k), -1), cycle)
                << "round " << round << " key " << k;
            EXPECT_EQ(store->GetString("text" + std::to_string(k), ""), "cycle " + std::to_string(cycle));
        }
        lastCycle = cycle;
    }
}

}  // namespace

namespace {

// Runs SQL on the file through a connection of its own, as another program would.
void ExecOn(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    // Creates the database if the file does not exist yet, which the tests below rely on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // SQLite sets message only on an error, and a null char pointer must not be streamed.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// The same fixture under a suite name of its own, for tests that prepare the file with SQL.
class SqliteStoreFileTest : public SqliteSettingsStoreTest {};

TEST_F(SqliteStoreFileTest, AForeignFileIsRefusedWithoutAByteChanged) {
    // The second and third cases do have a table called settings, so the name alone must not be
    // enough: the columns differ in one, and in the other key is not a primary key.
    const std::pair<const char*, const char*> cases[] = {
        {"other tables",
         "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES(1, 'x');"},
        {"settings of another layout",
         "CREATE TABLE settings(name TEXT, value TEXT); INSERT INTO settings VALUES('a','b');"},
        {"settings without a key", "CREATE TABLE settings(key TEXT, type TEXT, value);"},
    };
    for (auto [name, sql] : cases) {
        std::filesystem::remove(file_);
        ExecOn(file_, sql);
        std::string before = TempFolder::Read(file_);
        std::string error;
        EXPECT_FALSE(SqliteSettingsStore::Open(file_, &error)) << name;
        EXPECT_NE(error.find("not a settings file"), std::string::npos) << name << ": " << error;
        EXPECT_EQ(TempFolder::Read(file_), before) << name;
        // A -wal file left here would show that the refused open had still begun to use the
        // database.
        EXPECT_FALSE(std::filesystem::exists(file_ + "-wal")) << name;
    }
}

TEST_F(SqliteStoreFileTest, AnEmptyFileOrAnOlderStoreOpens) {
    ExecOn(file_, "PRAGMA user_version = 0;");  // an empty database
    EXPECT_TRUE(Open());
    std::filesystem::remove(file_);
    // The side files go too, so that nothing from the earlier database is applied to the new one
    // of the same name.
    std::filesystem::remove(file_ + "-wal");
    std::filesystem::remove(file_ + "-shm");
    // A store as older builds wrote it: the settings table alone.
    ExecOn(file_,
           "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
           "('int','text')), value NOT NULL); INSERT INTO settings VALUES('coins','int',12);");
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("coins", 0), 12);
    // A file that has never stored a device id reports an empty one rather than failing.
    EXPECT_EQ(store->boundDeviceId(), "");
}

TEST_F(SqliteStoreFileTest, AFailedRewriteSaysWhy) {
    // The first flush creates the settings table, which the trigger needs to exist.
    ASSERT_TRUE(Open()->Flush());
    ExecOn(
        file_,
        "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no rows today'); END;");
    auto store = Open();
    ::testing::internal::CaptureStderr();
    // The capture has already started, so a message is caught whether the failure shows at this
    // write or at the flush.
    store->SetInt("coins", 5);
    EXPECT_FALSE(store->Flush());
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("could not save: no rows today"), std::string::npos) << log;
    // "not an error" is SQLite's text for a success code. It would appear if the message were
    // fetched after a later call had replaced the real error.
    EXPECT_EQ(log.find("not an error"), std::string::npos) << log;
    EXPECT_NE(store->flushError().find("no rows today"), std::string::npos) << store->flushError();
}

TEST_F(SqliteStoreFileTest, TheDeviceIdKeepsApartFromTheValues) {
    {
        auto store = Open();
        EXPECT_EQ(store->boundDeviceId(), "");
        store->BindDeviceId("0123456789abcdef");
        store->SetInt("coins", 3);
        ASSERT_TRUE(store->Flush());
        // The bound id is stored in the same file and flush but must not appear among the player's
        // keys.
        EXPECT_EQ(store->Keys(), std::vector<std::string>{"coins"});
    }
    {
        auto store = Open();
        EXPECT_EQ(store->boundDeviceId(), "0123456789abcdef");
        store->DeleteAll();  // the player's reset clears values, not the key they were written with
        ASSERT_TRUE(store->Flush());
    }
    {
        // A rewrite after a failed write keeps it too.
        auto store = Open();
        auto other = Open();
        other->SetInt("lock", 1);
        // Bound while the other store holds the lock, so the id has to wait in this store along
        // with the coins value and go out with the second Flush.
        store->BindDeviceId("fedcba9876543210");
        store->SetInt("coins", 4);
        EXPECT_FALSE(store->Flush());
        other.reset();
        ASSERT_TRUE(store->Flush());
    }
    auto store = Open();
    // The newer id replaced the first one, which had itself survived the DeleteAll.
    EXPECT_EQ(store->boundDeviceId(), "fedcba9876543210");
    EXPECT_EQ(store->GetInt("coins", 0), 4);
}

}  // namespace
