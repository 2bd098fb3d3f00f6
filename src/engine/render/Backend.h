// The renderer and window behind one interface: `NullBackend` for headless runs (no window, draws
// nothing) and `GlBackend` for the desktop (an SDL2 window with OpenGL 3.3).
//
// How the program drives it (one frame at a time):
//
//     auto backend = headless ? std::unique_ptr<RenderBackend>(new NullBackend)
//                             : std::unique_ptr<RenderBackend>(new GlBackend);
//     std::string error;
//     if (!backend->Open(540, 960, "Endless Runner", &error)) { report error; exit non-zero; }
//     World::Get().AddRenderHook([&] { backend->RenderFrame(); });   // drawn inside the frame
//     while (!Application::quitRequested()) {
//         Input::BeginFrame();                  // clear last frame's edges
//         if (!backend->PollEvents()) break;    // the window was closed
//         ... feed the input script, if any ...
//         World::Get().Step(realDelta);         // the render hook draws and presents
//     }
//     if (screenshotPath) backend->Screenshot(screenshotPath, &error);
//     backend->Close();
//
// PollEvents feeds Input (mouse as pointer 0, touch fingers as pointers 1 and up, keys), keeps
// Screen's size equal to the window's, applies Screen's sleep setting, and broadcasts
// OnApplicationPause(true) when the window is minimised or loses focus, (false) when it is back.
// RenderFrame draws every enabled camera's view in depth order, then the UI on top, presents,
// and (desktop) waits so as not to run faster than Application::targetFrameRate.
#pragma once

#include <string>

namespace engine {

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    // Opens the window (the null backend only records the size as the screen's). On failure
    // returns false with a message for the player in `error`.
    virtual bool Open(int width, int height, const std::string& title, std::string* error) = 0;
    // Handles pending window and input events. False once the player has closed the window.
    virtual bool PollEvents() = 0;
    virtual void RenderFrame() = 0;
    // Saves the scene as it stands (what the last frame showed) as a PNG file.
    virtual bool Screenshot(const std::string& path, std::string* error) = 0;
    virtual void Close() = 0;
};

}  // namespace engine
