// GuideRun: a new player's first run, followed as the guide asks, for the scenario tests of the
// guide and of the drones and traps the guide's drone step brings. The drone's flight is drawn at
// random, so a test looks before it acts: it plays the same start up to a moment and reads the
// dump, as a player watches the screen.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "support/Scenario.h"

namespace guide {

constexpr int kFps = 60;

// The player follows each hint about a second after it shows, up to the drone's step.
extern const std::string kFollowTheGuide;

// A new player's run of `script` up to `seconds` (the guide is due: nothing is seeded).
scenario::Result NewPlayerUntil(const std::string& script, double seconds);
// Plays `script` on `folder` up to `seconds`.
scenario::Result PlayUntil(const scenario::Folder& folder, const std::string& script, double seconds);

// The first moment, to a tenth of a second, from which `seen` holds for the dump of a new
// player's run of `script` (it must keep holding once it does); a negative time when it never
// holds before `to`.
double FirstMoment(const std::string& script, double from, double to,
                   const std::function<bool(const nlohmann::json& run)>& seen);

// A script line at time t.
std::string At(double t, const std::string& action);

// The guide followed up to the drone, then into its lane and a jump as its first slow pass comes
// overhead; `catchAt` is the time of the jump.
std::string CatchTheDrone(double& catchAt);

}  // namespace guide
