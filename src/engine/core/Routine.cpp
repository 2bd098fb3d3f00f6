/*
 * Builds the awaitables a routine waits on and logs exceptions that escape one. Each builder fills
 * a RoutineWait at the call; await_suspend moves it into the promise, where World::ResumeRoutines
 * tests it.
 */
#include "engine/core/Routine.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the game goes on.
    try {
        // Rethrows the exception in flight, since this handler gets no argument, so the catch
        // clauses can sort it by type.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("routine ended by an exception");
    }
}

WaitAwaiter NextFrame() {
    RoutineWait w;
    w.kind = WaitKind::NextFrame;
    w.frame = Time::frameCount();
    return {std::move(w)};
}

WaitAwaiter WaitForSeconds(double seconds) {
    RoutineWait w;
    w.kind = WaitKind::Seconds;
    w.until = Time::timeAsDouble() + seconds;
    return {std::move(w)};
}

WaitAwaiter WaitForSecondsRealtime(double seconds) {
    RoutineWait w;
    w.kind = WaitKind::Realtime;
    w.until = Time::realtimeAsDouble() + seconds;
    return {std::move(w)};
}

WaitAwaiter WaitForFixedStep() {
    RoutineWait w;
    w.kind = WaitKind::FixedStep;
    // Holds a step count, not a frame: requested at step 50, it is ready once the count passes 50.
    w.frame = Time::fixedStepCount();
    return {std::move(w)};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = WaitKind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

WaitAwaiter WaitRoutine(RoutineId id) {
    RoutineWait w;
    w.kind = WaitKind::Routine;
    w.routine = id;
    return {std::move(w)};
}

}  // namespace engine
