// The PostgreSQL board store (see PostgresStore.h).
#include "PostgresStore.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

#include "StoreSchema.h"

namespace board {

namespace {

struct ResultFree {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

// Values go to the server as text parameters, never into the statement.
class Params {
  public:
    // Both vectors grow together: entry i of each describes parameter $i+1, so the order of Add
    // calls must follow the statement's numbering.
    Params& Add(std::string v) {
        values_.push_back(std::move(v));
        nulls_.push_back(false);
        return *this;
    }
    Params& Add(int64_t v) { return Add(std::to_string(v)); }
    Params& AddNull() {
        values_.emplace_back();
        nulls_.push_back(true);
        return *this;
    }
    // The pointers borrow from values_ and hold only until this object is changed or destroyed. A
    // null pointer is how libpq is told of an SQL NULL, which keeps it apart from empty text.
    std::vector<const char*> Pointers() const {
        std::vector<const char*> out;
        for (size_t i = 0; i < values_.size(); ++i) out.push_back(nulls_[i] ? nullptr : values_[i].c_str());
        return out;
    }
    int size() const { return static_cast<int>(values_.size()); }

  private:
    std::vector<std::string> values_;
    std::vector<bool> nulls_;
};

// The result is owned before its status is looked at, so a failed statement is cleared as the
// exception leaves. No parameter types are given, so the server infers them from the statement;
// results come back as text, which is why Int parses a string.
Result Run(pg_conn* conn, const char* sql, const Params& params = {}) {
    auto ptrs = params.Pointers();
    Result r(PQexecParams(conn, sql, params.size(), nullptr, ptrs.data(), nullptr, nullptr, 0));
    const ExecStatusType s = PQresultStatus(r.get());
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK)
        throw std::runtime_error(std::string("PostgreSQL: ") + PQerrorMessage(conn));
    return r;
}

// Only for columns that cannot be NULL: libpq gives a NULL as empty text, and std::stoll throws on
// that.
int64_t Int(const Result& r, int row, int col) {
    return std::stoll(PQgetvalue(r.get(), row, col));
}
std::string Text(const Result& r, int row, int col) {
    return std::string(PQgetvalue(r.get(), row, col), static_cast<size_t>(PQgetlength(r.get(), row, col)));
}

// A statement block that rolls back unless committed.
class Transaction {
  public:
    explicit Transaction(pg_conn* conn) : conn_(conn) { Run(conn_, "BEGIN"); }
    ~Transaction() {
        // Sent without Run, because Run can throw, and a throw from a destructor during unwinding
        // would end the process.
        if (!done_) PQclear(PQexec(conn_, "ROLLBACK"));
    }
    void Commit() {
        Run(conn_, "COMMIT");
        // Set only after COMMIT went through; if Run throws there, the destructor still sends
        // ROLLBACK.
        done_ = true;
    }

