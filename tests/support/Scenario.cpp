// Scenario runs of the built program; see Scenario.h.
#include "support/Scenario.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

// Starts the built program as a child process on a temporary data folder and reads back its exit
// code, stderr and JSON dump. Play writes the script and the arguments and goes through
// RunProgram; ReturningPlayer uses the same call once to make a template folder, then copies that
// for each caller. Seed works inside the test process instead: it installs the folder's store and
// key in the process-wide settings, runs the callback, and leaves a memory store installed.
// PlayerWith and StoredValue are built on Seed, which takes the key from the folder's device-id
// file, so ReturningPlayer has to fill the folder first.
extern char** environ;

namespace scenario {

namespace {

// A file that cannot be opened reads as the empty text, with no error raised.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path NewTempPath(const char* stem) {
    // The process id keeps test programs running side by side apart, and the counter, shared by
    // all stems, keeps calls within one process apart. Only a name is made here; nothing is
    // created on disk.
    static std::atomic<int> counter{0};
    return fs::temp_directory_path() /
           (std::string(stem) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// The returning player's folder, made once per process and removed at exit.
struct Template {
    fs::path root = NewTempPath("er-scenario-template");
    bool made = false;
    ~Template() {
        // The error_code form does not throw on a file system error, which in a destructor would
        // end the test program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

}  // namespace

Folder::Folder() : path_(NewTempPath("er-scenario")) {
    // Process ids are reused, so a folder of the same name may be left from an earlier process
    // that was killed.
    fs::remove_all(path_);
    fs::create_directories(path_ / "data");
}

Folder::~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

Result RunProgram(const std::vector<std::string>& args, const fs::path& dumpFile) {
    Result result;
    const fs::path errFile = NewTempPath("er-scenario-stderr");
    // argv needs writable char pointers, so they point into this copy. It must not change or go
    // away before the spawn, or the pointers would dangle.
    std::vector<std::string> copy = args;
    std::string program = ER_PROGRAM_PATH;
    std::vector<char*> argv{program.data()};
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child's descriptor 2 goes to the file; the test program's own stderr stays as it
    // was.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawn returns an error number rather than -1, and pid means something only when that
    // number is 0.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        int status = 0;
        // A child ended by a signal fails WIFEXITED, so exitCode keeps its -1, as it does when the
        // spawn fails.
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    }
    result.errors = ReadAll(errFile);
    std::error_code ec;
    fs::remove(errFile, ec);
    if (!dumpFile.empty()) {
        std::ifstream in(dumpFile);
        // With exceptions off, a missing or malformed dump gives a discarded value, so the caller
        // can still look at the exit code and stderr.
        result.dump = nlohmann::json::parse(in, nullptr, false);
    } else {
        result.dump = nlohmann::json::parse("", nullptr, false);
    }
    return result;
}

void ReturningPlayer(const Folder& folder) {
    static Template tmpl;
    const fs::path made = tmpl.root / "data";
    // The flag is set only after a successful run, so a failed first start is tried again by the
    // next caller, from a cleared folder.
    if (!tmpl.made) {
        fs::remove_all(tmpl.root);
        fs::create_directories(made);
        const fs::path script = tmpl.root / "first.txt";
        std::ofstream(script) << "# the boot page's Next, then the privacy popup's answer\n"
                                 "2.5 press NextButtonClick\n"
                                 "4.0 press ButtonStartPlayingClicked\n";
        // 720 frames of 1/60 s are 12 seconds, which leaves 8 seconds after the last press at 4.0.
        Result r = RunProgram({"--headless", "--lang", "en", "--data-dir", made.string(), "--frames", "720",
                               "--script", script.string()});
        if (r.exitCode != 0) throw std::runtime_error("the first start failed: " + r.errors);
        tmpl.made = true;
    }
    // A recursive copy without an overwrite option fails on files that already exist, and
    // leftovers from an earlier use would mix with the template.
    fs::remove_all(folder.data());
    fs::copy(made, folder.data(), fs::copy_options::recursive);
}

void Seed(const Folder& folder, const std::function<void()>& seed) {
    std::string error;
    auto store = engine::SqliteSettingsStore::Open(
        (folder.data() / engine::SqliteSettingsStore::kFileName).string(), &error);
    if (!store) throw std::runtime_error("cannot open the settings: " + error);
    // The id is used as key text, so a line end left in it would give a different key.
    std::string id = ReadAll(folder.data() / "device-id");
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
    engine::Settings::Install(std::move(store));
    SaveLoadData::UseDeviceKey(id);
    seed();
    // Save has to run while the folder's store is still installed; after the next line it would
    // reach the memory store instead.
    engine::Settings::Save();
    engine::Settings::Install(std::make_unique<engine::MemorySettingsStore>());
    SaveLoadData::UseDeviceKey("");
}

Result Play(const Folder& folder, const std::string& script, int frames, const std::vector<std::string>& extraArgs) {
    const fs::path scriptFile = folder.path() / "script.txt";
    const fs::path dumpFile = folder.path() / "dump.json";
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the child starts.
    std::ofstream(scriptFile) << script;
    std::error_code ec;
    // Without this, a run that wrote no dump would hand back the one from the previous Play on the
    // same folder.
    fs::remove(dumpFile, ec);
    std::vector<std::string> args{"--headless", "--lang",   "en",           "--data-dir", folder.data().string(),
                                  "--frames",   std::to_string(frames), "--script", scriptFile.string(),
                                  "--dump-state", dumpFile.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    return RunProgram(args, dumpFile);
}

void PlayerWith(const Folder& folder, const Progress& progress) {
    ReturningPlayer(folder);
    Seed(folder, [&] {
        if (progress.pastGuide) {
            Modules::gameGuide = "NO";
            Modules::SaveGameGuide();
        }
        // The savers take no argument and store what the Modules field holds, so the field is set
        // first. An explicit 0 is stored; only an unset optional is skipped.
        auto store = [](const std::optional<int>& value, auto& field, void (*save)()) {
            if (!value) return;
            field = *value;
            save();
        };
        store(progress.bonusFirst, Modules::bonusFirst, &Modules::SaveBonusWinFirst);
        store(progress.coins, Modules::totalCoin, &Modules::SaveCoin);
        store(progress.keys, Modules::totalKey, &Modules::SaveKey);
        store(progress.boards, Modules::totalSkis, &Modules::SaveSkis);
        store(progress.boosters, Modules::totalScoreBooster, &Modules::SaveScoreBooster);
        store(progress.headStarts, Modules::totalHeadStart, &Modules::SaveHeadStart);
        store(progress.levelSkis, Modules::levelUpgradeSkis, &Modules::SaveLevelSkis);
        store(progress.bestScore, Modules::totalScore, &Modules::SaveScore);
        if (progress.scene >= 0) {
            Modules::indexTypeTerrain = progress.scene;
            Modules::SaveIndexTypeTerrain();
            Modules::indexRunTerrain = progress.piece;
            Modules::SaveIndexRunTerrain();
        }
    });
}

std::string StoredValue(const Folder& folder, const char* key) {
    std::string value;
    Seed(folder, [&] { value = SaveLoadData::LoadData(key); });
    return value;
}

std::string LabelEnding(const nlohmann::json& dump, const std::string& tail) {
    for (const nlohmann::json& l : dump["ui"]["labels"]) {
        const std::string path = l["path"];
        // The size check comes first because the unsigned subtraction would wrap for a short path.
        // For "A/B/Score" and "Score" the comparison starts at 9 - 5 = 4.
        if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
            return l["text"];
    }
    return "<none>";
}

std::string LeaveTheResults(double from, double to) {
    std::ostringstream lines;
    // `to` itself is left out: from 20 to 21 gives presses at 20 and 20.5. Steps of 0.5 are exact
    // in binary, so the times do not drift.
    for (double t = from; t < to; t += 0.5) lines << t << " press ButtonGoHomeClick\n";
    return lines.str();
}

}  // namespace scenario
