/*
 * Collects one JSON object from writers registered by name and writes it to a file. Registering a
 * name again replaces its writer in place, so it keeps its turn in the order.
 */
#include "engine/core/StateDump.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {
std::vector<std::pair<std::string, StateDump::Writer>>& Writers() {
    static std::vector<std::pair<std::string, StateDump::Writer>> w;
    return w;
}
}  // namespace

void StateDump::Register(const std::string& name, Writer w) {
    for (auto& [n, existing] : Writers())
        if (n == name) {
            existing = std::move(w);
            return;
        }
    Writers().emplace_back(name, std::move(w));
}

nlohmann::json StateDump::Collect() {
    nlohmann::json j = nlohmann::json::object();
    // Writers share this one object; their names do not become keys in it.
    for (auto& [n, w] : Writers()) w(j);
    return j;
}

bool StateDump::WriteFile(const std::string& path, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    out << Collect().dump(2) << "\n";
    // Tested again because a stream can open and still fail while writing.
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
