// The per-type table of UI roles (see UiRoles.h).
#include "engine/ui/UiRoles.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Works out where each role's part lies inside an object when its type is first asked about, so
// later lookups need no dynamic_cast. Learn keeps the lasting entry and points a slot of the small
// table at it.
template <class... T>
void UiRoles::Fill(Entry& e, const Component* c, RoleList<T...>) {
    auto put = [&](int index, const void* part) {
        if (!part) {
            e.offset[index] = kNone;
            return;
        }
        // As adds this byte distance back to the Component pointer. It can be zero or negative, so
        // kNone is INT32_MIN.
        e.offset[index] =
            static_cast<int32_t>(static_cast<const char*>(part) - reinterpret_cast<const char*>(c));
        e.roles |= 1u << index;
    };
    (put(IndexOf<T>(), dynamic_cast<const T*>(c)), ...);
}

const UiRoles::Entry& UiRoles::Learn(const Component* c, const std::type_info* t) {
    // Entries never move, so the slots can point at them. Only the frame loop's thread asks.
    static std::unordered_map<const std::type_info*, std::unique_ptr<Entry>> known;
    std::unique_ptr<Entry>& e = known[t];
    if (!e) {
        e = std::make_unique<Entry>();
        std::fill(std::begin(e->offset), std::end(e->offset), kNone);
        Fill(*e, c, Roles{});
    }
    // Types can share a slot, the later replacing the earlier: addresses 0x1000 and 0x1800 both
    // give slot 0. The displaced entry stays in the map, so asking again only refills the slot.
    slots_[(reinterpret_cast<uintptr_t>(t) >> 4) % kSlots] = Slot{t, e.get()};
    return *e;
}

}  // namespace engine
