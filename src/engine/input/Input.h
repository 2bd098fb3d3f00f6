// Input of one frame: pointer events (mouse and touch alike) and key states. Backends and the
// input script feed it; the UI hands pointer events to the topmost element before the game's
// own input area sees them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode : uint8_t {
    None,
    Escape,  // the phone's back key
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Space,
    Return,
    Backspace,
    Tab,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// "Escape", "Left", "Right", "Up", "Down", "Space", single letters and digits; None when unknown.
KeyCode KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode k);

struct PointerEvent {
    enum class Type : uint8_t { Down, Drag, Up };
    Type type = Type::Down;
    int pointerId = 0;
    Vector2 position;  // screen pixels, origin top left
    Vector2 delta;     // since the previous event of this pointer
};

class Input {
  public:
    static bool GetKeyDown(KeyCode k);
    static bool GetKey(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool anyKeyDown();
    static const std::vector<PointerEvent>& pointerEvents();
    // The primary pointer, in the style of a mouse: button 0.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static int touchCount();  // pointers held down now

    // Feeding, by backends and the input script.
    static void BeginFrame();  // clears the per-frame edges and events
    static void KeyDown(KeyCode k);
    static void KeyUp(KeyCode k);
    static void PointerDown(int id, Vector2 screenPos);
    static void PointerMove(int id, Vector2 screenPos);
    static void PointerUp(int id, Vector2 screenPos);
    static void Reset();
};

}  // namespace engine
