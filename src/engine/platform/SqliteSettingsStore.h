// The settings store on disk: one SQLite file (WAL journal) whose `settings` table holds every
// value with its type. Writes go into one open transaction and Flush commits it, so a crash
// leaves the file exactly as of one flush or the next.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/platform/Settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteSettingsStore : public SettingsStore {
  public:
    static constexpr const char* kFileName = "settings.sqlite3";
    // How long a write waits for a lock another process holds before it fails.
    static constexpr int kBusyMilliseconds = 1000;

    // Opens (or creates) the file at `path`. A damaged or unreadable file is not touched: Open
    // returns null and says why in `error`, so the player's progress is never overwritten.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path, std::string* error);

    // Closing without Flush rolls back every write since the last flush, as a crash would.
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;
    std::vector<std::string> Keys() const override;
    std::string flushError() const override { return flushError_; }

    // The device identifier the values were written with (empty in a new file or one from an
    // older build). Binding goes into the open transaction like any write.
    const std::string& boundDeviceId() const { return boundId_; }
    void BindDeviceId(std::string_view id);

  private:
    using Value = std::variant<int, std::string>;

    SqliteSettingsStore() = default;
    bool Prepare(std::string* error);
    bool CheckLayout(std::string* error);
    bool WriteDeviceId();
    void NoteFailure();
    void WriteFailed(const std::string& message);
    void SetPatient(bool patient);
    bool FlushFailed();
    bool FlushDone();
    bool LoadAll(std::string* error);
    bool Exec(const char* sql);
    bool BeginIfNeeded();
    bool WriteValue(std::string_view key, const Value& value);
    bool RewriteAll();

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    // Reads come from here: it always equals the file plus this process's unflushed writes.
    std::map<std::string, Value, std::less<>> cache_;
    bool inTransaction_ = false;
    // A write that failed inside the transaction (disk full, file locked by a second copy of the
    // game): later writes only touch the cache and the next flush writes the whole cache, so the
    // file still ends up equal to what the game sees and a frame never waits on the lock twice.
    bool needsRewrite_ = false;
    std::string boundId_;
    std::string flushError_;   // why the last flush failed
    std::string loggedError_;  // the last failure logged, so a lasting one is logged once
    bool patient_ = true;      // whether a write waits for another process's lock
};

}  // namespace engine
