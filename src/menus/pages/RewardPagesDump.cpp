// The prize pages in the state dump (see RewardPagesDump.h).
#include "menus/pages/RewardPagesDump.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "menus/pages/MenuPages.h"
#include "menus/pages/PageOpenMysteryBox.h"
#include "menus/pages/PageScratchCard.h"
#include "menus/pages/PageSpinWheel.h"
#include "menus/pages/PrizeGrant.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Adds a section to the state dump with the visited prize pages, the last prize paid and the live
// values of the prize pages on screen. Register hooks Write in, and Write reads the pages afresh
// through Showing, so no page state is kept here. The visit list is the only data held, filled by
// Visit and copied out by Write.
std::vector<std::string>& Visits() {
    static std::vector<std::string> visits;
    return visits;
}

// Goes from a page's root to the object MenuPages names for it and takes the component there. Null
// when the root is gone or inactive, or when that object or component is absent; Write then leaves
// the page's key out.
template <class Page>
Page* Showing(const Modules::ObjectRef& root) {
    GameObject* r = root.get();
    if (!r || !r->activeInHierarchy()) return nullptr;
    GameObject* camera = MenuPages::PageObject(r);
    return camera ? camera->GetComponent<Page>() : nullptr;
}

void Write(nlohmann::json& j) {
    // The index operator creates "pages" if it is absent and otherwise returns the one there, so
    // keys already in it stay.
    nlohmann::json& pages = j["pages"];
    pages["visits"] = Visits();
    const PrizeGrant::Paid& last = PrizeGrant::Last();
    if (!last.page.empty())
        pages["lastPrize"] = {{"page", last.page}, {"kind", last.kind}, {"amount", last.amount}};
    if (auto* wheel = Showing<PageSpinWheel>(Modules::containWheelSpin))
        pages["containWheelSpin"] = {
            {"spinning", wheel->spinning()},     {"openDone", wheel->openDone()},
            {"itemNumber", wheel->itemNumber()}, {"codeResult", wheel->codeResult()},
            {"angle", wheel->FaceAngle()},       {"slotUnderPointer", wheel->SlotUnderPointer()}};
    if (auto* box = Showing<PageOpenMysteryBox>(Modules::containOpenBox))
        pages["containOpenBox"] = {
            {"openDone", box->openDone()}, {"allowTap", box->allowTap()}, {"valueRan", box->valueRan()}};
    if (auto* card = Showing<PageScratchCard>(Modules::containScratchCard))
        pages["containScratchCard"] = {{"isDone", card->isDone()},
                                       {"indexBonus", card->indexBonus()},
                                       {"valueBonus", card->valueBonus()}};
}

}  // namespace

void RewardPagesDump::Register() {
    // Keeps a second call from adding the same writer again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    StateDump::Register("rewardPages", Write);
}

void RewardPagesDump::Visit(const char* name) {
    // A long session keeps the latest ones.
    auto& visits = Visits();
    // Dropping the oldest entry before adding keeps the list at 200 at most. Erasing at the front
    // shifts the rest, which is cheap at this length.
    if (visits.size() >= 200) visits.erase(visits.begin());
    visits.emplace_back(name);
}
