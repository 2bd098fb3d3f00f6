/*
 * Turns a text script into a sorted list of actions and plays them into Input as if a person were
 * at the controls. Load reads the file and hands it to Parse, which checks each line up front so
 * that Play can trust names and numbers. Play, called with the current time, first advances the
 * actions under way, then retries key presses that had to wait, then starts those newly due. The
 * handlers for presses, files and coordinates are static, so all scripts share them.
 */
#include "engine/input/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
InputScript::PressHandler& Press() {
    static InputScript::PressHandler h;
    return h;
}
InputScript::FileHandler& Shot() {
    static InputScript::FileHandler h;
    return h;
}
InputScript::FileHandler& DumpTo() {
    static InputScript::FileHandler h;
    return h;
}
InputScript::CanvasToScreen& ToScreenFn() {
    static InputScript::CanvasToScreen f;
    return f;
}

// The whole word must be a number: "1.5x" is refused because parsing stops before its end.
// from_chars also accepts "inf" and "nan", which the finite check turns away.
bool Num(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// A swipe covers a fifth of the canvas in a tenth of a second: well past any swipe threshold.
constexpr float kSwipeLength = 160.0f;
constexpr double kSwipeSeconds = 0.1;
}  // namespace

void InputScript::SetPressHandler(PressHandler h) {
    Press() = std::move(h);
}
void InputScript::SetScreenshotHandler(FileHandler h) {
    Shot() = std::move(h);
}
void InputScript::SetDumpHandler(FileHandler h) {
    DumpTo() = std::move(h);
}
void InputScript::SetCanvasToScreen(CanvasToScreen f) {
    ToScreenFn() = std::move(f);
}

// Without a mapping set, each axis is stretched on its own: canvas (240, 400) on a 960 x 1600
// screen becomes (480, 800).
Vector2 InputScript::ToScreen(Vector2 c) {
    if (ToScreenFn()) return ToScreenFn()(c);
    return {c.x * Screen::width() / 480.0f, c.y * Screen::height() / 800.0f};
}

