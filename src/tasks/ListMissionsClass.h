// ListMissionsClass: one row of the daily mission catalogue: the item's icon for the popups and
// the run panel, and the template the track shows for it.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class ListMissionsClass {
  public:
    ListMissionsClass(engine::SpritePtr icon, engine::Ref<engine::GameObject> model)
        : icon(std::move(icon)), model(std::move(model)) {}

    engine::SpritePtr icon;
    engine::Ref<engine::GameObject> model;
};
