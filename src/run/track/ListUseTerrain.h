// ListUseTerrain: the pooled pieces of one terrain scene, one per entry of its code sequence and
// in the same order (an empty handle where no template had the code).
#pragma once

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ListUseTerrain {
  public:
    std::vector<engine::Ref<engine::GameObject>> listTerrain;

    ListUseTerrain() = default;
    explicit ListUseTerrain(std::vector<engine::Ref<engine::GameObject>> pieces)
        : listTerrain(std::move(pieces)) {}
};
