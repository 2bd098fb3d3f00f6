// PageFreeStuff: the free-stuff panel's switch: its video buttons work, and their video labels
// show, only while a rewarded video is ready; otherwise the "No Connection" look shows.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class PageFreeStuff : public engine::Behaviour<PageFreeStuff> {
  public:
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::GameObject>> textsNoConnection, textsVideo, videoIcons, connectionIcon;

    void OnEnable() override;
    void RefreshButtons(bool connection);

    static void BindOperations(engine::Operations<PageFreeStuff>& ops) {
        ops.Bind("RefreshButtons", &PageFreeStuff::RefreshButtons);
    }
};
