// The free-key box (see CooldownKey.h).
#include "services/CooldownKey.h"

#include "state/Modules.h"
#include "texts/AllLanguages.h"

// Supplies the shared box steps with this box's stored names, its texts and a pointer to the live
// key total.
const CooldownBoxBase::Item& CooldownKey::kItem() {
    static const Item item{"GetKey", "Key", &AllLanguages::menuGetKeys, &AllLanguages::menuNoteKeys,
                           &Modules::totalKey};
    return item;
}
