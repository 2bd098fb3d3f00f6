// SDL2 window, OpenGL context, event pump, frame pacing and screenshots for the desktop.
#include "engine/render/gl/GlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {

// The header stores the window as void* and includes no SDL headers, so the cast back to SDL's
// type is kept in this one place.
SDL_Window* Win(void* w) {
    return static_cast<SDL_Window*>(w);
}

// Letters, digits and function keys are mapped by their distance from the first of their run, so
// KeyCode must keep A to Z, Alpha0 to Alpha9 and F1 to F12 in unbroken order, as SDL does. SDLK_c
// is SDLK_a + 2 and becomes KeyCode::A + 2. Keys with no match give None, which PollEvents drops.
KeyCode KeyFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the phone's back key, where SDL reports one
            return KeyCode::Escape;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        default:
            return KeyCode::None;
    }
}

}  // namespace

GlBackend::GlBackend() : GlBackend(Options{}) {}
GlBackend::GlBackend(Options options) : options_(options) {}
GlBackend::~GlBackend() {
    Close();
}

// Builds things in the order they depend on each other: video system, attributes, window, context,
// renderer. Opening a window that is already open succeeds and changes nothing, not even its size
// or title.
bool GlBackend::Open(int width, int height, const std::string& title, std::string* error) {
    // The message is built by the caller before Close runs, so SDL's error text is read before the
    // teardown makes further SDL calls. Close copes with whatever part of the set-up had been
    // reached.
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        Close();
        return false;
    };
    if (window_) return true;
    if (width <= 0 || height <= 0)
        return fail("the window size must be positive, not " + std::to_string(width) + "x" +
                    std::to_string(height));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("could not start the video system: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Touch screens report fingers separately; the mouse copy of a finger would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse copy is off as well: a mouse press must not arrive a second time as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (error) *error = std::string("could not open the window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(Win(window_));
    if (!context_) return fail(std::string("could not start OpenGL 3.3: ") + SDL_GetError());
    // Pacing is ours (Application::targetFrameRate), not the display's.
    SDL_GL_SetSwapInterval(0);
    std::string why;
    // The renderer compiles shaders and makes GL objects at once, so it needs the context that
    // SDL_GL_CreateContext has just made current.
    if (!renderer_.Init(&why)) return fail(why);
    // The drawable size is asked for because the window system may not grant the size requested.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Win(window_), &w, &h);
    Screen::SetSize(w, h);
    paused_ = false;
    // Close turned the screen saver back on, so the setting applied to an earlier window no longer
    // counts.
    appliedSleep_ = 0;
    // Pacing starts from here; a deadline left from an earlier window would lie in the past.
    nextFrame_ = std::chrono::steady_clock::now();
    drawnUnshown_ = false;
    // A variable that is set but empty counts as unset. The path being non-empty is what switches
    // logging on in RenderFrame.
    if (const char* log = std::getenv("ER_FRAME_LOG"); log && *log) frameLogPath_ = log;
    return true;
}

// Can be called in any state and more than once, since each part is released only if it exists and
// is then cleared. Open's failure path and the destructor both rely on this.
void GlBackend::Close() {
    if (!frameLogPath_.empty()) {
        if (std::FILE* f = std::fopen(frameLogPath_.c_str(), "w")) {
            std::fputs("period_ms swap_ms sleep_ms\n", f);
            for (const auto& e : frameLog_) std::fprintf(f, "%.3f %.3f %.3f\n", e[0], e[1], e[2]);
            std::fclose(f);
        }
        frameLog_.clear();
        frameLogPath_.clear();
    }
    // GL objects can be deleted only while their context is current, so the renderer shuts down
    // first, then the context goes, and the window last.
    if (context_) {
        SDL_GL_MakeCurrent(Win(window_), context_);
        renderer_.Shutdown();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(Win(window_));
        window_ = nullptr;
        SDL_EnableScreenSaver();
        // Balances the SDL_InitSubSystem in Open. It is tied to the window, so a second Close does
        // not release the subsystems twice.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    fingers_.clear();
    mouseDown_ = false;
}

std::string GlBackend::rendererName() const {
    if (!context_) return {};
    const auto* s = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return s ? s : "";
}

// Minimising can send both a minimise and a focus-lost event; comparing with the current state
// means the world hears of one pause, and later of one resume.
void GlBackend::HandlePause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    World::Get().BroadcastApplicationPause(paused);
}

