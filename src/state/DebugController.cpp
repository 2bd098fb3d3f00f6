// The debug overlay's frame-rate lines and trim (see DebugController.h).
#include "state/DebugController.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "state/Modules.h"

using namespace engine;

void DebugController::Awake() {
    Modules::textDebug = textDebug;
}

void DebugController::Start() {
    if (checkFPS) InvokeRepeating("ShowFPS", 1, 1);
    InvokeRepeating("ClearText", 3, 3);
}

void DebugController::ShowFPS() {
    if (!textDebug) return;
    const float dt = Time::unscaledDeltaTime();
    const float fps = dt > 0 ? 1.0f / dt : 0.0f;
    // One decimal and no more than kKeepLines lines: the readout keeps one size while the
    // frame rate holds, so it is not drawn into a picture of a new size every second.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, fps, std::chars_format::fixed, 1);
    std::string text = textDebug->text + "\nFPS:";
    if (ec == std::errc()) text.append(buf, end);
    textDebug->text = TrimLines(text);
}

void DebugController::ClearText() {
    if (textDebug) textDebug->text = TrimLines(textDebug->text);
}

std::string DebugController::TrimLines(const std::string& text) {
    // Empty pieces count as lines: n newlines make n + 1 lines.
    std::vector<size_t> breaks;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') breaks.push_back(i);
    const size_t lines = breaks.size() + 1;
    if (lines <= kKeepLines) return text;
    // The kept part starts after the newline that ends line (lines - kKeepLines).
    return text.substr(breaks[lines - kKeepLines - 1] + 1);
}
