// Named layers (up to 32): physics interaction and camera render masks use them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
  public:
    // Layer 0 is "Default"; content names the others (e.g. "KLT-Terrain", "KLT-Hero").
    static void SetLayerName(int layer, std::string name);
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static const std::string& LayerToName(int layer);
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr int kMaxLayers = 32;
};

}  // namespace engine