bool InputScript::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot read the script " + path + ": " + why;
        return false;
    };
    // Non-blocking, so that opening a pipe nobody writes to cannot hang; only regular files pass.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    // Closes the descriptor on every return below, the failing ones included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail("it is not a regular file");
    // Checked before the buffer is allocated, so a huge file costs no memory.
    if (static_cast<unsigned long long>(st.st_size) > kMaxScriptBytes)
        return fail("it is longer than " + std::to_string(kMaxScriptBytes >> 20) + " MB");
    // Read in place into a buffer one byte longer than the file, so the end shows without a copy;
    // a file that grows meanwhile is read on up to the limit.
    std::string text(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t got = 0;
    for (;;) {
        // For a 100-byte file the buffer holds 101, so the first read normally leaves room and the
        // next returns 0, the end. A full buffer means the file has grown: it is doubled, but to
        // no more than one byte over the limit. That extra byte is what tells a file that is too
        // long from one exactly at the limit.
        if (got == text.size()) {
            if (text.size() > kMaxScriptBytes) break;
            text.resize(std::min(kMaxScriptBytes + 1, text.size() * 2));
        }
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        // A signal interrupted the read before any data came; nothing is lost by asking again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > kMaxScriptBytes)
        return fail("it is longer than " + std::to_string(kMaxScriptBytes >> 20) + " MB");
    // Drops the unused zero bytes at the end, which Parse would otherwise take for part of the
    // text.
    text.resize(got);
    return Parse(text, error);
}

// Resets playback as well as the list, so one object can be loaded again and starts from its first
// action. On failure the actions already read are dropped, so half a script never plays.
bool InputScript::Parse(std::string_view text, std::string* error) {
    actions_.clear();
    next_ = 0;
    active_.clear();
    waiting_.clear();
    freePointers_.clear();
    nextPointer_ = kScriptPointer;
    int lineNo = 0;
    double lastTime = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "script line " + std::to_string(lineNo) + ": " + why;
        actions_.clear();
        return false;
    };
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string raw(text.substr(pos, end - pos));
        // For a last line without a newline this lands one past the end, which simply ends the
        // loop.
        pos = end + 1;
        ++lineNo;
        // A '#' starts a comment anywhere, even inside a word. Lines left empty are skipped, but
        // they have been counted already, so error messages give the line number seen in an
        // editor.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        // Words are split at any whitespace, so a carriage return before the newline does no harm,
        // and a name or file path cannot contain a space.
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        Action a{};
        a.line = lineNo;
        if (!Num(w[0], a.time) || a.time < 0) return fail("the line must start with a time in seconds");
        // Play walks the list with a single index and stops at the first action not yet due, so an
        // earlier time further down would be played late. Equal times are allowed and keep the
        // file's order.
        if (a.time < lastTime) return fail("lines must be in time order");
        lastTime = a.time;
        if (w.size() < 2) return fail("an action is missing");
        const std::string& verb = w[1];
        auto need = [&](size_t n) { return w.size() == n; };
        // Left unset here: each verb uses only those that Num has filled, as its checks return at
        // the first failure.
        double x1, y1, x2, y2, s;
        if (verb == "press") {
            if (!need(3)) return fail("press takes an operation name");
            a.kind = Action::Kind::Press;
            a.name = w[2];
        } else if (verb == "tap") {
            if (!need(4) || !Num(w[2], x1) || !Num(w[3], y1)) return fail("tap takes X Y");
            a.kind = Action::Kind::Tap;
            a.from = a.to = {static_cast<float>(x1), static_cast<float>(y1)};
        } else if (verb == "drag") {
            if (!need(7) || !Num(w[2], x1) || !Num(w[3], y1) || !Num(w[4], x2) || !Num(w[5], y2) ||
                !Num(w[6], s) || s < 0 || s > 60)
                return fail("drag takes X1 Y1 X2 Y2 SECONDS");
            a.kind = Action::Kind::Drag;
            a.from = {static_cast<float>(x1), static_cast<float>(y1)};
            a.to = {static_cast<float>(x2), static_cast<float>(y2)};
            a.seconds = s;
        } else if (verb == "swipe") {
            if (!need(3)) return fail("swipe takes left, right, up or down");
            // Swipes start at the middle of the canvas. Y grows downwards, so "up" subtracts: from
            // y 400 to 240.
            Vector2 mid{240, 400}, d;
            if (w[2] == "left")
                d = {-kSwipeLength, 0};
            else if (w[2] == "right")
                d = {kSwipeLength, 0};
            else if (w[2] == "up")
                d = {0, -kSwipeLength};
            else if (w[2] == "down")
                d = {0, kSwipeLength};
            else
                return fail("swipe takes left, right, up or down");
            a.kind = Action::Kind::Swipe;
            a.name = w[2];
            a.from = mid;
            a.to = mid + d;
            a.seconds = kSwipeSeconds;
        } else if (verb == "key") {
            // Names are checked now because Start, Play and KeyHeld convert them again without
            // testing for None.
            if (!need(3) || KeyFromName(w[2]) == KeyCode::None) return fail("unknown key");
            a.kind = Action::Kind::Key;
            a.name = w[2];
        } else if (verb == "hold") {
            if (!need(4) || KeyFromName(w[2]) == KeyCode::None || !Num(w[3], s) || s < 0 || s > 600)
                return fail("hold takes a key and seconds");
            a.kind = Action::Kind::Hold;
            a.name = w[2];
            a.seconds = s;
        } else if (verb == "screenshot" || verb == "dump") {
            if (!need(3)) return fail(verb + " takes a file");
            a.kind = verb == "dump" ? Action::Kind::Dump : Action::Kind::Screenshot;
            a.name = w[2];
        } else if (verb == "quit") {
            if (!need(2)) return fail("quit takes nothing");
            a.kind = Action::Kind::Quit;
        } else {
            return fail("unknown action \"" + verb + "\"");
        }
        actions_.push_back(std::move(a));
    }
    return true;
}

// Looks at the script's own running actions, not at Input, so a key held by the real keyboard does
// not make a script press wait.
bool InputScript::KeyHeld(KeyCode k) const {
    for (const Active& act : active_)
        if ((act.action.kind == Action::Kind::Key || act.action.kind == Action::Kind::Hold) &&
            KeyFromName(act.action.name) == k)
            return true;
    return false;
}

