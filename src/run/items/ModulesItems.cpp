// The state holder's power-up steps: HUD slots, durations by upgrade level, gear models on the
// hero's bones and the hoverbike allowance.
#include "run/items/ModulesItems.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/items/ItemAddHero.h"
#include "run/items/ItemBuyCode.h"
#include "run/items/MoveSlotToRow.h"
#include "run/items/PanelShowUseItem.h"
#include "run/items/TypeItems.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// A slot without that child, or a child without an Image, is left as it is, so templates may omit
// parts.
void SetChildSprite(GameObject* slot, const char* child, const SpritePtr& sprite) {
    if (Transform* t = slot->transform()->Find(child))
        if (auto* image = t->gameObject()->GetComponent<Image>()) image->sprite = sprite;
}

void SetChildText(GameObject* slot, const char* child, const std::string& text) {
    if (Transform* t = slot->transform()->Find(child))
        if (auto* label = t->gameObject()->GetComponent<Label>()) label->text = text;
}

// The number shown is one below totalSkis: a total of 3 shows as "2".
std::string BoardsLeftText() {
    return std::to_string(Modules::totalSkis - 1);
}

// The first slot number free for a new slot: any free number, or with buy buttons shown the
// first free odd one (the left column sits under the buttons).
int FreeSlotNumber(const std::vector<int>& used, bool buy) {
    // With 0, 1 and 3 in use, the next slot gets 2, or 5 when buy buttons are shown. The loop ends
    // because the used list is finite.
    if (used.empty()) return buy ? 1 : 0;
    for (int s = 0;; ++s) {
        if (buy && s % 2 == 0) continue;
        if (std::find(used.begin(), used.end(), s) == used.end()) return s;
    }
}

// A null transform gives null, so the remove, get and hide steps below do nothing without a hero.
GameObject* FindNamed(Transform* tran, std::string_view name) {
    if (!tran) return nullptr;
    return Modules::GetChildGameObject(tran->gameObject(), name);
}

}  // namespace

// Keeps at most one slot started here per kind: a slot that already shows the kind is restarted in
// place, and only when none is found does a new one get the lowest free number. Without the
// container nothing happens.
void Modules::SetPanelShowItem(TypeItems codeItem, const SpritePtr& icon) {
    GameObject* container = containMesItems.get();
    if (!container) return;
    Transform* items = container->transform();
    std::vector<int> used;
    for (int i = 0; i < items->childCount(); ++i) {
        GameObject* child = items->GetChild(i)->gameObject();
        auto* slot = child->GetComponent<PanelShowUseItem>();
        if (!slot) continue;
        if (slot->codeItemNow == codeItem) {
            if (auto* a = child->GetComponent<Animator>()) {
                // Triggers still pending from an earlier open or close are cleared first,
                // otherwise a leftover TriClose could close the slot right after it reopens. Play
                // then restarts the show animation from its beginning.
                a->ResetTrigger("TriOpen");
                a->ResetTrigger("TriClose");
                a->SetTrigger("TriOpen");
                a->Play("PanelItemShow", 0, 0.0f);
            }
            // ResetTime also clears the closing state and cancels the pending DestroyPanel, so a
            // slot caught while closing stays and counts again.
            slot->ResetTime(GetTimeItemUse(codeItem));
            if (codeItem == TypeItems::hoverboard) {
                SetChildSprite(child, "Icon", icon);
                SetChildText(child, "Number", BoardsLeftText());
            }
            return;
        }
        // Slots of other kinds keep their numbers, including those still closing, so a new slot
        // does not land on top of one.
        used.push_back(slot->numberSlot);
    }
    std::sort(used.begin(), used.end());
    // Buttons count as shown as soon as their container has a child, whether or not that child is
    // active.
    const bool buy = containButtonBuy && containButtonBuy->transform()->childCount() > 0;
    const int n = FreeSlotNumber(used, buy);

    GameObject* templ = (n % 2 == 0 ? panelShowEatItemsLeft : panelShowEatItemsRight).get();
    if (!templ) return;
    GameObject* copy = Instantiate(templ, items, false);
    copy->transform()->localRotation = Quaternion::identity();
    // Even numbers go to the left column, odd ones to the right, and n / 2 is the row: slot 5 sits
    // on the right at y = 2 * 90 = 180. The 90 has to match rowHeight in MoveSlotToRow, which
    // settles the slot to its own row height.
    copy->transform()->localPosition = {n % 2 == 0 ? -490.0f : 250.0f, static_cast<float>(n / 2) * 90.0f, 0};
    copy->SetActive(true);
    // The template may already carry the component; a second one would move the same slot twice.
    if (!copy->GetComponent<MoveSlotToRow>()) copy->AddComponent<MoveSlotToRow>();
    auto* slot = copy->AddComponent<PanelShowUseItem>();
    slot->numberSlot = n;
    slot->codeItemNow = codeItem;
    // PanelShowUseItem::Start draws the duration from this range, so it must be filled in before
    // Start runs.
    slot->timeUseItem = GetTimeItemUse(codeItem);
    SetChildSprite(copy, "Icon", icon);
    if (Transform* bar = copy->transform()->Find("RunTime"))
        if (auto* image = bar->gameObject()->GetComponent<Image>()) image->fillAmount = 1;
    SetChildText(copy, "Number", codeItem == TypeItems::hoverboard ? BoardsLeftText() : "");
    if (auto* a = copy->GetComponent<Animator>()) a->SetTrigger("TriOpen");
}

