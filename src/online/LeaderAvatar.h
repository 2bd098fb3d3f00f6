// LeaderAvatar: answers the main page's "LoadImageTop" with the weekly leader's picture in the
// shared leader image, fetched only from the server's own avatar folder.
#pragma once

#include <string>

#include "engine/core/Component.h"

class LeaderAvatar : public engine::Behaviour<LeaderAvatar> {
  public:
    void LoadImageTop(const std::string& url);

    static void BindOperations(engine::Operations<LeaderAvatar>& ops) {
        ops.Bind("LoadImageTop", &LeaderAvatar::LoadImageTop);
    }
};
