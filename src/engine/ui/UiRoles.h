// UiRoles: which UI parts a component is (a graphic, a control, a mask, a pointer handler ...),
// asked many times a frame by the layout, the drawing walk and the pointer routing. A failed
// dynamic_cast compares type names, so asking every component of every element for every
// role each frame cost most of the UI's time; the answer depends only on the component's
// type, so it is worked out once per type (with dynamic_cast) and kept as the offset of each
// part within the object.
#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/GameObject.h"

namespace engine {

class RectTransform;
class Graphic;
class Selectable;
class LayoutGroup;
class CanvasGroup;
class Mask;
class RectMask2D;
class ContentSizeFitter;
class LayoutElement;
class Label;
class Image;
class Canvas;
class EventTrigger;
class IPointerEnterHandler;
class IPointerExitHandler;
class IPointerDownHandler;
class IPointerUpHandler;
class IPointerClickHandler;
class IInitializePotentialDragHandler;
class IBeginDragHandler;
class IDragHandler;
class IEndDragHandler;

class UiRoles {
  public:
    UiRoles() = delete;

    template <class T>
    static T* As(Component* c) {
        const int32_t off = Of(c).offset[IndexOf<T>()];
        return off == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + off);
    }
    template <class T>
    static const T* As(const Component* c) {
        return As<T>(const_cast<Component*>(c));
    }
    template <class T>
    static bool Is(const Component* c) {
        return (Of(c).roles & Bit<T>()) != 0;
    }
    template <class... T>
    static bool IsAny(const Component* c) {
        return (Of(c).roles & (Bit<T>() | ...)) != 0;
    }
    // What GameObject::GetComponent<T> answers. A T that is active and enabled cannot be
    // destroyed, which is what GetComponent skips; any other case is left to it.
    template <class T>
    static T* Find(const GameObject* go) {
        for (const auto& c : go->components()) {
            if (!Is<T>(c.get())) continue;
            if (c->isActiveAndEnabled()) return As<T>(c.get());
            return go->GetComponent<T>();
        }
        return nullptr;
    }

  private:
    static constexpr int32_t kNone = INT32_MIN;

    template <class... T>
    struct RoleList {
        static constexpr int kCount = sizeof...(T);
        template <class U>
        static constexpr int IndexOf() {
            int i = 0, at = -1;
            ((std::is_same_v<U, T> ? at = i : 0, ++i), ...);
            return at;
        }
    };
    using Roles = RoleList<Graphic, Selectable, LayoutGroup, CanvasGroup, Mask, RectMask2D, ContentSizeFitter,
                           LayoutElement, Label, Image, Canvas, EventTrigger, IPointerEnterHandler,
                           IPointerExitHandler, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler,
                           IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler,
                           RectTransform>;
    static_assert(Roles::kCount <= 32, "the roles are bits of one word");

    template <class T>
    static constexpr int IndexOf() {
        constexpr int i = Roles::IndexOf<std::remove_const_t<T>>();
        static_assert(i >= 0, "not a UI role");
        return i;
    }
    template <class T>
    static constexpr uint32_t Bit() {
        return 1u << IndexOf<T>();
    }

    struct Entry {
        uint32_t roles = 0;
        int32_t offset[Roles::kCount];
    };
    // A small direct-mapped table in front of the full one, so a frame's lookups stay a load
    // and a compare. Static, so it starts out empty.
    struct Slot {
        const std::type_info* type;
        const Entry* entry;
    };
    static constexpr int kSlots = 128;
    static inline Slot slots_[kSlots];

    static const Entry& Of(const Component* c) {
        const std::type_info* t = &typeid(*c);
        const Slot& s = slots_[(reinterpret_cast<uintptr_t>(t) >> 4) % kSlots];
        if (s.type == t) return *s.entry;
        return Learn(c, t);
    }
    static const Entry& Learn(const Component* c, const std::type_info* t);
    template <class... T>
    static void Fill(Entry& e, const Component* c, RoleList<T...>);
};

}  // namespace engine
