// The first run followed as the guide asks (see GuideRun.h).
#include "support/GuideRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace guide {

const std::string kFollowTheGuide =
    "9.2 tap 240 400\n"
    "12.0 swipe left\n"
    "13.0 swipe right\n"
    "14.0 swipe up\n"
    "15.5 swipe down\n";

scenario::Result PlayUntil(const scenario::Folder& folder, const std::string& script, double seconds) {
    return scenario::Play(folder, script, static_cast<int>(std::lround(seconds * kFps)),
                          {"--ads", "unavailable"});
}

scenario::Result NewPlayerUntil(const std::string& script, double seconds) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    return PlayUntil(folder, script, seconds);
}

double FirstMoment(const std::string& script, double from, double to,
                   const std::function<bool(const nlohmann::json& run)>& seen) {
    auto holds = [&](double t) {
        const scenario::Result r = NewPlayerUntil(script, t);
        return r.exitCode == 0 && seen(r.dump["run"]);
    };
    if (!holds(to)) return -1;
    double lo = from, hi = to;  // not yet at lo, seen at hi
    while (hi - lo > 0.1) {
        const double mid = (lo + hi) / 2;
        (holds(mid) ? hi : lo) = mid;
    }
    return hi;
}

std::string At(double t, const std::string& action) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f ", t);
    return time + action + "\n";
}

std::string CatchTheDrone(double& catchAt) {
    // A slow pass has begun once the drone is on one, or has made one.
    const double t = FirstMoment(kFollowTheGuide, 16, 90, [](const nlohmann::json& run) {
        const auto& d = run["drones"];
        return d.size() == 1 && (d[0]["state"] == "moveSlow" || d[0]["countMoveSlow"].get<int>() > 0);
    });
    catchAt = -1;
    if (t < 0) {
        ADD_FAILURE() << "the guide's drone made no slow pass";
        return kFollowTheGuide;
    }
    const scenario::Result seen = NewPlayerUntil(kFollowTheGuide, t);
    const auto& drone = seen.dump["run"]["drones"][0];
    const int lane = drone["lane"];
    const double z = drone["z"];
    std::string script = kFollowTheGuide;
    for (int i = 0; i < std::abs(lane); ++i)
        script += At(t + 0.1 + 0.5 * i, lane < 0 ? "swipe left" : "swipe right");
    // It comes down at 5 units a second: the jump starts with it one unit ahead.
    catchAt = t + (z - 1) / 5;
    return script + At(catchAt, "swipe up");
}

}  // namespace guide
