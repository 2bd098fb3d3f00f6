// The free-hoverboard box (see CooldownSkis.h).
#include "services/CooldownSkis.h"

#include "state/Modules.h"
#include "texts/AllLanguages.h"

// Hands the shared box steps this box's stored names, its texts and a pointer to the live
// hoverboard total.
const CooldownBoxBase::Item& CooldownSkis::kItem() {
    static const Item item{"GetSkis", "Skis", &AllLanguages::menuGetHoverboard,
                           &AllLanguages::menuNoteHoverboard, &Modules::totalSkis};
    return item;
}