  private:
    pg_conn* conn_;
    bool done_ = false;
};

// The gap takes the column a board ranks by. Board reads the result by position: 0 name, 1 avatar,
// 2 all-time score, 3 board score, 4 row id, 5 likes, 6 country. Changing the order here means
// changing those reads too.
constexpr const char* kRow =
    "p.name, p.avatar, p.score, %s, p.row_id, (SELECT COUNT(*) FROM likes l WHERE l.row_id = p.row_id), "
    "p.country";

}  // namespace

// A connection taken from the pool for one operation; a broken one is reset on return.
class PostgresStore::Lease {
  public:
    // Waits in Take while every connection is out. Declare it before a Transaction, so that the
    // rollback is sent before the connection goes back to the pool. An operation should hold one
    // lease at a time: threads that each kept one while waiting for another could block each other
    // for good.
    explicit Lease(PostgresStore& store) : store_(store), conn_(store.Take()) {}
    ~Lease() { store_.Give(conn_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pg_conn* get() const { return conn_; }

  private:
    PostgresStore& store_;
    pg_conn* conn_;
};

PostgresStore::PostgresStore(const std::string& url, size_t connections) : url_(url) {
    for (size_t i = 0; i < connections; ++i) {
        pg_conn* conn = PQconnectdb(url.c_str());
        if (PQstatus(conn) != CONNECTION_OK) {
            // The message belongs to the connection, so it is copied before PQfinish frees it.
            std::string what = PQerrorMessage(conn);
            PQfinish(conn);
            // A constructor that throws gets no destructor call, so the connections opened so far
            // are closed by hand.
            for (pg_conn* c : all_) PQfinish(c);
            all_.clear();
            throw std::runtime_error("PostgreSQL: cannot connect: " + what);
        }
        PQclear(PQexec(conn, "SET client_min_messages = warning"));
        all_.push_back(conn);
        idle_.push_back(conn);
    }
}

// Closes through all_, since idle_ lacks whatever is leased out. No lease may be alive by then.
PostgresStore::~PostgresStore() {
    for (pg_conn* c : all_) PQfinish(c);
}

// The wait gives up the mutex while it sleeps, so Give can get in, and it has no time limit. The
// connection returned last is handed out first.
pg_conn* PostgresStore::Take() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [this] { return !idle_.empty(); });
    pg_conn* conn = idle_.back();
    idle_.pop_back();
    return conn;
}

void PostgresStore::Give(pg_conn* conn) {
    // Reconnecting can take long, so it is done before the mutex is taken and other threads can go
    // on using the pool. The connection is put back whatever the reset brought; its status is
    // looked at again on its next return.
    if (PQstatus(conn) != CONNECTION_OK) PQreset(conn);
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(conn);
    }
    freed_.notify_one();
}

// PostgreSQL runs CREATE TABLE inside transactions, so a failure part way leaves neither tables
// nor seeds behind. The advisory lock lasts until the commit, so a second server counts the daily
// rows only after the first one's seeds are in.
void PostgresStore::Prepare() {
    Lease c(*this);
    Transaction tx(c.get());
    // Two servers starting together create the tables one after the other.
    Run(c.get(), "SELECT pg_advisory_xact_lock(420042)");
    for (const std::string& sql : StoreSchema::Tables("BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY"))
        Run(c.get(), sql.c_str());
    Result count = Run(c.get(), "SELECT COUNT(*) FROM daily");
    // One record of either kind is enough to skip both seed lists.
    if (Int(count, 0, 0) == 0) {
        for (const std::string& r : StoreSchema::SeedMissions())
            Run(c.get(), "INSERT INTO daily (kind, record) VALUES (0, $1)", Params().Add(r));
        for (const std::string& r : StoreSchema::SeedChallenges())
            Run(c.get(), "INSERT INTO daily (kind, record) VALUES (1, $1)", Params().Add(r));
    }
    tx.Commit();
}

// The update on conflict is also what makes RETURNING yield a row for a known player; without it
// the weekly insert would have nothing to select from. With 900 all-time and 250 this week stored,
// a post of 700 and 300 leaves 900 and 300, while name, avatar and country take the newest values.
void PostgresStore::PostScore(const ScorePost& post, int week) {
    Lease c(*this);
    // One statement: the player's row and the week's score change together or not at all.
    Run(c.get(),
        "WITH p AS (INSERT INTO players (id_user, name, avatar, country, score) VALUES ($1, $2, $3, $4, $5) "
        "ON CONFLICT (id_user) DO UPDATE SET name = excluded.name, avatar = excluded.avatar, "
        "country = excluded.country, score = GREATEST(players.score, excluded.score) RETURNING row_id) "
        "INSERT INTO weekly (week, row_id, score_week) SELECT $6, row_id, $7 FROM p "
        "ON CONFLICT (week, row_id) DO UPDATE SET score_week = GREATEST(weekly.score_week, "
        "excluded.score_week)",
        Params()
            .Add(post.idUser)
            .Add(post.name)
            .Add(post.avatar)
            .Add(post.country)
            .Add(post.score)
            .Add(int64_t{week})
            .Add(post.scoreWeek));
}

