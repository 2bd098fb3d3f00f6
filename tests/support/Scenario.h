// Scenario runs: the built program, headless, on a data folder of its own, driven by an input
// script, read back through its state dump and its stored settings. This is the game as a
// player starts it, not a fixture.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace scenario {

namespace fs = std::filesystem;

// Script times (seconds since the program started) from which a returning player's main page
// takes input: the privacy wait, the loading screen and the scene load lie before it.
constexpr double kMenuReady = 9.0;

// A temporary folder, removed with the object.
class Folder {
  public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& path() const { return path_; }
    fs::path data() const { return path_ / "data"; }

  private:
    fs::path path_;
};

struct Result {
    int exitCode = -1;    // -1 when the program did not end normally
    nlohmann::json dump;  // discarded when no dump was written
    std::string errors;   // what the program wrote to stderr
};

// Runs the program with these arguments; stderr is kept in the result.
Result RunProgram(const std::vector<std::string>& args, const fs::path& dumpFile = {});

// Makes `folder.data()` the data folder of a player past the first start (boot page and
// privacy popup answered once), copied from one made once per test program.
void ReturningPlayer(const Folder& folder);

// Opens the folder's settings store as the game's store, with the cipher key of the folder's
// device, so `seed` can write values through the game's own savers; then flushes and closes.
void Seed(const Folder& folder, const std::function<void()>& seed);

// What a seeded returning player has: a value left unset keeps what the first start stored.
struct Progress {
    bool pastGuide = true;  // the first-run guide is over
    std::optional<int> bonusFirst{}, coins{}, keys{}, boards{}, boosters{}, headStarts{}, levelSkis{}, bestScore{};
    int scene = -1, piece = 0;  // with a scene, the track resumes at that piece of it
};

// ReturningPlayer, then the progress stored through the game's savers.
void PlayerWith(const Folder& folder, const Progress& progress);

// A stored setting of the folder as the game reads it back (the empty text when unset).
std::string StoredValue(const Folder& folder, const char* key);

// The text of the first active label whose path ends with `tail`; "<none>" when none shows.
std::string LabelEnding(const nlohmann::json& dump, const std::string& tail);

// A run's pages end on the results page, where the game stays over: the script lines that
// press its Home button every half second from `from` to `to`, back to the menu.
std::string LeaveTheResults(double from, double to);

// Plays `script` headless for `frames` frames (1/60 s each) on the folder, with the given
// extra arguments (for example {"--ads", "earned"}), and returns the dump.
Result Play(const Folder& folder, const std::string& script, int frames,
            const std::vector<std::string>& extraArgs = {});

}  // namespace scenario
