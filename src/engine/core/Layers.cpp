/*
 * Keeps one shared table of 32 layer names and translates between names, indices and bit masks,
 * with GetMask resolving each name through NameToLayer.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, LayerMask::kMaxLayers>& Names() {
    static std::array<std::string, LayerMask::kMaxLayers> n = [] {
        std::array<std::string, LayerMask::kMaxLayers> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kMaxLayers) Names()[layer] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots such as 3 hold empty text, so an empty query would otherwise match one of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kMaxLayers; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kMaxLayers ? Names()[layer] : none;
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    // Unknown names add no bit. "Water" and "UI" give (1 << 4) | (1 << 5) = 0x30.
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) m |= 1u << l;
    return m;
}

}  // namespace engine
