// The screen (window) size in pixels, and the sleep setting.
#pragma once

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int w, int h);  // by the backend
    static constexpr int kNeverSleep = -1;
    static int sleepTimeout();
    static void SetSleepTimeout(int t);
};

}  // namespace engine
