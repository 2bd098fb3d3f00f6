/*
 * Keeps settings in a map and appends each write, delete and flush to a log in call order; reads
 * leave no trace. Flush copies the live values into a second map, so FlushedKeys shows later
 * changes only after the next Flush.
 */
#include "engine/platform/MemorySettingsStore.h"

namespace engine {

int MemorySettingsStore::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // A value of the other type counts as absent and is not converted: after SetString("n", "5"),
    // GetInt("n", 1) gives 1.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(def);
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
    // Replaces the old value whatever its type, so a key holds either an int or a string.
    values_.insert_or_assign(std::string(key), Value(value));
    log_.push_back({SettingsWrite::Kind::SetInt, std::string(key), std::to_string(value)});
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    log_.push_back({SettingsWrite::Kind::SetString, std::string(key), std::string(value)});
}

bool MemorySettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemorySettingsStore::DeleteKey(std::string_view key) {
    // Deleting an absent key changes no value but is still logged.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    log_.push_back({SettingsWrite::Kind::Delete, std::string(key), {}});
}

void MemorySettingsStore::DeleteAll() {
    values_.clear();
    log_.push_back({SettingsWrite::Kind::DeleteAll, {}, {}});
}

bool MemorySettingsStore::Flush() {
    flushed_ = values_;
    ++flushes_;
    log_.push_back({SettingsWrite::Kind::Flush, {}, {}});
    return true;
}

std::vector<std::string> MemorySettingsStore::Keys() const {
    std::vector<std::string> k;
    for (auto& [key, v] : values_) k.push_back(key);
    return k;
}

std::vector<std::string> MemorySettingsStore::FlushedKeys() const {
    std::vector<std::string> k;
    for (auto& [key, v] : flushed_) k.push_back(key);
    return k;
}

}  // namespace engine
