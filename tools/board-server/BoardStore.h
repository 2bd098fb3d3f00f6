// The board server's storage: players with their best all-time score, best weekly scores,
// likes, the frozen top three of each finished week with their claims, and the daily mission
// and challenge records. Two backends implement it (SqliteStore, PostgresStore); every value
// reaches the database as a bound parameter, and every change is one transaction, so several
// server processes on one database neither lose nor double a post, a like or a claim.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace board {

struct ScorePost {
    std::string idUser, name, avatar, country;
    int64_t score = 0, scoreWeek = 0;
};

enum class BoardKind { World, Country, Dogecoin, Tier };

struct BoardQuery {
    BoardKind kind = BoardKind::World;
    int week = 0;
    int limit = 15;
    std::string country;  // Country boards
    int64_t minScore = 0;
    std::optional<int64_t> maxScore;  // Tier boards; exclusive
};

struct BoardRow {
    std::string name, avatar, country;
    int64_t allTime = 0, boardScore = 0, rowId = 0, likes = 0;
};

struct WeekTop {
    int week = 0;
    std::array<int64_t, 3> rowIds{-1, -1, -1};  // -1: no one took that place
    std::array<bool, 3> claimed{false, false, false};
};

enum class DailyKind { Mission, Challenge };

class BoardStore {
  public:
    virtual ~BoardStore() = default;

    // Creates the tables when missing and seeds the daily records of a new database.
    virtual void Prepare() = 0;
    // Keeps the best of each score: all-time, and the week's for `week`.
    virtual void PostScore(const ScorePost& post, int week) = 0;
    virtual std::vector<BoardRow> Board(const BoardQuery& query) = 0;
    // One like per player and row; un-liking what was not liked changes nothing. False when
    // the row does not exist.
    virtual bool Like(const std::string& idUser, int64_t rowId, bool add) = 0;
    virtual std::optional<int64_t> RowIdOf(const std::string& idUser) = 0;
    // The top three of a finished week, computed from its scores once and then kept.
    virtual WeekTop TopOfWeek(int week) = 0;
    // Marks the player's place of that week claimed. False when the player holds no place.
    virtual bool Claim(int week, const std::string& idUser) = 0;
    // The day's record of that kind ("" when there is none).
    virtual std::string DailyRecord(DailyKind kind, int64_t day) = 0;
    virtual void AddDailyRecord(DailyKind kind, const std::string& record) = 0;
};

// "postgresql://..." or "postgres://..." opens PostgreSQL; otherwise SQLite in `dataDir`.
std::unique_ptr<BoardStore> OpenStore(const std::string& databaseUrl, const std::string& dataDir);

}  // namespace board
