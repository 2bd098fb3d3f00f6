// The headless renderer: no window and nothing drawn, so runs and tests need no display.
#pragma once

#include "engine/render/Backend.h"

namespace engine {

class NullBackend final : public RenderBackend {
  public:
    bool Open(int width, int height, const std::string& title, std::string* error) override;
    bool PollEvents() override { return true; }
    void RenderFrame() override {}
    bool Screenshot(const std::string& path, std::string* error) override;
    void Close() override {}
};

}  // namespace engine
