// Shelf packing: the shortest shelf that fits keeps tall and short pictures apart.
#include "engine/render/ShelfPacker.h"

namespace engine {

void ShelfPacker::Reset(int size) {
    size_ = size > 0 ? size : 0;
    top_ = 0;
    shelves_.clear();
}

bool ShelfPacker::Place(int w, int h, int* x, int* y) {
    if (w <= 0 || h <= 0 || w > size_ || h > size_) return false;
    Shelf* best = nullptr;
    for (Shelf& s : shelves_)
        if (s.height >= h && s.used + w <= size_ && (!best || s.height < best->height)) best = &s;
    // A shelf much taller than the picture wastes its height; open a fitting one while there is room.
    if ((!best || best->height > h * 2) && top_ + h <= size_) {
        shelves_.push_back({top_, h, 0});
        top_ += h;
        best = &shelves_.back();
    }
    if (!best) return false;
    *x = best->used;
    *y = best->y;
    best->used += w;
    return true;
}

}  // namespace engine
