// Timed input from a text file, one action a line: "T press OPERATION", "T tap X Y",
// "T drag X1 Y1 X2 Y2 SECONDS", "T swipe left|right|up|down", "T key NAME", "T hold NAME SECONDS",
// "T screenshot FILE" (the frame as it stands, as PNG; window only), "T dump FILE" (the state
// dump as it stands), "T quit". T is real seconds since the start; positions are on the 480 x 800 canvas,
// origin top left.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class InputScript {
  public:
    struct Action {
        enum class Kind { Press, Tap, Drag, Swipe, Key, Hold, Screenshot, Dump, Quit } kind;
        double time = 0;
        int line = 0;
        std::string name;    // operation or key name, swipe direction, picture file
        Vector2 from, to;    // canvas positions
        double seconds = 0;  // drag and hold length
    };

    // Far beyond any hand-written or generated script; a longer file is refused, not read.
    static constexpr size_t kMaxScriptBytes = size_t{16} << 20;

    // Parses the whole script; a malformed line fails with its number in `error`.
    bool Parse(std::string_view text, std::string* error);
    // Reads a regular file of at most kMaxScriptBytes and parses it.
    bool Load(const std::string& path, std::string* error);
    const std::vector<Action>& actions() const { return actions_; }

    // Feeds the input due at real time `now` (call once a frame, after Input::BeginFrame).
    void Play(double now);
    bool finished() const { return next_ >= actions_.size() && active_.empty() && waiting_.empty(); }

    // How a "press" reaches the UI, and how canvas positions become screen pixels.
    using PressHandler = std::function<bool(std::string_view operation)>;
    using CanvasToScreen = std::function<Vector2(Vector2 canvas)>;
    // How a "screenshot" saves the frame and a "dump" the state; false with the reason in
    // `error` when it cannot.
    using FileHandler = std::function<bool(const std::string& file, std::string* error)>;
    static void SetPressHandler(PressHandler h);
    static void SetScreenshotHandler(FileHandler h);
    static void SetDumpHandler(FileHandler h);
    static void SetCanvasToScreen(CanvasToScreen f);
    static Vector2 ToScreen(Vector2 canvas);

  private:
    struct Active {
        Action action;
        double start;
        bool downSent = false;
        int pointer = 0;  // pointer actions: each one under way has a finger of its own
    };
    void Start(const Action& a, double now);
    bool KeyHeld(KeyCode k) const;
    std::vector<Action> actions_;
    size_t next_ = 0;
    std::vector<Active> active_;
    std::vector<Action> waiting_;  // key actions on a key the script still holds
    static constexpr int kScriptPointer = 90;
    // Fingers that let go are given out again, the last freed first; then new ones count up.
    std::vector<int> freePointers_;
    int nextPointer_ = kScriptPointer;
};

}  // namespace engine
