// ComponentCast: dynamic_cast<T*> of a component, as GetComponent asks it of every component it
// passes. A failed dynamic_cast walks the type's bases comparing names, and game code asks for
// components every frame; the answer depends on the component's type alone (where T sits in
// it, or that it has none), so each T keeps the answers for the types it met in a small table
// (one per thread), and a lookup is a load and a compare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T, class C>
T* ComponentCast(C* c) {
    struct Slot {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    constexpr uintptr_t kSlots = 16;
    static thread_local Slot slots[kSlots];
    const std::type_info* type = &typeid(*c);
    Slot& s = slots[(reinterpret_cast<uintptr_t>(type) >> 4) % kSlots];
    char* base = reinterpret_cast<char*>(const_cast<std::remove_const_t<C>*>(c));
    if (s.type != type) {
        T* t = dynamic_cast<T*>(c);
        s = {type, t ? reinterpret_cast<char*>(const_cast<std::remove_const_t<T>*>(t)) - base : kNone};
        return t;
    }
    return s.offset == kNone ? nullptr : reinterpret_cast<T*>(base + s.offset);
}

}  // namespace engine
