// The desktop backend: an SDL2 window (portrait, resizable) with an OpenGL 3.3 core context, its
// events turned into engine input, screen size and pause notices, and frames drawn by GlRenderer.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Backend.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

class GlBackend final : public RenderBackend {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr const char* kDefaultTitle = "Endless Runner";

    struct Options {
        // Sleep after each frame so the game runs no faster than Application::targetFrameRate
        // (tests and benchmarks turn this off to draw as fast as they can).
        bool limitFrameRate = true;
        // Hidden windows still draw and take screenshots (tests).
        bool hidden = false;
    };

    GlBackend();
    explicit GlBackend(Options options);
    ~GlBackend() override;

    bool Open(int width, int height, const std::string& title, std::string* error) override;
    bool PollEvents() override;
    void RenderFrame() override;
    bool Screenshot(const std::string& path, std::string* error) override;
    void Close() override;

    bool isOpen() const { return window_ != nullptr; }
    // Waits until the GPU has finished every command given so far (benchmarks time it).
    void Finish();
    // Draws the current scene without presenting it (what RenderFrame does before its swap).
    void DrawOnly();
    // The current scene drawn and read back: RGBA rows from the top, `width` x `height` pixels.
    bool ReadPixels(std::vector<uint8_t>& rgba, int* width, int* height);
    const GlFrameStats& stats() const { return renderer_.stats(); }
    // The OpenGL renderer string, e.g. "llvmpipe (LLVM ...)".
    std::string rendererName() const;

  private:
    void HandlePause(bool paused);
    int PointerForFinger(long long fingerId, bool create);
    void ReleasePointers();
    void WaitForNextFrame();

    Options options_;
    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    GlRenderer renderer_;
    bool paused_ = false;
    int appliedSleep_ = 0;
    struct Finger {
        int pointer;
        Vector2 position;
    };
    std::unordered_map<long long, Finger> fingers_;
    bool mouseDown_ = false;
    Vector2 mousePosition_;
    std::chrono::steady_clock::time_point nextFrame_{};
    std::vector<uint8_t> readBuffer_;
    // A frame drawn and handed to the rasteriser but not yet shown: the next frame's swap shows
    // it, so the game's next step runs while the frame is rasterised.
    bool drawnUnshown_ = false;
    // With $ER_FRAME_LOG set: per frame, its period, the time waiting in the swap and the pacing
    // sleep (milliseconds), written to that file when the window closes (bench/window_frame_time).
    std::string frameLogPath_;
    std::vector<std::array<float, 3>> frameLog_;
    std::chrono::steady_clock::time_point lastFrameEnd_{};
};

}  // namespace engine