// Gives the engine's pointer number for an SDL finger. With create false an unknown finger gives
// -1, so a stray motion or release does not invent a pointer.
int GlBackend::PointerForFinger(long long fingerId, bool create) {
    auto it = fingers_.find(fingerId);
    if (it != fingers_.end()) return it->second.pointer;
    if (!create) return -1;
    // The lowest free id from 1 up, so a second finger is pointer 2 while the first is down.
    int id = 1;
    // With pointers 1 and 3 down, id 1 is taken, 2 is free, and 2 is returned. The break leaves
    // before the loop's ++id, which would otherwise skip past the free number.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [f, finger] : fingers_)
            if (finger.pointer == id) taken = true;
        if (!taken) break;
    }
    fingers_[fingerId] = {id, {}};
    return id;
}

void GlBackend::ReleasePointers() {
    // A window that loses focus never hears of the buttons and fingers that come up meanwhile;
    // let them go now, or the next press would find its pointer still down.
    if (mouseDown_) Input::PointerUp(0, mousePosition_);
    mouseDown_ = false;
    // The release is sent at the last position PollEvents stored for the finger, since no event
    // supplies one here.
    for (auto& [f, finger] : fingers_) Input::PointerUp(finger.pointer, finger.position);
    fingers_.clear();
}

// Returns false once the program should end, and also when there is no window. The queue is
// drained even after a quit event, so input that came with it is still delivered.
bool GlBackend::PollEvents() {
    if (!window_) return false;
    // The screen-sleep setting follows Screen::sleepTimeout, applied only when it changes.
    int sleep = Screen::sleepTimeout();
    if (sleep != appliedSleep_) {
        appliedSleep_ = sleep;
        if (sleep == Screen::kNeverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    bool keepRunning = true;
    // Finger events are scaled by this size. It is refreshed on a resize below, so fingers later
    // in the same batch use the new size.
    int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                keepRunning = false;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: {
                        int dw = 0, dh = 0;
                        SDL_GL_GetDrawableSize(Win(window_), &dw, &dh);
                        Screen::SetSize(dw, dh);
                        w = std::max(1, dw);
                        h = std::max(1, dh);
                        break;
                    }
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        ReleasePointers();
                        HandlePause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        HandlePause(false);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        keepRunning = false;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                // Holding a key makes SDL repeat the event; only the first press is passed on.
                if (!e.key.repeat)
                    if (KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None) Input::KeyDown(k);
                break;
            case SDL_KEYUP:
                if (KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None) Input::KeyUp(k);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The mouse's left button is pointer 0. Fingers are numbered from 1, so the two
                // cannot collide.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    mousePosition_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                    mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                    if (mouseDown_)
                        Input::PointerDown(0, mousePosition_);
                    else
                        Input::PointerUp(0, mousePosition_);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    mousePosition_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
                    Input::PointerMove(0, mousePosition_);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions come normalised to the window.
                Vector2 p{e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)};
                int id =
                    PointerForFinger(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
                // The finger was let go by ReleasePointers or was never seen to come down, so
                // there is no press to move or end.
                if (id < 0) break;
                // Kept so that ReleasePointers can end the press where the finger last was.
                fingers_[static_cast<long long>(e.tfinger.fingerId)].position = p;
                if (e.type == SDL_FINGERDOWN) {
                    Input::PointerDown(id, p);
                } else if (e.type == SDL_FINGERMOTION) {
                    Input::PointerMove(id, p);
                } else {
                    Input::PointerUp(id, p);
                    // Forgetting the finger frees its pointer number for the next one.
                    fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
                }
                break;
            }
            default:
                break;
        }
    }
    return keepRunning;
}

