// The embedded board store: one SQLite file in the data folder, in WAL mode. One connection
// serves the process's threads in turn; other processes on the same file wait for its lock.
#pragma once

#include <mutex>
#include <string>

#include "BoardStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace board {

class SqliteStore final : public BoardStore {
  public:
    explicit SqliteStore(const std::string& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void Prepare() override;
    void PostScore(const ScorePost& post, int week) override;
    std::vector<BoardRow> Board(const BoardQuery& query) override;
    bool Like(const std::string& idUser, int64_t rowId, bool add) override;
    std::optional<int64_t> RowIdOf(const std::string& idUser) override;
    WeekTop TopOfWeek(int week) override;
    bool Claim(int week, const std::string& idUser) override;
    std::string DailyRecord(DailyKind kind, int64_t day) override;
    void AddDailyRecord(DailyKind kind, const std::string& record) override;

  private:
    class Statement;
    void Exec(const char* sql);
    std::optional<WeekTop> ReadTop(int week);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace board
