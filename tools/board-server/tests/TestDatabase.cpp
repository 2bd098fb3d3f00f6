// Fresh stores for the board server's tests (see TestDatabase.h).
#include "TestDatabase.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
// Gives each test its own data folder and, for PostgreSQL, its own database under the same unique
// name, and removes both at the end. HavePostgres should be asked first, because creating the
// database connects with the same two environment variables and throws if that fails. Each Open
// makes another store on the same data.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
std::string AdminConnection() {
    return "host=" + Env("ER_TEST_PG_HOST") + " user=" + Env("ER_TEST_PG_USER") + " dbname=postgres";
}
void Admin(const std::string& sql) {
    PGconn* c = PQconnectdb(AdminConnection().c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish frees it.
        std::string what = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("test cluster: " + what);
    }
    PGresult* r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    std::string what = PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error("test cluster: " + what);
}
// The process id separates test programs running side by side and the counter separates databases
// within one, as in board_t4121_50312_0.
std::string UniqueName() {
    static std::atomic<int> n{0};
    std::random_device rd;
    return "board_t" + std::to_string(getpid()) + "_" + std::to_string(rd() % 100000) + "_" +
           std::to_string(n++);
}
}  // namespace

bool TestDatabase::HavePostgres() {
    return !Env("ER_TEST_PG_HOST").empty() && !Env("ER_TEST_PG_USER").empty();
}

TestDatabase::TestDatabase(Kind kind) : kind_(kind), name_(UniqueName()) {
    dataDir_ = (fs::temp_directory_path() / name_).string();
    fs::create_directories(dataDir_);
    if (kind_ == Kind::Postgres) {
        // The name is the test's own, letters, digits and "_" only.
        Admin("CREATE DATABASE " + name_);
        url_ = "postgresql://" + Env("ER_TEST_PG_USER") + "@/" + name_ + "?host=" + Env("ER_TEST_PG_HOST");
    }
}

TestDatabase::~TestDatabase() {
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
    if (kind_ == Kind::Postgres) {
        try {
            // FORCE ends connections that are still open, which would otherwise make the drop
            // fail. An exception must not leave the destructor, so a failed drop is ignored.
            Admin("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        } catch (const std::exception&) {
        }
    }
}

std::unique_ptr<board::BoardStore> TestDatabase::Open() const {
    auto store = board::OpenStore(url_, dataDir_);
    store->Prepare();
    return store;
}
