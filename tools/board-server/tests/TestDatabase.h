// Fresh stores for the board server's tests: a SQLite file in a new folder, or a new database
// in the PostgreSQL cluster that scripts/test started (dropped again at the end).
#pragma once

#include <memory>
#include <string>

#include "BoardStore.h"

class TestDatabase {
  public:
    enum class Kind { Sqlite, Postgres };
    // Whether the PostgreSQL cluster of the test run is there.
    static bool HavePostgres();

    explicit TestDatabase(Kind kind);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // What `board-server --database` takes ("" for SQLite) and its `--data` folder.
    const std::string& url() const { return url_; }
    const std::string& dataDir() const { return dataDir_; }
    std::unique_ptr<board::BoardStore> Open() const;

  private:
    Kind kind_;
    std::string url_, dataDir_, name_;
};
