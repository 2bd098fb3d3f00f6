// The curved-world controller and the list the renderer picks the live one from.
#include "engine/render/CurvedWorld.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<CurvedWorld*>& All() {
    // Never destroyed: components still alive when the program exits unregister after statics go.
    static auto* all = new std::vector<CurvedWorld*>();
    return *all;
}
}  // namespace

CurvedWorld::CurvedWorld() {
    All().push_back(this);
}
CurvedWorld::CurvedWorld(const CurvedWorld& o)
    : Behaviour<CurvedWorld>(o), xBend(o.xBend), yBend(o.yBend), xBias(o.xBias), yBias(o.yBias) {
    All().push_back(this);
}
CurvedWorld::~CurvedWorld() {
    std::erase(All(), this);
}

const CurvedWorld* CurvedWorld::Current() {
    for (CurvedWorld* c : All())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

CurvedWorld::Offset CurvedWorld::OffsetAt(float depth) const {
    float dx = std::max(0.0f, depth - xBias);
    float dy = std::max(0.0f, depth - yBias);
    return {xBend * dx * dx * kScale, yBend * dy * dy * kScale};
}

}  // namespace engine
