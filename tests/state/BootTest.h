// A fresh start-up for the boot tests: the engine's fresh world and memory store, the holder
// at its initial values, an English device, a fixed local clock, desktop permissions, the audio
// recorder and a scripted HTTP transport on the frame clock.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/recorder/RecorderDevice.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/net/fake/FakeTransport.h"
#include "engine/platform/Application.h"
#include "engine/platform/Permissions.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "online/ServerRequest.h"
#include "state/LoadController.h"
#include "state/LoadDataGame.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

class BootTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        LoadDataGame::ForgetLoadForTests();
        LoadController::SetPoolFinder(nullptr);
        ServerRequest::Install();
        engine::Permissions::Reset();
        engine::Permissions::Install();
        engine::Audio::Init(engine::Audio::Mode::Recorder);
        engine::Application::SetDeviceUniqueIdentifier("0123456789abcdef0123");
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        engine::Clock::SetSource([] { return engine::DateTime(2024, 3, 5, 10, 30, 15); });
        auto fake = std::make_unique<engine::FakeTransport>();
        http = fake.get();
        engine::Http::SetTransport(std::move(fake));
        engine::Http::SetClock([] { return engine::Time::realtimeAsDouble(); });
        opened.clear();
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::Http::CancelAll();
        engine::Http::SetClock(nullptr);
        engine::Application::SetUrlOpener(nullptr);
        engine::Permissions::Reset();
        LoadController::SetPoolFinder(nullptr);
        engine::Clock::ResetSource();
        EngineTest::TearDown();
    }

    // Frames as the program runs them: HTTP pumped, the world stepped, audio advanced.
    static void Run(int frames, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            engine::Http::Pump();
            engine::World::Get().Step(dt);
            engine::Audio::Update(dt);
        }
    }
    // Runs frames until `seconds` more of real time have passed.
    static void RunFor(double seconds, double dt = 1.0 / 60.0) {
        const double end = engine::Time::realtimeAsDouble() + seconds - 1e-9;
        while (engine::Time::realtimeAsDouble() < end) Run(1, dt);
    }

    engine::FakeTransport* http = nullptr;
    std::vector<std::string> opened;
};
