// The stand-in rewarded-video service: what a mediation service gives a game, with its
// behaviour chosen by `--ads`. It starts once, loads one video at a time, shows it in a
// full-screen overlay with a countdown and a close button (time stopped and sound muted while
// it shows, both put back as they were found), and reports every event on the main thread at
// the next Pump, never from inside the call that caused it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class RewardedVideos {
  public:
    enum class Mode {
        Available,    // videos load; a shown one plays until the player closes it
        Unavailable,  // the service never starts, so no video ever loads
        FailLoad,     // the service starts, every load fails
        FailOpen,     // videos load, every show fails to open
        ClosedEarly,  // a shown video is closed before its end, without the reward
        Earned,       // a shown video plays to its end, pays and closes by itself
    };
    enum class Event { Loaded, LoadFailed, Opened, OpenFailed, Closed, Earned };

    struct Counters {
        int requests = 0;  // loads asked for
        int loaded = 0;
        int shown = 0;  // videos that opened
        int earned = 0;
        int closed = 0;
        int openFailed = 0;
    };

    // Seconds a video plays before its reward is due, and the other waits of the stand-in.
    static constexpr double kVideoSeconds = 5.0;
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kClosedEarlySeconds = 1.0;

    static bool ParseMode(std::string_view text, Mode* mode);
    static const char* ModeName(Mode mode);
    static void SetMode(Mode mode);
    static Mode mode();

    // Starts the service; `done(success, error)` comes at a later Pump.
    static void Initialize(std::function<void(bool, const std::string&)> done);
    static bool initialized();
    // The game's one listener for the video events (with an error text where there is one).
    static void SetListener(std::function<void(Event, const std::string&)> listener);
    static void LoadRewardedVideo();
    static bool IsRewardedVideoLoaded();
    static void ShowRewardedVideo(std::string_view placement = {});
    // Whether the overlay is up now.
    static bool showing();

    // Delivers what is due: finished loads, queued events. Once a frame, on the main thread.
    static void Pump();
    // Adds Pump to the frame's input step (once).
    static void Install();

    static const Counters& counters();
    // Back to a fresh process (tests): no service, no video, no listener, counts at 0.
    static void Reset();

    // Called by the overlay when its video is over: earned or not, then closed.
    static void OverlayEarned();
    static void OverlayClosed();
};

}  // namespace engine
