// The analytics stand-in: a dependency check that completes on the main thread, and a switch
// for collection. Nothing is recorded or sent; switching on writes a debug line.
#pragma once

#include <functional>

namespace engine {

class Analytics {
  public:
    enum class DependencyStatus { Available, UnavailableOther };

    // `done` runs at the next Pump with the result of the check.
    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    static void SetAnalyticsCollectionEnabled(bool on);
    static bool collectionEnabled();
    static const char* StatusName(DependencyStatus status);

    static void Pump();
    // Adds Pump to the frame's input step (once).
    static void Install();
    static void Reset();
};

}  // namespace engine
