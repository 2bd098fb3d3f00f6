// The board stores' tables and seed records (see StoreSchema.h).
#include "StoreSchema.h"

namespace board {

// Supplies the SQL that creates the board tables and the fixed records that seed the daily ones.
// Each statement says IF NOT EXISTS, so running the list on a filled database keeps its rows, but
// a column edited here does not reach a table that already exists. Each table comes before the
// index on it, so the list has to run in order. The autoId text is pasted in as the whole column
// type, so it must bring any key constraint with it.
std::vector<std::string> StoreSchema::Tables(const std::string& autoId) {
    return {
        "CREATE TABLE IF NOT EXISTS players (row_id " + autoId +
            ", id_user TEXT NOT NULL UNIQUE, name TEXT NOT NULL, avatar TEXT NOT NULL, country TEXT NOT "
            "NULL, "
            "score BIGINT NOT NULL DEFAULT 0, score_doge BIGINT NOT NULL DEFAULT 0)",
        "CREATE TABLE IF NOT EXISTS weekly (week INTEGER NOT NULL, row_id BIGINT NOT NULL, "
        "score_week BIGINT NOT NULL, PRIMARY KEY (week, row_id))",
        "CREATE INDEX IF NOT EXISTS weekly_board ON weekly (week, score_week DESC)",
        "CREATE TABLE IF NOT EXISTS likes (liker TEXT NOT NULL, row_id BIGINT NOT NULL, PRIMARY KEY (liker, "
        "row_id))",
        "CREATE INDEX IF NOT EXISTS likes_row ON likes (row_id)",
        "CREATE TABLE IF NOT EXISTS week_top (week INTEGER PRIMARY KEY, id1 BIGINT NOT NULL, id2 BIGINT NOT "
        "NULL, "
        "id3 BIGINT NOT NULL, c1 INTEGER NOT NULL DEFAULT 0, c2 INTEGER NOT NULL DEFAULT 0, "
        "c3 INTEGER NOT NULL DEFAULT 0)",
        "CREATE TABLE IF NOT EXISTS daily (id " + autoId + ", kind INTEGER NOT NULL, record TEXT NOT NULL)",
    };
}

// Mission: two server fields, item index, count, reward kind, amount.
const std::vector<std::string>& StoreSchema::SeedMissions() {
    static const std::vector<std::string> rows = {
        "1;Coins;0;300;0;500", "2;Keys;1;3;1;2",     "3;Magnets;3;4;0;800",
        "4;Boards;7;2;2;1",    "5;Jetpacks;4;2;3;1",
    };
    return rows;
}

// Challenge: two server fields, word, reward kind, amount range "min,max".
const std::vector<std::string>& StoreSchema::SeedChallenges() {
    // The amount range keeps its comma inside one field, so a challenge has four semicolons where
    // a mission has five.
    static const std::vector<std::string> rows = {
        "1;Run;RUN;0;300,601",
        "2;Jump;JUMP;0;400,801",
        "3;Coin;COIN;1;1,3",
        "4;Fast;FAST;0;500,1001",
    };
    return rows;
}

}  // namespace board