void GlBackend::DrawOnly() {
    if (!window_) return;
    // Another window's context may have been made current since (a second backend, a tool).
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(Win(window_), context_);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Win(window_), &w, &h);
    // A minimised window can report a size of zero, and the renderer divides by the size, so at
    // least one pixel is passed.
    renderer_.Draw(std::max(1, w), std::max(1, h));
}

// Showing lags drawing by one call: the first call draws frame 1 and swaps nothing, the second
// shows frame 1 and draws frame 2.
void GlBackend::RenderFrame() {
    if (!window_) return;
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    // The last frame first: its rasterising overlapped this frame's step, and is done by now or
    // soon. Then this frame is drawn and handed over (glFlush) without waiting for its pixels.
    if (drawnUnshown_) SDL_GL_SwapWindow(Win(window_));
    const auto swapped = clock::now();
    DrawOnly();
    glFlush();
    drawnUnshown_ = true;
    const auto drawn = clock::now();
    if (options_.limitFrameRate) WaitForNextFrame();
    if (frameLogPath_.empty()) return;
    const auto end = clock::now();
    auto ms = [](clock::duration d) { return std::chrono::duration<float, std::milli>(d).count(); };
    // The first frame has no predecessor to measure a period from, so it sets the mark and logs
    // nothing.
    if (lastFrameEnd_ != clock::time_point{})
        frameLog_.push_back({ms(end - lastFrameEnd_), ms(swapped - start), ms(end - drawn)});
    lastFrameEnd_ = end;
}

void GlBackend::WaitForNextFrame() {
    int fps = Application::targetFrameRate();
    if (fps <= 0) return;  // as fast as possible
    using clock = std::chrono::steady_clock;
    auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
    auto now = clock::now();
    // The deadline moves by a fixed period rather than being counted from now, so small errors do
    // not add up. At 50 frames a second, waking 1 ms late makes the next wait 1 ms shorter, and
    // the average stays at 20 ms.
    nextFrame_ += period;
    // After a stall, start pacing again from now instead of racing to catch up.
    if (nextFrame_ < now - period) nextFrame_ = now;
    if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
}

void GlBackend::Finish() {
    if (context_) glFinish();
}

// Both size pointers must be valid: they are written without a check on success. On failure the
// outputs are left as they were.
bool GlBackend::ReadPixels(std::vector<uint8_t>& rgba, int* width, int* height) {
    if (!window_) return false;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Win(window_), &w, &h);
    if (w <= 0 || h <= 0) return false;
    // Drawn again rather than read back every frame: the scene is what the last frame showed.
    DrawOnly();
    // Waits for the drawing to finish before the pixels are copied out.
    glFinish();
    // Widening w first makes the whole product size_t, so a large window cannot overflow int.
    readBuffer_.resize(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, readBuffer_.data());
    // GL rows run bottom to top; pictures top to bottom.
    rgba.resize(readBuffer_.size());
    size_t row = static_cast<size_t>(w) * 4;
    // With three rows, output row 0 comes from GL row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(readBuffer_.data() + static_cast<size_t>(h - 1 - y) * row, row,
                    rgba.data() + static_cast<size_t>(y) * row);
    // What was on screen is opaque, whatever blending left in the alpha channel.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    *width = w;
    *height = h;
    return true;
}

bool GlBackend::Screenshot(const std::string& path, std::string* error) {
    if (!window_) {
        if (error) *error = "screenshots need the window";
        return false;
    }
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, &w, &h)) {
        if (error) *error = "the window has no area to take a screenshot of";
        return false;
    }
    // The surface borrows the vector's memory instead of copying it, so pixels must outlive it.
    // RGBA32 means the bytes R, G, B, A in memory order on either endianness, which is how
    // ReadPixels delivers them.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = std::string("could not prepare the screenshot: ") + SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    // Frees the surface but not the borrowed pixels, and runs before the result is checked so that
    // a failed save does not leak it.
    SDL_FreeSurface(s);
    if (rc != 0) {
        if (error) *error = "could not save the screenshot to " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
