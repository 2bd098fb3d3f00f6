// ScreenDump: the `--dump-state` sections that tell what the player sees: the message boxes
// open now and how often each has opened (`boxes`), the page roots active now with their open
// counts and the pending return names (`pages`), and every active button and label of the
// active canvases (`ui`). Boxes and pages are named by the state-holder field that holds them;
// the table of those fields is in ScreenDump.cpp.
#pragma once

#include <functional>
#include <optional>

class ScreenDump {
  public:
    ScreenDump() = delete;

    // Registers the three sections and, when `countOpenings`, the per-frame watch that counts
    // the openings the dump shows (only a program that writes a dump pays for it). Once.
    static void RegisterStateDump(bool countOpenings = true);

    // The number the resume countdown shows while it shows, for `boxes.countdown`; set by the
    // box that owns that countdown.
    static void SetCountdownSource(std::function<std::optional<int>()> source);
};
