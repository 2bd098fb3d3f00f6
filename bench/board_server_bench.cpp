// The board server under load: 64 concurrent clients, each with its own keep-alive
// connection, alternating score posts and world-board reads. Reported per backend (SQLite, one
// server on PostgreSQL, two server processes on one PostgreSQL): requests a second and the
// p50 and p99 latency. Goal: at least 2,000 requests a second with p99 under 20 ms.
// The PostgreSQL rows need ER_TEST_PG_HOST and ER_TEST_PG_USER (scripts/bench starts a
// throwaway cluster); without them they are skipped.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "BoardServer.h"
#include "BoardServerProcess.h"
#include "BoardStore.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// One load is 64 x 150 = 9,600 requests, half of them posts and half reads.
constexpr int kClients = 64;
constexpr int kRequestsPerClient = 150;
// Shared by the client threads, hence atomic. Load clears it and Report reads it, so each Report
// has to come before the next Load.
std::atomic<int> retried{0};

// An unset variable reads as an empty string, because building a std::string from a null pointer
// is not allowed.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool HavePostgres() {
    return !Env("ER_TEST_PG_HOST").empty() && !Env("ER_TEST_PG_USER").empty();
}

// A new database in the benchmark's cluster; its URL for the server.
std::string FreshDatabase(const std::string& name) {
    // Connects to the postgres database, since a session can't drop the database it is connected
    // to.
    PGconn* c = PQconnectdb(
        ("host=" + Env("ER_TEST_PG_HOST") + " user=" + Env("ER_TEST_PG_USER") + " dbname=postgres").c_str());
    // FORCE ends sessions still open on the old database, which would otherwise make the drop
    // fail. Drop and create are sent separately because neither may run in a transaction block,
    // and several statements in one PQexec form one. The name goes in unquoted, so it must be a
    // plain identifier.
    PQclear(PQexec(c, ("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)").c_str()));
    PQclear(PQexec(c, ("CREATE DATABASE " + name).c_str()));
    PQfinish(c);
    return "postgresql://" + Env("ER_TEST_PG_USER") + "@/" + name + "?host=" + Env("ER_TEST_PG_HOST");
}

// Runs the clients against the addresses (client i uses address i % n); latencies in ms.
std::vector<double> Load(const std::vector<std::string>& addresses, double& seconds) {
    // Each client appends only to its own vector, so no lock is needed. The outer vector gets its
    // full size before the threads start and never moves.
    std::vector<std::vector<double>> each(kClients);
    std::atomic<int> failed{0};
    retried = 0;
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i)
        threads.emplace_back([&, i] {
            // With two addresses, even clients use the first and odd ones the second, 32 each. The
            // list must not be empty, as its size is the divisor.
            httplib::Client c(addresses[static_cast<size_t>(i) % addresses.size()]);
            c.set_keep_alive(true);
            c.set_tcp_nodelay(true);
            c.set_read_timeout(10, 0);
            const std::string id = "bench" + std::to_string(i);
            for (int k = 0; k < kRequestsPerClient; ++k) {
                const auto t0 = Clock::now();
                auto send = [&] {
                    // Even k posts and odd k reads, so a client sends 75 of each, with scores
                    // rising from 0 to 1480.
                    return (k % 2 == 0)
                               ? c.Post("/Tolvenka/Tolvenka/PostScoreQz.php",
                                        "table=usetramvora&idUser=" + id + "&name=B" + std::to_string(i) +
                                            "&avatar=Null&score=" + std::to_string(k * 10) + "&scoreWeek=" +
                                            std::to_string(k) + "&country=US&win=0&lose=0&fail=0",
                                        "application/x-www-form-urlencoded")
                               : c.Post("/Tolvenka/Tolvenka/GetScoreQz.php",
                                        "table=usetramvora&limit=15&order=ScoreWeek",
                                        "application/x-www-form-urlencoded");
                };
                httplib::Result r = send();
                // A connection the server closed between two requests is opened again, as a
                // browser or curl would; the time of both tries counts.
                if (!r) {
                    // Only one retry is made; if that fails too, the request counts as failed.
                    ++retried;
                    r = send();
                }
                if (!r || r->status != 200) {
                    // The atomic increment returns 0 to just one thread, so only the first failure
                    // is printed.
                    if (failed++ == 0)
                        std::fprintf(stderr, "board bench: %s\n",
                                     r ? ("status " + std::to_string(r->status)).c_str()
                                       : httplib::to_string(r.error()).c_str());
                }
                each[static_cast<size_t>(i)].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
        });
    // The vectors and the failure count are read only after every client has finished.
    for (auto& t : threads) t.join();
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    for (auto& v : each) all.insert(all.end(), v.begin(), v.end());
    // A single failed request discards the whole run; Report takes the empty result as the sign of
    // failure.
    if (failed) all.clear();
    return all;
}

