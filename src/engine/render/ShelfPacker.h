// Places rectangles in a square sheet row by row ("shelves"), as an atlas of small pictures
// needs. Space is only given back all at once (Reset): pictures that change often are cheap to
// place again, and a full sheet is simply started over.
#pragma once

#include <vector>

namespace engine {

class ShelfPacker {
  public:
    explicit ShelfPacker(int size = 0) { Reset(size); }
    void Reset(int size);
    void Reset() { Reset(size_); }

    // Finds room for w x h; false when the sheet has none left (or the rectangle is too big).
    bool Place(int w, int h, int* x, int* y);
    int size() const { return size_; }

  private:
    struct Shelf {
        int y, height, used;
    };
    int size_ = 0;
    int top_ = 0;  // where the next shelf would start
    std::vector<Shelf> shelves_;
};

}  // namespace engine
