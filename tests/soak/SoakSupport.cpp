// Soak helpers; see SoakSupport.h.
#include "soak/SoakSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/Scenario.h"

// Gives the soak tests what they need to start the real program as a child process, feed it input
// and judge the settings file it leaves behind. A test seeds a folder, writes a random script,
// passes both to Start, waits for the child or kills it, and then calls CheckStore on the folder.
// CheckStore works inside the test's own process and swaps the global settings store and device
// key while it reads, so it must not overlap other use of Settings.
extern char** environ;

namespace soak {

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only the end is trimmed; a line break left on the device id would make it a different key.
std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

}  // namespace

// The Save functions take no argument, so each field has to be set before its own Save call.
void SeedProgress(const scenario::Folder& folder) {
    scenario::Seed(folder, [] {
        Modules::totalCoin = 12345;
        Modules::SaveCoin();
        Modules::totalKey = 77;
        Modules::SaveKey();
        Modules::levelUpgradeMagnet = 3;
        Modules::SaveLevelMagnet();
        Modules::listHeroUnlock = {"001", "002", "004"};
        Modules::SaveListHeroUnlock();
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
    });
}

// The same seed gives the same script, but only with the same standard library, because the
// standard does not fix how uniform_real_distribution turns random bits into numbers.
std::string RandomScript(uint64_t seed, double from, double to, const std::vector<std::string>& operations) {
    std::mt19937_64 rng(seed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    // n must not be 0, since the remainder would be undefined; the first branch below keeps an
    // empty operation list away from the last one.
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    static const char* kSwipes[] = {"left", "right", "up", "down"};
    static const char* kKeys[] = {"Left", "Right", "Up", "Down", "Space", "Escape", "A", "D", "W", "S"};
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(3);
    // Steps average 0.325 seconds, so a minute of script holds about 185 lines. The smallest step,
    // 0.05, survives rounding to three decimals, so the times keep rising.
    for (double t = from; t < to; t += uniform(0.05, 0.6)) {
        const size_t kind = pick(10);
        out << t << ' ';
        // Of ten equally likely kinds, three are taps, three are swipes and the rest have one
        // each. Without operations, kind 9 becomes a fourth tap.
        if (kind < 3 || (kind == 9 && operations.empty())) {
            out << "tap " << uniform(0, 480) << ' ' << uniform(0, 800);
        } else if (kind < 6) {
            out << "swipe " << kSwipes[pick(4)];
        } else if (kind == 6) {
            out << "drag " << uniform(0, 480) << ' ' << uniform(0, 800) << ' ' << uniform(0, 480) << ' '
                << uniform(0, 800) << ' ' << uniform(0.05, 0.8);
        } else if (kind == 7) {
            out << "key " << kKeys[pick(std::size(kKeys))];
        } else if (kind == 8) {
            // pick(4) reaches only the arrow names, so these must stay the first four entries of
            // kKeys.
            out << "hold " << kKeys[pick(4)] << ' ' << uniform(0.05, 1.0);
        } else {
            out << "press " << operations[pick(operations.size())];
        }
        out << '\n';
    }
    return out.str();
}

// Text that does not parse, or a dump without "ui", gives an empty set; exceptions are turned off
// in the parse call. An operation found on several buttons is listed once.
std::set<std::string> OperationsOnScreen(const std::string& dumpJson) {
    std::set<std::string> ops;
    auto dump = nlohmann::json::parse(dumpJson, nullptr, false);
    if (dump.is_discarded() || !dump.contains("ui")) return ops;
    for (const auto& button : dump["ui"].value("buttons", nlohmann::json::array()))
        for (const auto& op : button.value("operations", nlohmann::json::array()))
            if (op.is_string()) ops.insert(op.get<std::string>());
    return ops;
}

// Returns the child's id, or -1 when it could not be spawned. The caller has to wait for the
// child, or it stays behind as a zombie.
pid_t Start(const std::vector<std::string>& args, const fs::path& errFile,
            const std::vector<std::string>& extraEnv) {
    // posix_spawn takes writable char pointers, so the strings are copied. The pointer lists point
    // into these copies, which must not change or go away before the spawn.
    std::vector<std::string> copy = args;
    std::vector<std::string> env = extraEnv;
    std::vector<char*> envp;
    // The extra variables go before the inherited ones because getenv commonly returns the first
    // match: a passed ER_KILL_AT_COMMIT=3 then wins over one already set.
    for (std::string& e : env) envp.push_back(e.data());
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(nullptr);
    std::string program = ER_PROGRAM_PATH;
    std::vector<char*> argv{program.data()};
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, and pid may hold anything
    // after a failure, so it is set back to -1.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Works in two stages: plain SQLite checks the file and its column types, then the game's own
// store and LoadData read the protected values. Any problem in the first stage ends the check,
// leaving `values` empty.
StoreReport CheckStore(const fs::path& dataFolder) {
    StoreReport report;
    const fs::path file = dataFolder / engine::SqliteSettingsStore::kFileName;
    // The file as SQLite sees it, read only, before the game's store touches it.
    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file, so a lost store is reported here instead of
    // passing as a new, empty one.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        report.problems.push_back("cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "?"));
        // SQLite can hand back a handle even when opening fails, and it still has to be closed;
        // closing a null one does nothing.
        sqlite3_close(db);
        return report;
    }
    sqlite3_stmt* st = nullptr;
    std::string integrity;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
        // A whole file yields the single row "ok", a damaged one a row for each fault. If the
        // statement cannot be prepared the text stays empty, which also counts as a problem.
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            integrity += text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    sqlite3_finalize(st);
    if (integrity != "ok") report.problems.push_back("integrity_check: " + integrity);
    if (sqlite3_prepare_v2(db, "SELECT key, type, typeof(value) FROM settings", -1, &st, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++report.keys;
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            std::string stored = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            if ((type == "int" && stored != "integer") || (type == "text" && stored != "text"))
                report.problems.push_back("key " + key + " is a " + type + " stored as " + stored);
        }
    } else {
        report.problems.push_back(std::string("cannot read the settings table: ") + sqlite3_errmsg(db));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (!report.problems.empty()) return report;

    // Every protected value (one with its enciphered copy) reads back through the game's check.
    std::string error;
    auto store = engine::SqliteSettingsStore::Open(file.string(), &error);
    if (!store) {
        report.problems.push_back("the game's store refuses the file: " + error);
        return report;
    }
    // The keys are listed first because the store is moved away on the next line.
    std::vector<std::string> keys = store->Keys();
    engine::Settings::Install(std::move(store));
    SaveLoadData::UseDeviceKey(Trimmed(ReadAll(dataFolder / "device-id")));
    std::set<std::string> all(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        // A key counts as protected when its name plus "mh" is stored too, as SaveCoin would be
        // beside SaveCoinmh.
        if (!all.count(key + "mh")) continue;
        std::string value = SaveLoadData::LoadData(key);
        // An empty result is a fault only when the raw text is not empty, so a value stored as
        // empty passes.
        if (value.empty() && !engine::Settings::GetString(key, "").empty())
            report.problems.push_back("the protected value " + key + " fails its check");
        report.values[key] = value;
    }
    // Settings keeps its store for the whole process, so the file's store is replaced before
    // returning. Whatever was installed before the call is not put back.
    engine::Settings::Install(std::make_unique<engine::MemorySettingsStore>());
    SaveLoadData::UseDeviceKey("");
    return report;
}

// Accepts only a whole number above 0: "12x", "0" and "-3" all give the fallback. A number too
// large for long long is cut to its maximum by strtoll and returned.
int64_t EnvInt(const char* name, int64_t fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    long long n = std::strtoll(v, &end, 10);
    return end && *end == '\0' && n > 0 ? n : fallback;
}

}  // namespace soak
