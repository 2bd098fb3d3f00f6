// Assets shared by reference: textures, sprites, fonts, audio clips, materials and meshes.
// They are not scene objects; content makes them and components hold shared pointers to them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// RGBA8 pixels, row 0 at the top. `version` changes whenever the pixels do, so the renderer
// knows to upload again.
struct Texture {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    uint64_t version = 1;
    uint32_t gpuHandle = 0;  // owned by the renderer
    uint64_t gpuVersion = 0;
};
using TexturePtr = std::shared_ptr<Texture>;

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;  // pixels within the texture; empty means the whole texture
    Vector2 pivot{0.5f, 0.5f};
    float border[4] = {};  // left, bottom, right, top: pixels a sliced image keeps unstretched
};
using SpritePtr = std::shared_ptr<Sprite>;

// A font face choice for labels: family and weight as fontconfig names them.
struct Font {
    std::string name;    // the asset's own name
    std::string family;  // e.g. "Noto Sans", "Noto Sans CJK JP", "Noto Sans Arabic"
    bool bold = false;
};
using FontPtr = std::shared_ptr<Font>;

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved
    // How many samples the clip had when a backend that keeps its own copy (OpenAL) took them
    // and freed `samples`, so the length stays known. 0 while `samples` holds them.
    size_t releasedSamples = 0;
    size_t sampleCount() const { return samples.empty() ? releasedSamples : samples.size(); }
    float length() const {
        return sampleRate > 0 && channels > 0 ? static_cast<float>(sampleCount()) / (sampleRate * channels)
                                              : 0.0f;
    }
    uint32_t deviceBuffer = 0;  // owned by the audio backend
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

struct Material {
    std::string name;
    Color color = Color::white();
    TexturePtr texture;
    bool transparent = false;
    bool unlit = false;
    Vector2 textureScale{1, 1};
    Vector2 textureOffset{0, 0};
    Color emission = Color::black();
};
using MaterialPtr = std::shared_ptr<Material>;

enum class PrimitiveType { Box, Sphere, Cylinder, Quad, Capsule, Plane };

struct Mesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;
    uint64_t version = 1;
    uint32_t gpuHandle = 0;  // owned by the renderer
    uint64_t gpuVersion = 0;
};
using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
