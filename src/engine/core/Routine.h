// Routines: C++20 coroutines that wait across frames. A component starts one with
// `StartRoutine(Body())` where Body returns `Routine` and awaits NextFrame(), WaitForSeconds(s),
// WaitForSecondsRealtime(s), WaitForFixedStep(), WaitUntil(pred) or WaitRoutine(id).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

enum class WaitKind : uint8_t { None, NextFrame, Seconds, Realtime, FixedStep, Until, Routine };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;    // Seconds / Realtime: the clock value to reach
    uint64_t frame = 0;  // NextFrame: the frame it was requested in
    RoutineId routine = 0;
    std::function<bool()> predicate;
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

// The awaitables. Each records what the routine waits for; the scheduler resumes it.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter WaitForSeconds(double seconds);          // scaled game time
WaitAwaiter WaitForSecondsRealtime(double seconds);  // real time, also at time scale 0
WaitAwaiter WaitForFixedStep();
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitRoutine(RoutineId id);  // until that routine has finished or stopped

}  // namespace engine
