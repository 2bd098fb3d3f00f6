// A fresh world for the online tests: the holder at its defaults, the request routine
// installed and a scripted HTTP transport on the frame clock.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/net/Http.h"
#include "engine/net/fake/FakeTransport.h"
#include "engine/time/Time.h"
#include "online/ServerRequest.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

class OnlineTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        ServerRequest::Install();
        auto fake = std::make_unique<engine::FakeTransport>();
        http = fake.get();
        engine::Http::SetTransport(std::move(fake));
        engine::Http::SetClock([] { return engine::Time::realtimeAsDouble(); });
    }
    void TearDown() override {
        engine::Http::CancelAll();
        engine::Http::SetClock(nullptr);
        engine::Http::SetTransport(nullptr);
        EngineTest::TearDown();
    }

    // Frames as the program runs them: HTTP pumped, then the world stepped.
    static void Run(int frames, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            engine::Http::Pump();
            engine::World::Get().Step(dt);
        }
    }
    static void RunFor(double seconds) { Run(static_cast<int>(seconds * 60) + 1); }

    engine::FakeTransport* http = nullptr;
};
