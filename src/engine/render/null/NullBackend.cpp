// The headless renderer: keeps the screen size and refuses screenshots with a clear reason.
#include "engine/render/null/NullBackend.h"

#include "engine/platform/Screen.h"

namespace engine {

bool NullBackend::Open(int width, int height, const std::string&, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error)
            *error = "the window size must be positive, not " + std::to_string(width) + "x" +
                     std::to_string(height);
        return false;
    }
    Screen::SetSize(width, height);
    return true;
}

bool NullBackend::Screenshot(const std::string&, std::string* error) {
    if (error) *error = "screenshots need the window";
    return false;
}

}  // namespace engine
