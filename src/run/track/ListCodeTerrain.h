// ListCodeTerrain: the piece codes of one terrain scene, in track order.
#pragma once

#include <string>
#include <utility>
#include <vector>

class ListCodeTerrain {
  public:
    std::vector<std::string> listTerrain;

    ListCodeTerrain() = default;
    explicit ListCodeTerrain(std::vector<std::string> codes) : listTerrain(std::move(codes)) {}
};