void Report(benchmark::State& state, std::vector<double> latencies, double seconds) {
    if (latencies.empty()) {
        state.SkipWithError("requests failed");
        return;
    }
    std::sort(latencies.begin(), latencies.end());
    // Picks the sorted value at index q x n, capped at the last one: of 9,600 latencies, p50 is
    // index 4,800 and p99 index 9,504.
    auto at = [&](double q) {
        return latencies[std::min(latencies.size() - 1, static_cast<size_t>(q * latencies.size()))];
    };
    // The reported time is wall time divided by requests, not a latency, since 64 clients overlap:
    // 9,600 requests in 4 s give about 0.42 ms and 2,400 a second.
    state.SetIterationTime(seconds / static_cast<double>(latencies.size()));
    state.counters["req_per_s"] = static_cast<double>(latencies.size()) / seconds;
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["reconnects"] = retried.load();
}

void BM_BoardServer_Sqlite(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("board-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        // Clears the directory so that every run starts without stored scores; the process id in
        // its name keeps parallel runs apart.
        fs::remove_all(dir);
        auto store = board::OpenStore("", dir.string());
        store->Prepare();
        board::BoardServer server(*store, dir.string());
        // Port 0 lets the system choose a free port. Binding comes before the serving thread
        // starts, so the port is known when the address is built.
        server.Bind("127.0.0.1", 0);
        std::thread serving([&] { server.Serve(); });
        double seconds = 0;
        auto lat = Load({"http://127.0.0.1:" + std::to_string(server.port())}, seconds);
        // Stop has to precede join, which waits for Serve to return; destroying a thread that is
        // still joinable would end the program.
        server.Stop();
        serving.join();
        Report(state, std::move(lat), seconds);
    }
    fs::remove_all(dir);
}

void BM_BoardServer_Postgres(benchmark::State& state) {
    if (!HavePostgres()) {
        state.SkipWithError("no PostgreSQL cluster (scripts/bench starts one)");
        return;
    }
    for (auto _ : state) {
        auto store = board::OpenStore(FreshDatabase("board_bench_one"), "");
        store->Prepare();
        board::BoardServer server(*store, "");
        server.Bind("127.0.0.1", 0);
        std::thread serving([&] { server.Serve(); });
        double seconds = 0;
        auto lat = Load({"http://127.0.0.1:" + std::to_string(server.port())}, seconds);
        server.Stop();
        serving.join();
        Report(state, std::move(lat), seconds);
    }
}

void BM_BoardServer_TwoProcessesOnePostgres(benchmark::State& state) {
    if (!HavePostgres()) {
        state.SkipWithError("no PostgreSQL cluster (scripts/bench starts one)");
        return;
    }
    for (auto _ : state) {
        const std::string url = FreshDatabase("board_bench_two");
        // Prepared once here, before either process opens the shared database.
        board::OpenStore(url, "")->Prepare();
        board::BoardServerProcess a(ER_BOARD_SERVER_PATH, {"--port", "0", "--database", url});
        board::BoardServerProcess b(ER_BOARD_SERVER_PATH, {"--port", "0", "--database", url});
        // An empty address marks a server that didn't start, and is checked before Load would send
        // clients to it.
        if (a.address().empty() || b.address().empty()) {
            state.SkipWithError("the servers did not start");
            return;
        }
        double seconds = 0;
        auto lat = Load({a.address(), b.address()}, seconds);
        Report(state, std::move(lat), seconds);
    }
}

}  // namespace

// Manual time makes the library use the value Report sets. One iteration is enough, as it is
// already a full load of 9,600 requests.
BENCHMARK(BM_BoardServer_Sqlite)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardServer_Postgres)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardServer_TwoProcessesOnePostgres)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
