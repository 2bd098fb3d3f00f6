// The SQLite board store (see SqliteStore.h).
#include "SqliteStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "StoreSchema.h"

namespace board {

// A prepared statement with its values bound in order; finalised on leaving.
class SqliteStore::Statement {
  public:
    // If this throws, the destructor does not run, but nothing leaks: SQLite leaves no statement
    // behind when preparing fails.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLite numbers parameters from 1, hence the increment before use, and Bind calls must follow
    // the order of the question marks. SQLITE_TRANSIENT makes SQLite copy the text, so a temporary
    // string may be gone by the time of Step.
    Statement& Bind(const std::string& text) {
        sqlite3_bind_text(stmt_, ++index_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int64_t value) {
        sqlite3_bind_int64(stmt_, ++index_, value);
        return *this;
    }
    Statement& BindNull() {
        sqlite3_bind_null(stmt_, ++index_);
        return *this;
    }
    // True while a row is there to read.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        // The normal end of a write without RETURNING, so false does not mean failure. Binding
        // alone runs nothing; a write happens only through Step.
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db_));
    }
    int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    std::string Text(int col) const {
        // The text is fetched before its length, because the fetch may convert the value and so
        // change the byte count. SQL NULL comes back as a null pointer and is turned into empty
        // text.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string{};
    }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int index_ = 0;
};

namespace {
// A transaction that rolls back unless committed.
class Transaction {
  public:
    // IMMEDIATE takes the database's write lock at the start. A plain BEGIN would take it at the
    // first write, and a method that reads first could then fail because another process had
    // written in between.
    explicit Transaction(sqlite3* db) : db_(db) { Run("BEGIN IMMEDIATE"); }
    ~Transaction() {
        // The result is ignored, since a destructor must not throw while another exception is on
        // its way.
        if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        Run("COMMIT");
        done_ = true;
    }

  private:
    void Run(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            // SQLite allocated the message, so it is copied and freed before the throw.
            std::string what = err ? err : "error";
            sqlite3_free(err);
            throw std::runtime_error("SQLite: " + what);
        }
    }
    sqlite3* db_;
    bool done_ = false;
};

// Board reads these columns by position and fills the gap with the ranking column, so the order
// here and the reads there must change together.
constexpr const char* kRowColumns =
    "p.name, p.avatar, p.score, %s, p.row_id, (SELECT COUNT(*) FROM likes l WHERE l.row_id = p.row_id), "
    "p.country";
}  // namespace

SqliteStore::SqliteStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still gives a handle, which carries the message and has to be
        // closed; it is null only when memory ran out.
        std::string what = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("SQLite: cannot open " + path + ": " + what);
    }
    // When another process holds the lock, a statement waits up to 5000 ms before it fails and
    // turns into an exception.
    sqlite3_busy_timeout(db_, 5000);
}

SqliteStore::~SqliteStore() {
    sqlite3_close(db_);
}

// For statements without values or result rows. It takes no lock; Prepare calls it with mutex_
// held.
void SqliteStore::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string what = err ? err : "error";
        sqlite3_free(err);
        throw std::runtime_error("SQLite: " + what);
    }
}

void SqliteStore::Prepare() {
    std::lock_guard lock(mutex_);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    for (const std::string& sql : StoreSchema::Tables("INTEGER PRIMARY KEY AUTOINCREMENT")) Exec(sql.c_str());
    // The count and the seeding share one write lock, so two processes starting together cannot
    // both find the table empty and seed it twice.
    Transaction tx(db_);
    Statement count(db_, "SELECT COUNT(*) FROM daily");
    count.Step();
    if (count.Int(0) == 0) {
        for (const std::string& r : StoreSchema::SeedMissions())
            Statement(db_, "INSERT INTO daily (kind, record) VALUES (0, ?)").Bind(r).Step();
        for (const std::string& r : StoreSchema::SeedChallenges())
            Statement(db_, "INSERT INTO daily (kind, record) VALUES (1, ?)").Bind(r).Step();
    }
    tx.Commit();
}