// The hoverboard values are the starting point, so the hoverboard and any kind without a case of
// its own use them.
Vector2 Modules::GetTimeItemUse(TypeItems codeItem) {
    Vector2 base = timeUseSkis;
    int level = levelUpgradeSkis;
    float perLevel = timeAddPerLevel;
    switch (codeItem) {
        case TypeItems::sneaker:
            base = timeUsePower, level = levelUpgradePower;
            break;
        case TypeItems::magnet:
            base = timeUseMagnet, level = levelUpgradeMagnet;
            break;
        case TypeItems::jetpack:
            // The three flights, jetpack, hoverbike and jetball, gain only half the usual seconds
            // per level.
            base = timeUseRocket, level = levelUpgradeRocket, perLevel = timeAddPerLevel / 2;
            break;
        case TypeItems::xpoint:
            base = timeUseXPoint, level = levelUpgradeXPoint;
            break;
        case TypeItems::hoverbike:
            base = timeUseCable, level = levelUpgradeCable, perLevel = timeAddPerLevel / 2;
            break;
        case TypeItems::jetball:
            base = timeUseJetBall, level = levelUpgradeJetBall, perLevel = timeAddPerLevel / 2;
            break;
        case TypeItems::doubleCoin:
            base = timeUseDouble, level = levelUpgradeDouble;
            break;
        default:
            break;
    }
    // Both ends move by the same amount, so the spread stays: level 3 at 2 seconds per level turns
    // 10 to 12 into 16 to 18.
    const float add = static_cast<float>(level) * perLevel;
    return {base.x + add, base.y + add};
}

int Modules::SecondsToTimePerFrame(int seconds) {
    return static_cast<int>(Time::StepsFor(seconds));
}

// The placement is looked up before anything is created, so a body without one leaves no stray
// copy behind. A bone name that is not found falls back to the hero's root object.
GameObject* Modules::SetModelUseItem(Transform* tran, const std::string& codeBody, GameObject* itemAdd,
                                     const std::string& nameItem) {
    if (!tran || !itemAdd) return nullptr;
    const auto* placements = itemAdd->GetComponent<ItemAddHero>();
    const SetupItemBody* place = placements ? placements->Find(codeBody) : nullptr;
    if (!place) return nullptr;
    GameObject* bone = FindNamed(tran, place->nameBoneAdd);
    if (!bone) bone = tran->gameObject();
    // Models hang from the bone's first child; a bone without children takes the model itself.
    Transform* parent =
        bone->transform()->childCount() > 0 ? bone->transform()->GetChild(0) : bone->transform();
    GameObject* copy = Instantiate(itemAdd, parent, false);
    // The name is the only handle on the model: RemoveModelUseItem, GetModelUseItem and
    // HideModelUseItem search for it, so callers must pass them the same one.
    copy->SetName(nameItem);
    Transform* t = copy->transform();
    // The placement is relative to the parent chosen above, so all three values are written as
    // local ones.
    t->localPosition = place->localPoint;
    t->localRotation = Quaternion::Euler(place->localAngle);
    t->localScale = place->localScale;
    copy->SetActive(true);
    return copy;
}

void Modules::RemoveModelUseItem(Transform* tran, std::string_view nameItem) {
    if (GameObject* model = FindNamed(tran, nameItem)) {
        // Renamed at once, so a model attached again in the same frame is not the one found.
        model->SetName(std::string(nameItem) + "(Removed)");
        Destroy(model);
    }
}

GameObject* Modules::GetModelUseItem(Transform* tran, std::string_view nameItem) {
    return FindNamed(tran, nameItem);
}

// The model stays attached and keeps its name, unlike after RemoveModelUseItem; the caller gets it
// back, or null if there is none.
GameObject* Modules::HideModelUseItem(Transform* tran, std::string_view nameItem) {
    GameObject* model = FindNamed(tran, nameItem);
    if (model) model->SetActive(false);
    return model;
}

void Modules::SetAllowHoverbike(bool value) {
    // The lock icons are only touched when the value changes, so repeated calls cost nothing.
    if (value == allowUseHoverbike) return;
    allowUseHoverbike = value;
    GameObject* buttons = containButtonBuy.get();
    if (!buttons) return;
    Transform* t = buttons->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* button = t->GetChild(i)->gameObject();
        const auto* code = button->GetComponent<ItemBuyCode>();
        // Only the headStart button has its lock switched here; other buttons are passed over.
        if (!code || code->ItemCode() != "headStart") continue;
        if (Transform* lock = button->transform()->Find("IconLock")) {
            lock->gameObject()->SetActive(!value);
            // Direct children are switched along with the lock, so one that was turned off by
            // itself comes back too.
            for (int c = 0; c < lock->childCount(); ++c) lock->GetChild(c)->gameObject()->SetActive(!value);
        }
    }
}
