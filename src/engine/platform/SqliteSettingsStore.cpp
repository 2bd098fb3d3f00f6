// The SQLite settings store: a cache for reads, prepared statements for writes, and one
// transaction per flush.
#include "engine/platform/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <climits>
#include <optional>
#include <vector>

#ifdef ER_FAULT_POINTS
#include <signal.h>

#include <cstdlib>
#endif

#include "engine/core/Log.h"
#include "engine/platform/SafeFile.h"

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
    "('int','text')), value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
// The identifier the values were written with, in a table of its own so that the settings table
// keeps its layout, older builds still read the file, and deleting every value leaves it alone.
constexpr const char* kCreateDeviceTable = "CREATE TABLE IF NOT EXISTS device(id TEXT NOT NULL)";
constexpr const char* kSelectDevice = "SELECT id FROM device LIMIT 1";
constexpr const char* kDamagedHint =
    " (the file is damaged or is not a settings file; move it away to start with fresh settings)";

// An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    const char* data = text.data() ? text.data() : "";
    return sqlite3_bind_text64(stmt, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    int size = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// The column names of `table`, and which one is the primary key (empty when there is none).
std::optional<std::vector<std::string>> Columns(sqlite3* db, const std::string& table,
                                                std::string* primaryKey) {
    sqlite3_stmt* stmt = nullptr;
    std::string sql = "SELECT name, pk FROM pragma_table_info(?1)";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return std::nullopt;
    BindText(stmt, 1, table);
    std::vector<std::string> names;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        names.push_back(ColumnText(stmt, 0));
        if (sqlite3_column_int(stmt, 1) == 1) *primaryKey = names.back();
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return std::nullopt;
    return names;
}

std::optional<std::string> QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<std::string> result;
    if (sqlite3_step(stmt) == SQLITE_ROW) result = ColumnText(stmt, 0);
    sqlite3_finalize(stmt);
    return result;
}

// The crash test's fault point (test builds only): with ER_KILL_AT_COMMIT=N in the
// environment the process kills itself just before its N-th commit, as a power cut or the
// system's task killer would, leaving the file as of the commit before.
void CommitFaultPoint() {
#ifdef ER_FAULT_POINTS
    static const long killAt = [] {
        const char* v = std::getenv("ER_KILL_AT_COMMIT");
        return v ? std::strtol(v, nullptr, 10) : 0L;
    }();
    static long commits = 0;
    if (killAt > 0 && ++commits == killAt) ::raise(SIGKILL);
#endif
}

}  // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path, std::string* error) {
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore());
    store->path_ = path;
    std::string why;
    if (store->Prepare(&why) && store->LoadAll(&why)) return store;
    if (error) *error = "cannot use the settings file " + path + ": " + why;
    return nullptr;
}

bool SqliteSettingsStore::Prepare(std::string* error) {
    // The file and its journals must be regular files: SQLite would wait for ever on a FIFO,
    // and a link would send the player's progress somewhere else.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (!SafeFile::MissingOrRegular(path_ + suffix, error)) return false;
    int rc = sqlite3_open_v2(
        path_.c_str(), &db_,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        *error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        // Writes would fail at every flush and the player's progress would be lost unnoticed.
        *error = "the file is read-only";
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another process (a second copy of the game, a tool reading the file) may hold the lock for a
    // moment: a write waits for it rather than fail.
    sqlite3_busy_timeout(db_, kBusyMilliseconds);

    // Nothing may write to the file (not even the switch to WAL) before it is known to be ours.
    if (!CheckLayout(error)) return false;
    auto check = QueryText(db_, "PRAGMA quick_check");
    if (!check || *check != "ok") {
        *error =
            (check ? "integrity check failed: " + *check : std::string(sqlite3_errmsg(db_))) + kDamagedHint;
        return false;
    }
    auto mode = QueryText(db_, "PRAGMA journal_mode=WAL");
    if (!mode) {
        *error = sqlite3_errmsg(db_);
        return false;
    }
    if (*mode != "wal")
        Debug::LogWarning("settings: the file system refused the WAL journal; using " + *mode);
    // In WAL mode NORMAL loses nothing on a process crash, and keeps a flush well under a millisecond.
    if (!Exec("PRAGMA synchronous=NORMAL") || !Exec(kCreateTable) || !Exec(kCreateDeviceTable)) {
        *error = sqlite3_errmsg(db_);
        return false;
    }
    struct {
        const char* sql;
        sqlite3_stmt** stmt;
    } statements[] = {{kUpsert, &upsert_}, {kDelete, &delete_}, {kDeleteAll, &deleteAll_}};
    for (auto& s : statements) {
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK) {
            *error = std::string("unexpected table layout: ") + sqlite3_errmsg(db_) + kDamagedHint;
            return false;
        }
    }
    return true;
}

