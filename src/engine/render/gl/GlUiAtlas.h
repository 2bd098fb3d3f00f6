// One big texture that holds the UI's small pictures (label text, icons, panels), so the whole
// interface draws from a single texture. Software GL pays dearly for each change of texture,
// and an interface has one picture per label. Pictures too big for it are drawn on their own.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/TexturePixels.h"

namespace engine {

class GlUiAtlas {
  public:
    // Labels are drawn at their text's size, so the whole interface of a screen takes a small
    // part of this; software GL keeps the sheet in the program's own memory.
    static constexpr int kSize = 1024;
    static constexpr int kMaxWidth = 1000, kMaxHeight = 256;

    bool Init();
    void Shutdown();
    uint32_t texture() const { return texture_; }

    // Whether the picture is valid (its pixels held by it or by `pixels`) and small enough to
    // live here.
    static bool Accepts(const TexturePtr& t, const TexturePixels& pixels);
    // Puts the picture in (uploading it when new or changed, then leaving its pixels to
    // `pixels`) and gives the rectangle of its pixels in texture coordinates: u0, v0, u1, v1.
    // False when the sheet has no room left.
    bool Place(const TexturePtr& t, TexturePixels& pixels, float uv[4]);
    // Gives back the memory of the upload of a large picture.
    void Trim();
    // The texture coordinates of a white pixel, for untextured triangles.
    void WhiteUv(float uv[2]) const;
    // Forgets every placement; pictures are placed again as they are asked for.
    void Reset();
    // Drops the records of pictures that no longer exist.
    void Sweep();
    int resets() const { return resets_; }

  private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        uint64_t version = 0;
        int x = 0, y = 0, w = 0, h = 0;  // of the pixels, inside a one-pixel border
    };
    void Upload(const Texture& t, const uint8_t* rgba, int x, int y);
    void PlaceWhite();

    uint32_t texture_ = 0;
    ShelfPacker packer_;
    std::unordered_map<const Texture*, Entry> entries_;
    int whiteX_ = 0, whiteY_ = 0;
    int resets_ = 0;
    std::vector<uint8_t> scratch_;
};

}  // namespace engine