// A transaction belongs to the connection, which the threads share, so mutex_ is held throughout;
// otherwise another thread's statements would end up inside this transaction. The player row comes
// first because the weekly row needs its id, which RETURNING gives for new and known players
// alike.
void SqliteStore::PostScore(const ScorePost& post, int week) {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    Statement player(
        db_,
        "INSERT INTO players (id_user, name, avatar, country, score) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (id_user) DO UPDATE SET name = excluded.name, avatar = excluded.avatar, "
        "country = excluded.country, score = MAX(players.score, excluded.score) RETURNING row_id");
    player.Bind(post.idUser).Bind(post.name).Bind(post.avatar).Bind(post.country).Bind(post.score);
    if (!player.Step()) throw std::runtime_error("SQLite: the player row was not written");
    const int64_t rowId = player.Int(0);
    // Runs the statement to its end: SQLite refuses to commit while a write statement is still
    // active.
    while (player.Step()) {
    }
    Statement weekly(
        db_,
        "INSERT INTO weekly (week, row_id, score_week) VALUES (?, ?, ?) ON CONFLICT (week, row_id) "
        "DO UPDATE SET score_week = MAX(weekly.score_week, excluded.score_week)");
    weekly.Bind(week).Bind(rowId).Bind(post.scoreWeek).Step();
    tx.Commit();
}

// The first switch picks the rows, the second their order, and the limit comes last. Row id
// settles equal scores, so the order stays the same from call to call.
std::vector<BoardRow> SqliteStore::Board(const BoardQuery& q) {
    std::string sql = "SELECT ";
    char columns[256];
    auto cols = [&](const char* boardScore) {
        std::snprintf(columns, sizeof columns, kRowColumns, boardScore);
        return std::string(columns);
    };
    switch (q.kind) {
        case BoardKind::World:
            sql += cols("w.score_week") +
                   " FROM weekly w JOIN players p ON p.row_id = w.row_id WHERE w.week = ?";
            break;
        case BoardKind::Country:
            sql += cols("w.score_week") +
                   " FROM weekly w JOIN players p ON p.row_id = w.row_id WHERE w.week = ? AND p.country = ?";
            break;
        case BoardKind::Dogecoin:
            sql += cols("p.score_doge") + " FROM players p WHERE p.score_doge > 0";
            break;
        case BoardKind::Tier:
            sql += cols("p.score") + " FROM players p WHERE p.score >= ? AND (? IS NULL OR p.score < ?)";
            break;
    }
    switch (q.kind) {
        case BoardKind::World:
        case BoardKind::Country:
            sql += " ORDER BY w.score_week DESC, p.row_id";
            break;
        case BoardKind::Dogecoin:
            sql += " ORDER BY p.score_doge DESC, p.row_id";
            break;
        case BoardKind::Tier:
            sql += " ORDER BY p.score DESC, p.row_id";
            break;
    }
    sql += " LIMIT ?";
    std::lock_guard lock(mutex_);
    Statement st(db_, sql.c_str());
    // Binding must follow the question marks built above: a Country board takes week, country,
    // limit; a Dogecoin board takes the limit alone.
    if (q.kind == BoardKind::World || q.kind == BoardKind::Country) st.Bind(q.week);
    if (q.kind == BoardKind::Country) st.Bind(q.country);
    if (q.kind == BoardKind::Tier) {
        st.Bind(q.minScore);
        // Each question mark is a parameter of its own, so the upper bound is bound twice, once
        // for the NULL test and once for the comparison. For 1000 up to 5000 with limit 15 the
        // values are 1000, 5000, 5000, 15. Binding it once would shift the limit into the
        // comparison.
        if (q.maxScore)
            st.Bind(*q.maxScore).Bind(*q.maxScore);
        else
            st.BindNull().BindNull();
    }
    st.Bind(q.limit);
    std::vector<BoardRow> rows;
    while (st.Step())
        rows.push_back({st.Text(0), st.Text(1), st.Text(6), st.Int(2), st.Int(3), st.Int(4), st.Int(5)});
    return rows;
}

bool SqliteStore::Like(const std::string& idUser, int64_t rowId, bool add) {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    Statement exists(db_, "SELECT 1 FROM players WHERE row_id = ?");
    // Leaving here rolls back a transaction that has written nothing. The check and the write
    // share the transaction, so the player row cannot vanish between them.
    if (!exists.Bind(rowId).Step()) return false;
    if (add)
        Statement(db_, "INSERT INTO likes (liker, row_id) VALUES (?, ?) ON CONFLICT DO NOTHING")
            .Bind(idUser)
            .Bind(rowId)
            .Step();
    else
        Statement(db_, "DELETE FROM likes WHERE liker = ? AND row_id = ?").Bind(idUser).Bind(rowId).Step();
    tx.Commit();
    return true;
}

