// Helpers of the soak and kill tests: random input scripts, the program started and killed
// at will, and a look at the settings file afterwards (is the file whole, and does every
// protected value still pass its tamper check).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace scenario {
class Folder;
}

namespace soak {

namespace fs = std::filesystem;

// A player some way into the game (coins, keys, an upgrade, heroes, past the guide), written
// into the folder through the game's own savers.
void SeedProgress(const scenario::Folder& folder);

// A script of random input from `from` to `to` seconds: taps anywhere on the canvas, swipes,
// drags, keys and held keys, and presses of the given operations.
std::string RandomScript(uint64_t seed, double from, double to, const std::vector<std::string>& operations);

// The operations the buttons of a state dump's "ui" section call.
std::set<std::string> OperationsOnScreen(const std::string& dumpJson);

// The program started with these arguments, stderr into `errFile`, with `extraEnv` ("NAME=value"
// entries) added to this process's environment; -1 when it could not start.
pid_t Start(const std::vector<std::string>& args, const fs::path& errFile,
            const std::vector<std::string>& extraEnv = {});

// What a look at the settings file found wrong; empty when it is whole and every value reads.
struct StoreReport {
    std::vector<std::string> problems;
    int keys = 0;
    std::map<std::string, std::string> values;  // every protected value, as it reads back
};
StoreReport CheckStore(const fs::path& dataFolder);

// Environment settings of a long soak (scripts/soak), with the short defaults of scripts/test.
int64_t EnvInt(const char* name, int64_t fallback);

}  // namespace soak
