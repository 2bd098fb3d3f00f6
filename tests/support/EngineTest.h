// A fresh engine for each test: an empty world, time at zero, a memory settings store,
// the default random seed and the real clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        auto store = std::make_unique<engine::MemorySettingsStore>();
        memoryStore = store.get();
        engine::Settings::Install(std::move(store));
        engine::Random::InitState(engine::Random::kDefaultSeed);
        engine::Clock::ResetSource();
    }
    void TearDown() override { engine::World::Reset(); }

    // Runs n frames of `dt` seconds each.
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine::World::Get().Step(dt);
    }

    engine::MemorySettingsStore* memoryStore = nullptr;
};
