// A settings store in memory with a log of every write, for unit tests.
#pragma once

#include <map>
#include <variant>

#include "engine/platform/Settings.h"

namespace engine {

class MemorySettingsStore : public SettingsStore {
public:
    int GetInt(std::string_view key, int defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;
    std::vector<std::string> Keys() const override;

    const std::vector<SettingsWrite>& log() const { return log_; }
    void ClearLog() { log_.clear(); }
    int flushCount() const { return flushes_; }
    // The values as of the last flush (what a crash would leave).
    std::vector<std::string> FlushedKeys() const;

private:
    using Value = std::variant<int, std::string>;
    std::map<std::string, Value, std::less<>> values_, flushed_;
    std::vector<SettingsWrite> log_;
    int flushes_ = 0;
};

}  // namespace engine