// Begins one action. Presses, files and quit are finished within this call; pointer and key
// actions send their "down" and join active_, where later Play calls bring them to their end.
void InputScript::Start(const Action& a, double now) {
    switch (a.kind) {
        case Action::Kind::Press:
            if (!Press() || !Press()(a.name))
                Debug::LogWarning("script line " + std::to_string(a.line) +
                                  ": no button a tap can reach calls \"" + a.name + "\"");
            break;
        case Action::Kind::Tap:
        case Action::Kind::Drag:
        case Action::Kind::Swipe: {
            // Lines at the same time, or a tap during a drag, are separate fingers: sharing one
            // would end the other action early.
            int pointer;
            if (!freePointers_.empty()) {
                pointer = freePointers_.back();
                freePointers_.pop_back();
            } else {
                pointer = nextPointer_++;
            }
            // The down event is sent at once, and the action is stored with the time it really
            // began, which may be later than the script's time if the frame was long. Durations
            // count from that real start.
            Input::PointerDown(pointer, ToScreen(a.from));
            active_.push_back({a, now, true, pointer});
            break;
        }
        case Action::Kind::Key:
        case Action::Kind::Hold:
            // A key cannot go down twice at once: this press follows when the last one lets go.
            if (KeyHeld(KeyFromName(a.name))) {
                // Play offers it to Start again on each call until the key is free.
                waiting_.push_back(a);
                break;
            }
            Input::KeyDown(KeyFromName(a.name));
            active_.push_back({a, now, true, 0});
            break;
        case Action::Kind::Screenshot:
        case Action::Kind::Dump: {
            const bool shot = a.kind == Action::Kind::Screenshot;
            const FileHandler& save = shot ? Shot() : DumpTo();
            // This reason stands when no handler is set; a handler is given it to replace with its
            // own. A failure is only logged, and the script goes on.
            std::string why = "nothing writes it here";
            if (!save || !save(a.name, &why))
                Debug::LogWarning("script line " + std::to_string(a.line) +
                                  (shot ? ": no screenshot: " : ": no dump: ") + why);
            break;
        }
        case Action::Kind::Quit:
            Application::Quit();
            break;
    }
}

// The order of the three stages matters. Running actions come first, so a tap started in this call
// is released by the next one and Input shows it down for a frame. Waiting presses follow, since a
// key may just have been let go, and they go ahead of new actions to keep the script's order.
void InputScript::Play(double now) {
    // Frame times are sums of a fixed step, a hair off the exact value: ends are compared with slack.
    constexpr double kSlack = 1e-9;
    // Continue what is under way: drags move, taps and keys go up a frame after going down.
    // Finished actions are dropped in one pass that keeps the order of the rest.
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        Active& act = active_[i];
        const Action& a = act.action;
        bool done = false;
        switch (a.kind) {
            case Action::Kind::Tap:
                Input::PointerUp(act.pointer, ToScreen(a.to));
                done = true;
                break;
            case Action::Kind::Drag:
            case Action::Kind::Swipe: {
                // Share of the way covered: a swipe to the right begun at 1.0 has t = 0.5 at 1.05,
                // so x = 240 + 160 * 0.5 = 320. A length of zero skips the division and ends at
                // once.
                double t = a.seconds > 0 ? (now - act.start + kSlack) / a.seconds : 1.0;
                if (t >= 1.0) {
                    // The move to the exact end comes before the release, so even if one long
                    // frame swallows the whole drag, the listener gets a Drag event with the
                    // distance, and the Up that follows has a zero delta.
                    Input::PointerMove(act.pointer, ToScreen(a.to));
                    Input::PointerUp(act.pointer, ToScreen(a.to));
                    done = true;
                } else {
                    Vector2 p = a.from + (a.to - a.from) * static_cast<float>(t);
                    Input::PointerMove(act.pointer, ToScreen(p));
                }
                break;
            }
            case Action::Kind::Key:
                Input::KeyUp(KeyFromName(a.name));
                done = true;
                break;
            case Action::Kind::Hold:
                // A hold of 0 seconds still lasts until the Play call after the one that pressed
                // the key.
                if (now - act.start + kSlack >= a.seconds) {
                    Input::KeyUp(KeyFromName(a.name));
                    done = true;
                }
                break;
            default:
                done = true;
        }
        if (done) {
            // Key actions carry pointer 0 as a filler; handing that back would give the number to
            // a later tap.
            if (a.kind == Action::Kind::Tap || a.kind == Action::Kind::Drag || a.kind == Action::Kind::Swipe)
                freePointers_.push_back(act.pointer);
        } else {
            // Closes the gaps left by finished actions: with the first of three done, the second
            // moves to slot 0, the third to slot 1, and the erase below drops the last slot. The
            // test avoids moving an element onto itself.
            if (kept != i) active_[kept] = std::move(act);
            ++kept;
        }
    }
    active_.erase(active_.begin() + static_cast<long>(kept), active_.end());
    // Presses that waited for their key, in their order.
    std::vector<Action> waiting = std::move(waiting_);
    waiting_.clear();
    // Start may push onto waiting_ again, so the loop walks a list taken out of it. With two
    // presses waiting for one key, the first goes down and the second returns to the queue. A
    // release and the new press can fall in the same frame, leaving both edges set.
    for (const Action& a : waiting) Start(a, now);
    while (next_ < actions_.size() && actions_[next_].time <= now + kSlack) Start(actions_[next_++], now);
}

}  // namespace engine