bool SqliteSettingsStore::CheckLayout(std::string* error) {
    // The first read of the file happens here, so this is where a damaged file shows.
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(
        db_, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1, &stmt,
        nullptr);
    std::vector<std::string> tables;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) tables.push_back(ColumnText(stmt, 0));
        sqlite3_finalize(stmt);
    }
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        int code = sqlite3_errcode(db_) & 0xff;
        *error = sqlite3_errmsg(db_);
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) *error += kDamagedHint;
        return false;
    }
    if (tables.empty()) return true;  // a new file
    bool hasSettings = false;
    for (const std::string& table : tables) {
        std::string key;
        auto columns = Columns(db_, table, &key);
        bool ours = false;
        if (table == "settings") {
            hasSettings = true;
            ours = columns && *columns == std::vector<std::string>{"key", "type", "value"} && key == "key";
        } else if (table == "device") {
            ours = columns && *columns == std::vector<std::string>{"id"};
        }
        if (!ours) {
            *error = "unexpected table layout (table " + table + ")" + kDamagedHint;
            return false;
        }
    }
    if (!hasSettings) {
        *error = std::string("unexpected table layout (no settings table)") + kDamagedHint;
        return false;
    }
    return true;
}

bool SqliteSettingsStore::LoadAll(std::string* error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &stmt, nullptr) != SQLITE_OK) {
        *error = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = ColumnText(stmt, 0);
        std::string type = ColumnText(stmt, 1);
        if (type == "int") {
            if (sqlite3_column_type(stmt, 2) != SQLITE_INTEGER) {
                // Someone edited the file by hand; the game's default is better than a guess.
                Debug::LogWarning("settings: ignoring the non-integer value of int key " + key);
                continue;
            }
            sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            v = v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v;
            cache_.insert_or_assign(std::move(key), Value(static_cast<int>(v)));
        } else {
            cache_.insert_or_assign(std::move(key), Value(ColumnText(stmt, 2)));
        }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        *error = sqlite3_errmsg(db_);
        return false;
    }
    auto id = QueryText(db_, kSelectDevice);
    if (id) boundId_ = *id;
    return true;
}

SqliteSettingsStore::~SqliteSettingsStore() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    if (db_) {
        if (inTransaction_) Exec("ROLLBACK");
        sqlite3_close(db_);
    }
}

bool SqliteSettingsStore::Exec(const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

bool SqliteSettingsStore::BeginIfNeeded() {
    if (inTransaction_) return true;
    if (!Exec("BEGIN IMMEDIATE")) return false;
    inTransaction_ = true;
    return true;
}

bool SqliteSettingsStore::WriteValue(std::string_view key, const Value& value) {
    if (!BeginIfNeeded()) return false;
    BindText(upsert_, 1, key);
    if (const int* i = std::get_if<int>(&value)) {
        BindText(upsert_, 2, "int");
        sqlite3_bind_int64(upsert_, 3, *i);
    } else {
        BindText(upsert_, 2, "text");
        BindText(upsert_, 3, std::get<std::string>(value));
    }
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc == SQLITE_DONE;
}

int SqliteSettingsStore::GetInt(std::string_view key, int def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::string(def);
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(def);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
    auto it = cache_.find(key);
    if (it != cache_.end() && it->second == Value(value)) return;
    Value v(value);
    if (!needsRewrite_ && !WriteValue(key, v))
        WriteFailed(std::string("settings: could not write ") + std::string(key) + ": " +
                    sqlite3_errmsg(db_));
    cache_.insert_or_assign(std::string(key), std::move(v));
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        const auto* s = std::get_if<std::string>(&it->second);
        if (s && *s == value) return;
    }
    Value v{std::string(value)};
    if (!needsRewrite_ && !WriteValue(key, v))
        WriteFailed(std::string("settings: could not write ") + std::string(key) + ": " +
                    sqlite3_errmsg(db_));
    cache_.insert_or_assign(std::string(key), std::move(v));
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
    return cache_.find(key) != cache_.end();
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    cache_.erase(it);
    if (needsRewrite_) return;
    bool ok = BeginIfNeeded();
    if (ok) {
        BindText(delete_, 1, key);
        ok = sqlite3_step(delete_) == SQLITE_DONE;
        sqlite3_reset(delete_);
        sqlite3_clear_bindings(delete_);
    }
    if (!ok)
        WriteFailed(std::string("settings: could not delete ") + std::string(key) + ": " +
                    sqlite3_errmsg(db_));
}

