// The shared board store: PostgreSQL through libpq, for several server processes on one
// database. A small pool of connections serves the process's threads; every change is a single
// statement or one transaction, with unique keys where one row per player is meant.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "BoardStore.h"

struct pg_conn;

namespace board {

class PostgresStore final : public BoardStore {
  public:
    PostgresStore(const std::string& url, size_t connections);
    ~PostgresStore() override;
    PostgresStore(const PostgresStore&) = delete;
    PostgresStore& operator=(const PostgresStore&) = delete;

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
    class Lease;
    pg_conn* Take();
    void Give(pg_conn* conn);

    std::string url_;
    std::vector<pg_conn*> all_, idle_;
    std::mutex mutex_;
    std::condition_variable freed_;
};

}  // namespace board
