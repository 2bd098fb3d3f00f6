// What `--dump-state` writes: each subsystem registers a writer that adds its fields.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class StateDump {
  public:
    using Writer = std::function<void(nlohmann::json&)>;
    // Writers run in registration order; a later one may overwrite a field.
    static void Register(const std::string& name, Writer w);
    static nlohmann::json Collect();
    static bool WriteFile(const std::string& path, std::string* error);
};

}  // namespace engine
