// The UI atlas: shelf-packed pictures, each with its edge pixels repeated one pixel outwards so
// filtering at its border never picks up a neighbour.
#include "engine/render/gl/GlUiAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

namespace {
// An upload buffer up to this size is kept from frame to frame; a larger one is given back.
constexpr size_t kKeptScratch = size_t{64} << 10;
}  // namespace

// Keeps small pictures together in one square texture and works out their texture coordinates.
// Place finds a picture's record by its address, then uploads the pixels if the record is missing,
// belongs to another picture or has an older version; otherwise it only computes coordinates.
// Place refuses everything until Init has made the texture. A full sheet evicts nothing by itself:
// room comes back only through Reset, which also puts the white block in again.
bool GlUiAtlas::Init() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 has storage; without this limit the default mipmapped minifying filter would
    // leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Needs the storage made above, as it uploads the white block. It also counts as a reset, so
    // the counter is set back to 0 afterwards.
    Reset();
    resets_ = 0;
    return texture_ != 0;
}

void GlUiAtlas::Shutdown() {
    if (texture_) glDeleteTextures(1, &texture_);
    texture_ = 0;
    entries_.clear();
}

bool GlUiAtlas::Accepts(const TexturePtr& t, const TexturePixels& pixels) {
    return t && t->width > 0 && t->height > 0 && t->width <= kMaxWidth && t->height <= kMaxHeight &&
           pixels.Has(t);
}

void GlUiAtlas::Trim() {
    // Swapping with an empty vector frees the storage, which clear() would keep.
    if (scratch_.capacity() > kKeptScratch) std::vector<uint8_t>().swap(scratch_);
}

void GlUiAtlas::PlaceWhite() {
    // A 4 x 4 white block; its middle is white under any filtering.
    int x = 0, y = 0;
    packer_.Place(4, 4, &x, &y);
    whiteX_ = x;
    whiteY_ = y;
    scratch_.assign(4 * 4 * 4, 255);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
}

void GlUiAtlas::Reset() {
    // Records must go together with the packer's state, or Place would keep returning rectangles
    // that the packer now gives to other pictures.
    entries_.clear();
    packer_.Reset(kSize);
    ++resets_;
    if (texture_) PlaceWhite();
}

void GlUiAtlas::Sweep() {
    // Only the records go; their room on the sheet stays taken until Reset.
    std::erase_if(entries_, [](const auto& kv) { return kv.second.owner.expired(); });
}

void GlUiAtlas::WhiteUv(float uv[2]) const {
    // Two pixels in is the centre of the 4 x 4 block, so linear filtering there blends white
    // pixels only.
    uv[0] = (static_cast<float>(whiteX_) + 2.0f) / kSize;
    uv[1] = (static_cast<float>(whiteY_) + 2.0f) / kSize;
}

void GlUiAtlas::Upload(const Texture& t, const uint8_t* rgba, int x, int y) {
    // The picture with a border that repeats its edge pixels, in one upload.
    const int w = t.width, h = t.height, pw = w + 2, ph = h + 2;
    scratch_.resize(static_cast<size_t>(pw) * ph * 4);
    for (int row = 0; row < ph; ++row) {
        // With h = 6, rows 0 to 7 read source rows 0, 0, 1, 2, 3, 4, 5, 5.
        int sy = std::clamp(row - 1, 0, h - 1);
        const uint8_t* src = rgba + static_cast<size_t>(sy) * w * 4;
        uint8_t* dst = scratch_.data() + static_cast<size_t>(row) * pw * 4;
        std::copy_n(src, 4, dst);
        std::copy_n(src, static_cast<size_t>(w) * 4, dst + 4);
        std::copy_n(src + static_cast<size_t>(w - 1) * 4, 4, dst + static_cast<size_t>(w + 1) * 4);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x - 1, y - 1, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
}

bool GlUiAtlas::Place(const TexturePtr& t, TexturePixels& pixels, float uv[4]) {
    if (!texture_ || !Accepts(t, pixels)) return false;
    auto it = entries_.find(t.get());
    // An address can be reused after a picture dies, so ownership is compared as well; this works
    // even when the stored weak pointer has expired.
    bool known =
        it != entries_.end() && !it->second.owner.owner_before(t) && !t.owner_before(it->second.owner);
    if (known && (it->second.version != t->version) && it->second.w == t->width &&
        it->second.h == t->height) {
        const uint8_t* rgba = pixels.Get(t);
        if (!rgba) return false;
        Upload(*t, rgba, it->second.x, it->second.y);  // same size: redrawn in place
        it->second.version = t->version;
        pixels.Release(t);
    } else if (!known || it->second.version != t->version) {
        // Pixels are fetched before room is taken, so a failure here uses up no space. A known
        // picture whose size changed also comes this way and gets a new spot.
        const uint8_t* rgba = pixels.Get(t);
        if (!rgba) return false;
        int x = 0, y = 0;
        if (!packer_.Place(t->width + 2, t->height + 2, &x, &y)) return false;
        Entry& e = entries_[t.get()];
        // The packer's corner is that of the border: a 10 x 6 picture packed at (20, 30) is
        // recorded at (21, 31), and Upload writes 12 x 8 pixels from (20, 30).
        e = {t, t->version, x + 1, y + 1, t->width, t->height};
        Upload(*t, rgba, e.x, e.y);
        pixels.Release(t);
        it = entries_.find(t.get());
    }
    const Entry& e = it->second;
    uv[0] = static_cast<float>(e.x) / kSize;
    uv[1] = static_cast<float>(e.y) / kSize;
    uv[2] = static_cast<float>(e.x + e.w) / kSize;
    uv[3] = static_cast<float>(e.y + e.h) / kSize;
    return true;
}

}  // namespace engine