std::optional<int64_t> SqliteStore::RowIdOf(const std::string& idUser) {
    std::lock_guard lock(mutex_);
    Statement st(db_, "SELECT row_id FROM players WHERE id_user = ?");
    if (!st.Bind(idUser).Step()) return std::nullopt;
    return st.Int(0);
}

// Takes no lock itself: TopOfWeek calls it with mutex_ held and inside its transaction. No value
// means the week is not stored yet, unlike a stored week whose places are all -1.
std::optional<WeekTop> SqliteStore::ReadTop(int week) {
    Statement st(db_, "SELECT id1, id2, id3, c1, c2, c3 FROM week_top WHERE week = ?");
    if (!st.Bind(week).Step()) return std::nullopt;
    WeekTop top;
    top.week = week;
    for (int i = 0; i < 3; ++i) {
        top.rowIds[i] = st.Int(i);
        top.claimed[i] = st.Int(3 + i) != 0;
    }
    return top;
}

// The write lock is held from the first look to the insert, so no other process can store the week
// in between. Once stored, a week is returned as it is, even if its scores change later.
WeekTop SqliteStore::TopOfWeek(int week) {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    if (auto top = ReadTop(week)) return *top;
    WeekTop top;
    top.week = week;
    Statement best(db_,
                   "SELECT row_id FROM weekly WHERE week = ? AND score_week > 0 ORDER BY score_week DESC, "
                   "row_id LIMIT 3");
    best.Bind(week);
    // Places without a row keep their -1: weekly scores of 900, 700 and 0 fill two places, since
    // zero is filtered out.
    for (int i = 0; i < 3 && best.Step(); ++i) top.rowIds[i] = best.Int(0);
    Statement(db_, "INSERT INTO week_top (week, id1, id2, id3) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING")
        .Bind(week)
        .Bind(top.rowIds[0])
        .Bind(top.rowIds[1])
        .Bind(top.rowIds[2])
        .Step();
    auto kept = ReadTop(week);
    tx.Commit();
    return kept ? *kept : top;
}

// Works on the row TopOfWeek stored; without it nothing matches and the result is false. Only the
// column of the player's own place changes.
bool SqliteStore::Claim(int week, const std::string& idUser) {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    Statement st(
        db_,
        "UPDATE week_top SET c1 = CASE WHEN id1 = r.row_id THEN 1 ELSE c1 END, "
        "c2 = CASE WHEN id2 = r.row_id THEN 1 ELSE c2 END, c3 = CASE WHEN id3 = r.row_id THEN 1 ELSE c3 END "
        "FROM (SELECT row_id FROM players WHERE id_user = ?) r "
        "WHERE week = ? AND r.row_id IN (id1, id2, id3)");
    st.Bind(idUser).Bind(week).Step();
    // Counts the rows of the latest write on this connection, so it is read before anything else
    // can run there. Rows that matched count even if their values stayed the same, so claiming
    // twice gives true both times.
    const bool changed = sqlite3_changes(db_) > 0;
    tx.Commit();
    return changed;
}

// The day picks a record by its remainder: with seven records day 20 gives offset 6, and day -3
// gives 4, since adding n brings a negative remainder back into range. An empty table returns
// early, before the division by n.
std::string SqliteStore::DailyRecord(DailyKind kind, int64_t day) {
    std::lock_guard lock(mutex_);
    const int64_t k = kind == DailyKind::Mission ? 0 : 1;
    Statement count(db_, "SELECT COUNT(*) FROM daily WHERE kind = ?");
    count.Bind(k).Step();
    const int64_t n = count.Int(0);
    if (n <= 0) return {};
    Statement st(db_, "SELECT record FROM daily WHERE kind = ? ORDER BY id LIMIT 1 OFFSET ?");
    if (!st.Bind(k).Bind(((day % n) + n) % n).Step()) return {};
    return st.Text(0);
}

// Needs no Transaction: a single statement outside one commits by itself. The kind numbers must
// match those DailyRecord and Prepare use.
void SqliteStore::AddDailyRecord(DailyKind kind, const std::string& record) {
    std::lock_guard lock(mutex_);
    Statement(db_, "INSERT INTO daily (kind, record) VALUES (?, ?)")
        .Bind(int64_t{kind == DailyKind::Mission ? 0 : 1})
        .Bind(record)
        .Step();
}

}  // namespace board
