/*
 * Collects keys and pointers into one static state that the rest of the program polls. Feeding
 * calls change what is held and also record edges (went down, went up) and a list of pointer
 * events. BeginFrame wipes the edges and events but leaves held keys, held pointers and the mouse
 * position, so it must run before the frame's input is fed, or that input is lost. Two lookup
 * functions translate between key codes and names.
 */
#include "engine/input/Input.h"

#include <array>
#include <cctype>
#include <string>
#include <unordered_map>

namespace engine {

namespace {
struct State {
    std::array<bool, static_cast<size_t>(KeyCode::Count)> held{}, down{}, up{};
    std::vector<PointerEvent> events;
    // Pointers held down, by id, with their last position: a finger going down or up finds
    // its entry at once however many are down.
    std::unordered_map<int, Vector2> pointers;
    Vector2 mouse;
    bool mouseDown = false, mouseUp = false;
};
State& S() {
    static State s;
    return s;
}
size_t Idx(KeyCode k) {
    return static_cast<size_t>(k);
}
}  // namespace

KeyCode KeyFromName(std::string_view name) {
    std::string n(name);
    for (auto& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "escape" || n == "back") return KeyCode::Escape;
    if (n == "left") return KeyCode::LeftArrow;
    if (n == "right") return KeyCode::RightArrow;
    if (n == "up") return KeyCode::UpArrow;
    if (n == "down") return KeyCode::DownArrow;
    if (n == "space") return KeyCode::Space;
    if (n == "return" || n == "enter") return KeyCode::Return;
    if (n == "backspace") return KeyCode::Backspace;
    if (n == "tab") return KeyCode::Tab;
    // Letters, digits and F keys are found by offset, so each of these runs in KeyCode must stay
    // unbroken and in order. "c" gives A + 2. A lone "f" is taken here as the letter and never
    // reaches the F-key branch.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
    if (n.size() >= 2 && n[0] == 'f') {
        // The number stops growing once past the last key, so no length of digits can overflow it.
        int f = 0;
        for (size_t i = 1; i < n.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(n[i]))) return KeyCode::None;
            if (f <= 12) f = f * 10 + (n[i] - '0');
        }
        // "f12" reads 1, then 12, and gives F1 + 11. "f123" reaches 123, fails the range and falls
        // through to None.
        if (f >= 1 && f <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
    }
    return KeyCode::None;
}

std::string_view KeyName(KeyCode k) {
    static const char* names[] = {"None", "Escape", "Left",   "Right",     "Up",
                                  "Down", "Space",  "Return", "Backspace", "Tab"};
    int i = static_cast<int>(k);
    // The table is indexed by code, so its order must match the enum from None to Tab, the ten
    // codes before A.
    if (i < static_cast<int>(KeyCode::A)) return names[i];
    static std::string buf[static_cast<size_t>(KeyCode::Count)];
    // The returned view points into this static string, which is filled once and then left alone,
    // so it stays valid after the call.
    std::string& s = buf[i];
    if (s.empty()) {
        if (k <= KeyCode::Z)
            s = std::string(1, static_cast<char>('A' + i - static_cast<int>(KeyCode::A)));
        else if (k <= KeyCode::Alpha9)
            s = std::string(1, static_cast<char>('0' + i - static_cast<int>(KeyCode::Alpha0)));
        else
            s = "F" + std::to_string(i - static_cast<int>(KeyCode::F1) + 1);
    }
    return s;
}

bool Input::GetKeyDown(KeyCode k) {
    return S().down[Idx(k)];
}
bool Input::GetKey(KeyCode k) {
    return S().held[Idx(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return S().up[Idx(k)];
}
// A pointer going down counts as a key here too.
bool Input::anyKeyDown() {
    for (bool b : S().down)
        if (b) return true;
    return S().mouseDown;
}
const std::vector<PointerEvent>& Input::pointerEvents() {
    return S().events;
}
bool Input::GetMouseButtonDown(int b) {
    return b == 0 && S().mouseDown;
}
bool Input::GetMouseButton(int b) {
    // True while any finger is down, whichever id it has, not just the first one.
    return b == 0 && !S().pointers.empty();
}
bool Input::GetMouseButtonUp(int b) {
    return b == 0 && S().mouseUp;
}
Vector2 Input::mousePosition() {
    return S().mouse;
}
int Input::touchCount() {
    return static_cast<int>(S().pointers.size());
}

void Input::BeginFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.events.clear();
    s.mouseDown = s.mouseUp = false;
}

void Input::KeyDown(KeyCode k) {
    auto& s = S();
    // A repeated KeyDown for a key already held makes no new edge, so auto-repeat is not seen as
    // fresh presses. Down and up within one frame leave both edges set and the key not held.
    if (!s.held[Idx(k)]) s.down[Idx(k)] = true;
    s.held[Idx(k)] = true;
}

void Input::KeyUp(KeyCode k) {
    auto& s = S();
    if (s.held[Idx(k)]) s.up[Idx(k)] = true;
    s.held[Idx(k)] = false;
}

void Input::PointerDown(int id, Vector2 p) {
    auto& s = S();
    if (!s.pointers.emplace(id, p).second) return;  // already down
    s.events.push_back({PointerEvent::Type::Down, id, p, {}});
    s.mouse = p;
    s.mouseDown = true;
}

void Input::PointerMove(int id, Vector2 p) {
    auto& s = S();
    // The position follows moves even with no button down, while a Drag event needs a held pointer
    // that really moved.
    s.mouse = p;
    auto it = s.pointers.find(id);
    if (it == s.pointers.end() || it->second == p) return;
    s.events.push_back({PointerEvent::Type::Drag, id, p, p - it->second});
    it->second = p;
}

void Input::PointerUp(int id, Vector2 p) {
    auto& s = S();
    auto it = s.pointers.find(id);
    if (it == s.pointers.end()) return;
    // The delta runs from the last stored position, so it must be read before the entry is erased.
    s.events.push_back({PointerEvent::Type::Up, id, p, p - it->second});
    s.pointers.erase(it);
    s.mouse = p;
    s.mouseUp = true;
}

void Input::Reset() {
    S() = State{};
}

}  // namespace engine
