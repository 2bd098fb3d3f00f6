// Where the game keeps its files (settings, device id, notifications) and the device facts read
// at start-up: the device identifier and the system language.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Application.h"

namespace engine {

class DataFolder {
  public:
    // `--data-dir DIR` when given, else $XDG_DATA_HOME/endless-runner, else
    // ~/.local/share/endless-runner. Empty (with `error` set) when there is no home to go by.
    static std::string Resolve(std::string_view dataDirArg, std::string* error);
    // Creates the folder with its parents and checks that it is a directory we can write in.
    static bool Prepare(const std::string& folder, std::string* error);
    // Both of the above: the ready folder, or empty with `error` set.
    static std::string Open(std::string_view dataDirArg, std::string* error);

    // The id in the folder's `device-id` file, made at the first start. `storedId` is the id the
    // settings were written with: a missing, damaged or different file is restored from it, and
    // `warning` says so. Without one, a file that does not hold a valid id is replaced by a new
    // one (with a warning). `overrideId` (from --device-id) wins and leaves the file alone.
    // Empty, with `error` set, when no id could be kept.
    static std::string LoadOrCreateDeviceId(const std::string& folder, std::string_view overrideId,
                                            std::string* error, std::string* warning = nullptr,
                                            std::string_view storedId = {});
    static bool IsValidDeviceId(std::string_view id);
    static std::string NewDeviceId();
};

// `--lang` when given, else the first set one of LC_ALL, LC_MESSAGES and LANG (English when none is).
SystemLanguage SystemLanguageFromEnvironment(std::string_view langArg);

}  // namespace engine
