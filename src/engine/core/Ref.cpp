/*
 * Hands out slots in one growing table and counts the live ones. Register reuses a freed slot
 * before it grows the table, and Unregister bumps the slot's generation, so handles to the earlier
 * occupant stop resolving.
 */
#include "engine/core/Ref.h"

namespace engine {

RefCopyRecorder* RefCopyRecorder::active = nullptr;

namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> f;
    return f;
}
size_t& Live() {
    static size_t n = 0;
    return n;
}
}  // namespace

std::vector<ObjectRegistry::Slot>& ObjectRegistry::slots() {
    // Slot 0 is never handed out, so a zeroed handle never resolves.
    static std::vector<Slot> s(1);
    return s;
}

uint32_t ObjectRegistry::Register(Object* o) {
    auto& s = slots();
    ++Live();
    auto& free = FreeSlots();
    if (!free.empty()) {
        uint32_t i = free.back();
        free.pop_back();
        // The generation was already bumped on release: slot 3 freed at generation 1 comes back at
        // 2, so handle (3, 1) reads empty.
        s[i].ptr = o;
        return i;
    }
    s.push_back({o, 1});
    return static_cast<uint32_t>(s.size() - 1);
}

void ObjectRegistry::Unregister(uint32_t slot) {
    auto& s = slots();
    if (slot == 0 || slot >= s.size()) return;
    s[slot].ptr = nullptr;
    // Generation 0 is reserved for "no target".
    if (++s[slot].generation == 0) s[slot].generation = 1;
    FreeSlots().push_back(slot);
    --Live();
}

size_t ObjectRegistry::LiveCount() {
    return Live();
}

}  // namespace engine