// Only fixed column names are formatted into the text. In each case the Add calls must follow the
// $ numbers. Equal scores are ordered by row id, so rows 3 and 8 with 500 each come out as 3, then
// 8, on every call.
std::vector<BoardRow> PostgresStore::Board(const BoardQuery& q) {
    // Has to hold the whole filled-in column list: snprintf cuts off what does not fit, which
    // would break the statement.
    char columns[256];
    auto cols = [&](const char* boardScore) {
        std::snprintf(columns, sizeof columns, kRow, boardScore);
        return std::string(columns);
    };
    std::string sql = "SELECT ";
    Params params;
    switch (q.kind) {
        case BoardKind::World:
            sql += cols("w.score_week") +
                   " FROM weekly w JOIN players p ON p.row_id = w.row_id WHERE w.week = $1"
                   " ORDER BY w.score_week DESC, p.row_id LIMIT $2";
            params.Add(int64_t{q.week}).Add(int64_t{q.limit});
            break;
        case BoardKind::Country:
            sql += cols("w.score_week") +
                   " FROM weekly w JOIN players p ON p.row_id = w.row_id WHERE w.week = $1 AND p.country = $2"
                   " ORDER BY w.score_week DESC, p.row_id LIMIT $3";
            params.Add(int64_t{q.week}).Add(q.country).Add(int64_t{q.limit});
            break;
        case BoardKind::Dogecoin:
            sql += cols("p.score_doge") +
                   " FROM players p WHERE p.score_doge > 0 ORDER BY p.score_doge DESC, p.row_id LIMIT $1";
            params.Add(int64_t{q.limit});
            break;
        case BoardKind::Tier:
            sql += cols("p.score") +
                   " FROM players p WHERE p.score >= $1 AND ($2::BIGINT IS NULL OR p.score < $2::BIGINT)"
                   " ORDER BY p.score DESC, p.row_id LIMIT $3";
            params.Add(q.minScore);
            // The range is half open: with 1000 and 5000, a score of 1000 is listed and 5000 is
            // not, so neighbouring tiers share no player. NULL lifts the upper bound, and the
            // BIGINT casts give the parameter a type that the IS NULL test alone would not.
            if (q.maxScore)
                params.Add(*q.maxScore);
            else
                params.AddNull();
            params.Add(int64_t{q.limit});
            break;
    }
    // Taken only now, so no connection is held while the text is put together.
    Lease c(*this);
    Result r = Run(c.get(), sql.c_str(), params);
    std::vector<BoardRow> rows;
    // Values are given in the member order of BoardRow, which has country third, hence column 6
    // before column 2.
    for (int i = 0; i < PQntuples(r.get()); ++i)
        rows.push_back({Text(r, i, 0), Text(r, i, 1), Text(r, i, 6), Int(r, i, 2), Int(r, i, 3), Int(r, i, 4),
                        Int(r, i, 5)});
    return rows;
}

// The result tells only whether the row exists: a repeated like or the removal of a missing one
// still gives true. ON CONFLICT can skip a repeat only through a unique key on likes.
bool PostgresStore::Like(const std::string& idUser, int64_t rowId, bool add) {
    Lease c(*this);
    Result exists = Run(c.get(), "SELECT 1 FROM players WHERE row_id = $1", Params().Add(rowId));
    if (PQntuples(exists.get()) == 0) return false;
    if (add)
        Run(c.get(), "INSERT INTO likes (liker, row_id) VALUES ($1, $2) ON CONFLICT DO NOTHING",
            Params().Add(idUser).Add(rowId));
    else
        Run(c.get(), "DELETE FROM likes WHERE liker = $1 AND row_id = $2", Params().Add(idUser).Add(rowId));
    return true;
}

std::optional<int64_t> PostgresStore::RowIdOf(const std::string& idUser) {
    Lease c(*this);
    Result r = Run(c.get(), "SELECT row_id FROM players WHERE id_user = $1", Params().Add(idUser));
    if (PQntuples(r.get()) == 0) return std::nullopt;
    return Int(r, 0, 0);
}

