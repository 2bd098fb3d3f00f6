// Catalogue entries of the gear page (see GearItem.h).
#include "menus/pages/GearItem.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "state/gear/BoatController.h"
#include "state/gear/JetpackController.h"
#include "state/gear/SkisController.h"
#include "run/hero/HeroController.h"
#include "state/Modules.h"

using namespace engine;

// Turns four unrelated component types into one GearItem. List picks the catalogue, Read copies
// one template's record, and Find and All walk the catalogue through Read, so templates without
// the kind's component are skipped. An entry holds plain pointers to its template, effect and
// model without owning them, so it must not outlive those objects.
const Modules::ObjectList& GearItem::List(Kind kind) {
    switch (kind) {
        case GearItem::Kind::hero:
            return Modules::listHeroUse;
        case GearItem::Kind::skis:
            return Modules::listSkisUse;
        case GearItem::Kind::jetpack:
            return Modules::listJetpackUse;
        case GearItem::Kind::boat:
            // Leaves the switch for the shared return below, which also gives a value outside the
            // enum a valid list to refer to.
            break;
    }
    return Modules::listBoatUse;
}

std::optional<GearItem> GearItem::Read(Kind kind, GameObject* t, int index) {
    if (!t) return std::nullopt;
    // Fields a kind does not fill keep their defaults: a jetpack has groupHero 0 and a null
    // modelIdelShow, and isHoverbike is set for boards alone.
    GearItem item;
    item.templateObject = t;
    item.index = index;
    switch (kind) {
        case Kind::hero: {
            auto* r = t->GetComponent<HeroController>();
            if (!r) return std::nullopt;
            item.code = r->idHero;
            item.cost = r->costHero;
            item.note = r->noteHero;
            item.iconSale = r->iconSale;
            item.speedPercent = r->speedPercent;
            item.effectUnlock = r->effectUnlock.get();
            item.groupHero = r->groupHero;
            item.modelIdelShow = r->modelIdelShow.get();
            break;
        }
        case Kind::skis: {
            auto* r = t->GetComponent<SkisController>();
            if (!r) return std::nullopt;
            item.code = r->idSkis;
            item.cost = r->costSkis;
            item.note = r->noteSkis;
            item.iconSale = r->iconSale;
            item.speedPercent = r->speedPercent;
            item.effectUnlock = r->effectUnlock.get();
            item.isHoverbike = r->isHoverbike;
            break;
        }
        case Kind::jetpack: {
            auto* r = t->GetComponent<JetpackController>();
            if (!r) return std::nullopt;
            item.code = r->idJetpack;
            item.cost = r->costJetpack;
            item.note = r->noteJetpack;
            item.iconSale = r->iconSale;
            item.speedPercent = r->speedPercent;
            item.effectUnlock = r->effectUnlock.get();
            item.isBroom = r->isBroom;
            break;
        }
        case Kind::boat: {
            auto* r = t->GetComponent<BoatController>();
            if (!r) return std::nullopt;
            item.code = r->idBoat;
            item.cost = r->costBoat;
            item.note = r->noteBoat;
            item.iconSale = r->iconSale;
            item.speedPercent = r->speedPercent;
            item.effectUnlock = r->effectUnlock.get();
            break;
        }
    }
    return item;
}

// With duplicate codes the lowest position wins, and later entries are not read.
std::optional<GearItem> GearItem::Find(Kind kind, std::string_view code) {
    const auto& list = List(kind);
    for (size_t i = 0; i < list.size(); ++i)
        if (auto item = Read(kind, list[i].get(), static_cast<int>(i)); item && item->code == code)
            return item;
    return std::nullopt;
}

// Each index is the position in the catalogue, not in the returned vector: if the second of three
// templates has no record, the result holds indexes 0 and 2.
std::vector<GearItem> GearItem::All(Kind kind) {
    std::vector<GearItem> out;
    const auto& list = List(kind);
    for (size_t i = 0; i < list.size(); ++i)
        if (auto item = Read(kind, list[i].get(), static_cast<int>(i))) out.push_back(*item);
    return out;
}

long long GearItem::Price() const {
    // Written as a negated test so that NaN gives 0 too, like zero and negative costs.
    if (!(cost > 0)) return 0;
    // Caps the value below the long long limit of about 9.22e18; llround has no defined result for
    // a larger cost or infinity.
    if (cost >= 9.0e18f) return 9000000000000000000LL;
    // Rounds to the nearest coin with halves going up here, so 99.5 becomes 100 and 0.4 becomes 0.
    return std::llround(cost);
}
