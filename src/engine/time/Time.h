// Game time: scaled and real clocks, the frame count and the fixed step of 1/50 s.
// Step counts are computed from integers so that s seconds are exactly ceil(s * 50) steps.
#pragma once

#include <concepts>
#include <cstdint>

namespace engine {

class Time {
  public:
    static constexpr int kStepsPerSecond = 50;
    static constexpr float fixedDeltaTime() { return 1.0f / kStepsPerSecond; }
    static constexpr double kMaxFrameTime = 0.1;

    // Inside a fixed step (FixedUpdate, the physics step and its callbacks) the frame time is the step.
    static float deltaTime() {
        return state().inFixedStep ? fixedDeltaTime() : static_cast<float>(state().delta);
    }
    static float unscaledDeltaTime() { return static_cast<float>(state().unscaledDelta); }
    static float time() { return state().inFixedStep ? fixedTime() : static_cast<float>(state().time); }
    static double timeAsDouble() { return state().time; }
    static float unscaledTime() { return static_cast<float>(state().realTime); }
    static float realtimeSinceStartup() { return static_cast<float>(state().realTime); }
    static double realtimeAsDouble() { return state().realTime; }
    static float fixedTime() { return static_cast<float>(state().fixedSteps) / kStepsPerSecond; }
    static uint64_t frameCount() { return state().frame; }
    static uint64_t fixedStepCount() { return state().fixedSteps; }
    static bool inFixedStep() { return state().inFixedStep; }

    static float timeScale() { return state().scale; }
    static void SetTimeScale(float s) { state().scale = s < 0 ? 0 : s; }

    // The number of fixed steps in a duration: ceil(s * 50) without drift (3 s is 150).
    static int64_t StepsFor(double seconds);
    // A duration kept in a float counts as the decimal it was written as (1.1f is 55 steps, not 56).
    static int64_t StepsFor(float seconds);
    template <std::integral I>
    static int64_t StepsFor(I seconds) {
        return StepsFor(static_cast<double>(seconds));
    }

    struct State {
        double delta = 0, unscaledDelta = 0;
        double time = 0, realTime = 0;
        uint64_t frame = 0;
        uint64_t fixedSteps = 0;
        float scale = 1.0f;
        bool inFixedStep = false;
    };
    static State& state();
    static void Reset() { state() = State{}; }
};

}  // namespace engine