// The first call fixes the result, and later scores for that week no longer count, so ask only
// once the week is over. With two players above zero the third place is stored as -1. The three
// subqueries share one order and one snapshot, so no player can take two places.
WeekTop PostgresStore::TopOfWeek(int week) {
    Lease c(*this);
    // Computed once; a second server computing at the same moment keeps the first one's.
    Run(c.get(),
        "INSERT INTO week_top (week, id1, id2, id3) SELECT $1, "
        "COALESCE((SELECT row_id FROM weekly WHERE week = $1 AND score_week > 0 ORDER BY score_week DESC, "
        "row_id "
        "OFFSET 0 LIMIT 1), -1), "
        "COALESCE((SELECT row_id FROM weekly WHERE week = $1 AND score_week > 0 ORDER BY score_week DESC, "
        "row_id "
        "OFFSET 1 LIMIT 1), -1), "
        "COALESCE((SELECT row_id FROM weekly WHERE week = $1 AND score_week > 0 ORDER BY score_week DESC, "
        "row_id "
        "OFFSET 2 LIMIT 1), -1) "
        "WHERE NOT EXISTS (SELECT 1 FROM week_top WHERE week = $1) ON CONFLICT DO NOTHING",
        Params().Add(int64_t{week}));
    // Read back in any case, since the insert may have been skipped and the claims are known only
    // from the stored row.
    Result r = Run(c.get(), "SELECT id1, id2, id3, c1, c2, c3 FROM week_top WHERE week = $1",
                   Params().Add(int64_t{week}));
    WeekTop top;
    top.week = week;
    if (PQntuples(r.get()) == 0) return top;
    for (int i = 0; i < 3; ++i) {
        top.rowIds[i] = Int(r, 0, i);
        top.claimed[i] = Int(r, 0, 3 + i) != 0;
    }
    return top;
}

// Each CASE changes only the column whose place the player holds. The week must have been stored
// by TopOfWeek before, or no row matches and the result is false. A second claim matches the same
// row again and still gives true.
bool PostgresStore::Claim(int week, const std::string& idUser) {
    Lease c(*this);
    Result r = Run(
        c.get(),
        "UPDATE week_top SET c1 = CASE WHEN id1 = p.row_id THEN 1 ELSE c1 END, "
        "c2 = CASE WHEN id2 = p.row_id THEN 1 ELSE c2 END, c3 = CASE WHEN id3 = p.row_id THEN 1 ELSE c3 END "
        "FROM players p WHERE p.id_user = $1 AND week_top.week = $2 AND p.row_id IN (id1, id2, id3)",
        Params().Add(idUser).Add(int64_t{week}));
    // libpq reports the number of updated rows as text.
    return std::string(PQcmdTuples(r.get())) != "0";
}

std::string PostgresStore::DailyRecord(DailyKind kind, int64_t day) {
    Lease c(*this);
    // The same 0 and 1 as in the seeding of Prepare and in AddDailyRecord.
    const int64_t k = kind == DailyKind::Mission ? 0 : 1;
    Result count = Run(c.get(), "SELECT COUNT(*) FROM daily WHERE kind = $1", Params().Add(k));
    const int64_t n = Int(count, 0, 0);
    if (n <= 0) return {};
    // Records take turns by day in id order. With five records day 12 gives offset 2; day -1 gives
    // 4, because n is added to the negative remainder before the second modulo.
    Result r = Run(c.get(), "SELECT record FROM daily WHERE kind = $1 ORDER BY id LIMIT 1 OFFSET $2",
                   Params().Add(k).Add(((day % n) + n) % n));
    if (PQntuples(r.get()) == 0) return {};
    return Text(r, 0, 0);
}

// A new record goes last in id order, but it also raises the count DailyRecord divides by, so the
// record shown on a given day can change.
void PostgresStore::AddDailyRecord(DailyKind kind, const std::string& record) {
    Lease c(*this);
    Run(c.get(), "INSERT INTO daily (kind, record) VALUES ($1, $2)",
        Params().Add(int64_t{kind == DailyKind::Mission ? 0 : 1}).Add(record));
}

}  // namespace board
