// ListChallengeClass: one row of the daily challenge's letter catalogue: a letter and the
// template the track shows for it.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class ListChallengeClass {
  public:
    ListChallengeClass(std::string value, engine::Ref<engine::GameObject> model)
        : value(std::move(value)), model(std::move(model)) {}

    std::string value;
    engine::Ref<engine::GameObject> model;
};
