// A fresh process state for the save and state tests: the engine's fresh world and memory
// store, the holder and task table at their initial values, the built-in cipher key, an
// English device with a known identifier and a fixed local clock.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/time/Clock.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/EngineTest.h"
#include "tasks/TaskData.h"

class StateTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        TaskData::RestoreDefaults();
        SaveLoadData::builtInKey = std::string(SaveLoadData::kDefaultBuiltInKey);
        SaveLoadData::khoaBiMat = SaveLoadData::builtInKey;
        engine::Application::SetDeviceUniqueIdentifier(kDeviceId);
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        SetToday(engine::DateTime(2024, 3, 5, 10, 30, 0));
    }
    void TearDown() override {
        engine::Clock::ResetSource();
        EngineTest::TearDown();
    }

    void SetToday(engine::DateTime now) {
        engine::Clock::SetSource([now] { return now; });
    }

    // Writes a value with its copy under the device's key, as an earlier start would have.
    void Stored(const std::string& key, const std::string& value) {
        std::string saved = SaveLoadData::khoaBiMat;
        SaveLoadData::UseDeviceKey(kDeviceId);
        SaveLoadData::SaveData(key, value);
        SaveLoadData::khoaBiMat = saved;
    }

    // The keys set since the log was last cleared, in order.
    std::vector<std::string> WrittenKeys() const { return LoggedKeys(false); }
    // The keys deleted since then, in order.
    std::vector<std::string> DeletedKeys() const { return LoggedKeys(true); }
    std::vector<std::string> LoggedKeys(bool deletes) const {
        using K = engine::SettingsWrite::Kind;
        std::vector<std::string> keys;
        for (const auto& w : memoryStore->log())
            if (deletes ? w.kind == K::Delete : (w.kind == K::SetInt || w.kind == K::SetString))
                keys.push_back(w.key);
        return keys;
    }
    int Flushes() const {
        int n = 0;
        for (const auto& w : memoryStore->log()) n += w.kind == engine::SettingsWrite::Kind::Flush;
        return n;
    }

    static constexpr const char* kDeviceId = "0123456789abcdef";
};
