// The key-value settings store: integer and text values by key. `Settings` is the facade the
// game calls; the store behind it is SQLite in the program and a memory store in unit tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every write since the last flush lasting, all together or not at all.
    virtual bool Flush() = 0;
    // Why the last flush failed, for the player; empty after a flush that worked.
    virtual std::string flushError() const { return {}; }
    // Every key now held, sorted (for tests and the state dump).
    virtual std::vector<std::string> Keys() const = 0;
};

// One entry of the memory store's write log.
struct SettingsWrite {
    enum class Kind { SetInt, SetString, Delete, DeleteAll, Flush } kind;
    std::string key;
    std::string value;  // the text, or the integer in decimal
};

// The process-wide settings, over whichever store is installed (a memory store by default).
class Settings {
public:
    static void Install(std::unique_ptr<SettingsStore> store);
    static SettingsStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Flush(); }
};

}  // namespace engine
