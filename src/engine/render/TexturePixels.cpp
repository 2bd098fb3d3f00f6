// Packed copies of uploaded pictures, and the run-length packing they use.
#include "engine/render/TexturePixels.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// The lead byte's low seven bits hold the length less one, so 0 to 127 stands for 1 to 128 pixels.
constexpr size_t kMaxRun = 128;
constexpr uint8_t kRepeat = 0x80;  // lead byte: high bit set, a run of one pixel repeated

bool SameOwner(const std::weak_ptr<Texture>& w, const TexturePtr& p) {
    return !w.owner_before(p) && !p.owner_before(w);
}

size_t PixelCount(const Texture& t) {
    // Widened before multiplying, so large sizes do not overflow int.
    return t.width > 0 && t.height > 0 ? static_cast<size_t>(t.width) * static_cast<size_t>(t.height) : 0;
}

bool HoldsPixels(const Texture& t) {
    size_t n = PixelCount(t);
    return n > 0 && t.rgba.size() == n * 4;
}

bool SamePixel(const uint8_t* a, const uint8_t* b) {
    return std::memcmp(a, b, 4) == 0;
}

}  // namespace

// Pixels A A A B C C pack to 0x82 A, 0x00 B, 0x81 C: 15 bytes instead of 24. With no equal
// neighbours the cost is one extra byte per 128 pixels.
void TexturePixels::Pack(const uint8_t* rgba, size_t pixels, std::vector<uint8_t>& out) {
    out.clear();
    size_t i = 0;
    while (i < pixels) {
        const uint8_t* p = rgba + i * 4;
        size_t run = 1;
        while (i + run < pixels && run < kMaxRun && SamePixel(p, rgba + (i + run) * 4)) ++run;
        if (run >= 2) {
            out.push_back(static_cast<uint8_t>(kRepeat | (run - 1)));
            out.insert(out.end(), p, p + 4);
            i += run;
            continue;
        }
        // Differing pixels up to the next pair of equal ones.
        size_t lit = 1;
        // The first pixel is already known to differ from its neighbour, so the search starts at
        // the second. The last pixel has no pair to test and joins the run.
        while (i + lit < pixels && lit < kMaxRun &&
               !(i + lit + 1 < pixels && SamePixel(rgba + (i + lit) * 4, rgba + (i + lit + 1) * 4)))
            ++lit;
        out.push_back(static_cast<uint8_t>(lit - 1));
        out.insert(out.end(), p, p + lit * 4);
        i += lit;
    }
}

bool TexturePixels::Unpack(const std::vector<uint8_t>& packed, size_t pixels, std::vector<uint8_t>& out) {
    out.resize(pixels * 4);
    size_t at = 0, i = 0;
    while (i < packed.size()) {
        uint8_t lead = packed[i++];
        size_t run = static_cast<size_t>(lead & 0x7f) + 1;
        // Checked before any write, so a run that is too long cannot go past the end of out. On
        // failure out keeps its full size but is only partly filled.
        if (at + run > pixels) return false;
        uint8_t* dst = out.data() + at * 4;
        if (lead & kRepeat) {
            if (i + 4 > packed.size()) return false;
            for (size_t k = 0; k < run; ++k) std::memcpy(dst + k * 4, &packed[i], 4);
            i += 4;
        } else {
            if (i + run * 4 > packed.size()) return false;
            std::memcpy(dst, &packed[i], run * 4);
            i += run * 4;
        }
        at += run;
    }
    return at == pixels;
}

TexturePixels& TexturePixels::Shared() {
    static TexturePixels* shared = new TexturePixels();  // used by renderers that close at exit
    return *shared;
}

// Needs a non-null texture. A copy packed from an older version counts as not found.
const TexturePixels::Entry* TexturePixels::Find(const TexturePtr& t) const {
    auto it = entries_.find(t.get());
    if (it == entries_.end() || !SameOwner(it->second.owner, t) || it->second.version != t->version)
        return nullptr;
    return &it->second;
}

bool TexturePixels::Has(const TexturePtr& t) const {
    return t && PixelCount(*t) > 0 && (HoldsPixels(*t) || Find(t));
}

// Packed pictures all unpack into the one buffer, so a second Get overwrites the first one's
// pixels; Release and Trim also end the pointer's life.
const uint8_t* TexturePixels::Get(const TexturePtr& t) {
    if (!t || PixelCount(*t) == 0) return nullptr;
    if (HoldsPixels(*t)) return t->rgba.data();
    const Entry* e = Find(t);
    if (!e || !Unpack(e->packed, PixelCount(*t), unpacked_)) return nullptr;
    return unpacked_.data();
}

size_t TexturePixels::Release(const TexturePtr& t) {
    if (!t || !HoldsPixels(*t)) return 0;
    const size_t freed = t->rgba.capacity();
    Entry& e = entries_[t.get()];
    // The old copy's size comes off first (0 for a new entry), so packing a texture again does not
    // count it twice.
    packedBytes_ -= e.packed.size();
    e.owner = t;
    e.version = t->version;
    Pack(t->rgba.data(), PixelCount(*t), e.packed);
    e.packed.shrink_to_fit();
    packedBytes_ += e.packed.size();
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // A second Release then finds no pixels, returns 0 and leaves the packed copy alone.
    std::vector<uint8_t>().swap(t->rgba);
    return freed;
}

void TexturePixels::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            packedBytes_ -= it->second.packed.size();
            // erase returns the next entry, so the loop must not step on as well.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Released textures lose their only copy here: Get gives null for them until their rgba is filled
// again.
void TexturePixels::Clear() {
    entries_.clear();
    packedBytes_ = 0;
    Trim();
}

void TexturePixels::Trim() {
    std::vector<uint8_t>().swap(unpacked_);
}

}  // namespace engine
