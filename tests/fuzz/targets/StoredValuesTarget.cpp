// Fuzz target for the load of the saved progress: a store whose values (plain, with a matching
// tamper-check copy, as integers, or with a forged copy) come from the input, read by the one
// load the game runs at start, then read again from what that load saved.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "fuzz/FuzzTargets.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

namespace fuzz {

namespace {

// Remembers every key the load asks for, so the input can aim at keys the game reads.
class KeyRecordingStore : public engine::MemorySettingsStore {
  public:
    std::set<std::string>* seen = nullptr;
    int GetInt(std::string_view key, int defaultValue) const override {
        Note(key);
        return MemorySettingsStore::GetInt(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        Note(key);
        return MemorySettingsStore::GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override {
        Note(key);
        return MemorySettingsStore::HasKey(key);
    }

  private:
    void Note(std::string_view key) const {
        if (seen) seen->emplace(key);
    }
};

constexpr std::string_view kDeviceId = "0123456789abcdef0123";

const std::vector<std::string>& KeysTheLoadReads() {
    static const std::vector<std::string> keys = [] {
        std::set<std::string> seen;
        auto store = std::make_unique<KeyRecordingStore>();
        store->seen = &seen;
        engine::Settings::Install(std::move(store));
        engine::Application::SetDeviceUniqueIdentifier(std::string(kDeviceId));
        Modules::RestoreDefaults();
        Modules::LoadDataSave();
        std::vector<std::string> out;
        for (const std::string& k : seen)
            if (!(k.size() > 2 && k.ends_with("mh"))) out.push_back(k);
        return out;
    }();
    return keys;
}

}  // namespace

// Each line of the input is one value: a key index byte, a mode byte, then the value.
void StoredValuesTarget(const uint8_t* data, size_t size) {
    const auto& keys = KeysTheLoadReads();
    engine::Settings::Install(std::make_unique<engine::MemorySettingsStore>());
    engine::Application::SetDeviceUniqueIdentifier(std::string(kDeviceId));
    SaveLoadData::UseDeviceKey(kDeviceId);
    std::string_view in(reinterpret_cast<const char*>(data), size);
    while (in.size() >= 2 && !keys.empty()) {
        const std::string& key = keys[static_cast<uint8_t>(in[0]) % keys.size()];
        const int mode = static_cast<uint8_t>(in[1]) % 4;
        in.remove_prefix(2);
        size_t end = in.find('\n');
        std::string_view value = in.substr(0, end);
        in.remove_prefix(end == std::string_view::npos ? in.size() : end + 1);
        switch (mode) {
            case 0:
                engine::Settings::SetString(key, value);
                break;
            case 1:
                SaveLoadData::SaveData(key, value);
                break;
            case 2: {
                uint32_t v = 0;
                for (char c : value.substr(0, 4)) v = (v << 8) | static_cast<uint8_t>(c);
                engine::Settings::SetInt(key, static_cast<int32_t>(v));
                break;
            }
            default:
                engine::Settings::SetString(key + "mh", value);
                break;
        }
    }
    Modules::RestoreDefaults();
    Modules::LoadDataSave();
    // What the load settled on and saved is read again as a later start would.
    Modules::RestoreDefaults();
    Modules::LoadDataSave();
}

}  // namespace fuzz