void SqliteSettingsStore::DeleteAll() {
    cache_.clear();
    if (needsRewrite_) return;
    bool ok = BeginIfNeeded();
    if (ok) {
        ok = sqlite3_step(deleteAll_) == SQLITE_DONE;
        sqlite3_reset(deleteAll_);
    }
    if (!ok) WriteFailed(std::string("settings: could not delete the values: ") + sqlite3_errmsg(db_));
}

bool SqliteSettingsStore::WriteDeviceId() {
    if (!BeginIfNeeded() || !Exec("DELETE FROM device")) return false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "INSERT INTO device(id) VALUES(?1)", -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    BindText(stmt, 1, boundId_);
    int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

void SqliteSettingsStore::BindDeviceId(std::string_view id) {
    if (id == boundId_) return;
    boundId_ = std::string(id);
    if (!needsRewrite_ && !WriteDeviceId())
        WriteFailed(std::string("settings: could not write the device id: ") + sqlite3_errmsg(db_));
}

// Keeps the cause of a failure: a rollback afterwards resets SQLite's error text.
void SqliteSettingsStore::NoteFailure() {
    flushError_ = sqlite3_errmsg(db_);
}

void SqliteSettingsStore::WriteFailed(const std::string& message) {
    Debug::LogError(message);
    needsRewrite_ = true;
    SetPatient(false);
}

// The first write that meets a lock waits for it; once one has failed, the later tries of the
// session (one per flush) give up at once, so that a lock held for long never stalls every
// frame that saves. The save at exit retries on its own.
void SqliteSettingsStore::SetPatient(bool patient) {
    if (patient == patient_) return;
    patient_ = patient;
    sqlite3_busy_timeout(db_, patient ? kBusyMilliseconds : 0);
}

bool SqliteSettingsStore::FlushFailed() {
    // The same cause again is not worth another line.
    if (flushError_ != loggedError_) Debug::LogError("settings: could not save: " + flushError_);
    loggedError_ = flushError_;
    SetPatient(false);
    return false;
}

bool SqliteSettingsStore::FlushDone() {
    flushError_.clear();
    loggedError_.clear();
    SetPatient(true);
    return true;
}

bool SqliteSettingsStore::RewriteAll() {
    if (inTransaction_) {
        Exec("ROLLBACK");
        inTransaction_ = false;
    }
    bool ok = BeginIfNeeded();
    if (ok) {
        ok = sqlite3_step(deleteAll_) == SQLITE_DONE;
        sqlite3_reset(deleteAll_);
    }
    for (auto it = cache_.begin(); ok && it != cache_.end(); ++it) ok = WriteValue(it->first, it->second);
    if (ok && !boundId_.empty()) ok = WriteDeviceId();
    if (!ok) NoteFailure();
    if (!ok && inTransaction_) {
        Exec("ROLLBACK");
        inTransaction_ = false;
    }
    return ok;
}

bool SqliteSettingsStore::Flush() {
    if (needsRewrite_) {
        if (!RewriteAll()) return FlushFailed();
        needsRewrite_ = false;
    }
    if (!inTransaction_) return FlushDone();
    CommitFaultPoint();
    if (Exec("COMMIT")) {
        inTransaction_ = false;
        return FlushDone();
    }
    // The file keeps the last flush; the cache still holds everything, so the next flush
    // writes it all again.
    NoteFailure();
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    inTransaction_ = false;
    needsRewrite_ = true;
    return FlushFailed();
}

std::vector<std::string> SqliteSettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(cache_.size());
    for (const auto& [key, value] : cache_) keys.push_back(key);
    return keys;
}

}  // namespace engine
