// Where the window keeps the pixels of pictures it has uploaded. Once GL holds a picture, the
// engine's own RGBA copy is packed into runs of equal pixels (interface pictures are mostly
// flat colour and clear space) and freed; should the picture be needed again (the interface
// sheet starting over, a GL texture made afresh), the pixels are unpacked from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

class TexturePixels {
  public:
    // The one the window's renderers share, so pictures outlive a renderer made again.
    static TexturePixels& Shared();

    // The picture's RGBA pixels (width x height x 4 bytes), from the texture itself or unpacked
    // from its packed copy; null when it has neither for its current version (a bad texture).
    // The pointer lasts until the next call.
    const uint8_t* Get(const TexturePtr& t);
    // Whether Get would find the pixels.
    bool Has(const TexturePtr& t) const;
    // Keeps a packed copy of the pixels and frees the texture's own; gives the bytes freed. A
    // texture drawn again with new pixels (a higher version) is packed again.
    size_t Release(const TexturePtr& t);
    // Forgets the copies of textures that no longer exist.
    void Sweep();
    void Clear();

    // Gives back memory used only while pictures were unpacked.
    void Trim();
    size_t packedBytes() const { return packedBytes_; }
    size_t count() const { return entries_.size(); }

    // The packing itself: runs of up to 128 equal or 128 differing pixels, each led by a byte.
    static void Pack(const uint8_t* rgba, size_t pixels, std::vector<uint8_t>& out);
    // Fills exactly `pixels` pixels; false when the packed data does not make that many.
    static bool Unpack(const std::vector<uint8_t>& packed, size_t pixels, std::vector<uint8_t>& out);

  private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        uint64_t version = 0;
        std::vector<uint8_t> packed;
    };
    const Entry* Find(const TexturePtr& t) const;

    std::unordered_map<const Texture*, Entry> entries_;
    std::vector<uint8_t> unpacked_;
    size_t packedBytes_ = 0;
};

}  // namespace engine
