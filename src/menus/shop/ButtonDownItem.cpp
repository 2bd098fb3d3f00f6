// An expandable list row (see ButtonDownItem.h).
#include "menus/shop/ButtonDownItem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "state/Modules.h"

using namespace engine;

// Animates a list row between its closed and open heights. A tap only records a direction and sets
// mesRun; Update then moves the height frame by frame until it meets a limit, where statusOpen is
// settled. While mesRun is set, further taps on the row are ignored. Opening also asks the other
// open rows to close and stills the scroll view until the row is fully open.
void ButtonDownItem::BindOperations(Operations<ButtonDownItem>& ops) {
    ops.Bind("ButtonClick", &ButtonDownItem::ButtonClick);
    ops.Bind("ButtonDown", &ButtonDownItem::ButtonDown);
    ops.Bind("ButtonUp", &ButtonDownItem::ButtonUp);
    ops.Bind("CloseItemOther", &ButtonDownItem::CloseItemOther);
    ops.Bind("TurnOffEffectScroll", &ButtonDownItem::TurnOffEffectScroll);
    ops.Bind("TurnOnEffectScroll", &ButtonDownItem::TurnOnEffectScroll);
}

void ButtonDownItem::Awake() {
    if (ScrollRect* scroll = myScrollrect.get()) {
        originElas = scroll->elasticity;
        originDeceler = scroll->decelerationRate;
    }
    // Two levels up is the list row itself, the same nesting CloseItemOther walks down: row,
    // AllElements, ButDown.
    Transform* parent = transform()->parent();
    Transform* row = parent ? parent->parent() : nullptr;
    if (row) layoutEdit = row->gameObject()->GetComponent<LayoutElement>();
}

void ButtonDownItem::ButtonClick() {
    if (statusOpen)
        ButtonUp();
    else
        ButtonDown();
}

void ButtonDownItem::ButtonUp() {
    if (mesRun) return;
    mesRun = true;
    typeRun = -1;
}

void ButtonDownItem::ButtonDown() {
    if (mesRun) return;
    mesRun = true;
    typeRun = 1;
    TurnOffEffectScroll();
    // The pointer's height from the bottom in reference units.
    const float height = static_cast<float>(Screen::height());
    // With a screen 1600 high, KTCScenes.y of 800 and a pointer y of 1200, this gives 400 * 800 /
    // 1600 = 200. The height test avoids dividing by zero.
    const float fromBottom =
        height > 0 ? (height - Input::mousePosition().y) * Modules::KTCScenes.y / height : 0;
    pullUp = fromBottom < pointWorld;
    CloseItemOther();
}

void ButtonDownItem::CloseItemOther() {
    GameObject* list = listItems.get();
    if (!list) return;
    for (Transform* child : list->transform()->children()) {
        Transform* all = child->Find("AllElements");
        Transform* button = all ? all->Find("ButDown") : nullptr;
        auto* other = button ? button->gameObject()->GetComponent<ButtonDownItem>() : nullptr;
        // Rows already moving are left to finish, and this row is skipped so it does not close
        // itself.
        if (other && other != this && other->statusOpen && !other->mesRun) other->ButtonUp();
    }
}

void ButtonDownItem::TurnOffEffectScroll() {
    if (ScrollRect* scroll = myScrollrect.get()) {
        scroll->elasticity = 0;
        scroll->decelerationRate = 0;
    }
}

void ButtonDownItem::TurnOnEffectScroll() {
    if (ScrollRect* scroll = myScrollrect.get()) {
        scroll->elasticity = originElas;
        scroll->decelerationRate = originDeceler;
    }
}

void ButtonDownItem::Update() {
    if (!mesRun) return;
    LayoutElement* row = layoutEdit.get();
    if (!row) {
        mesRun = false;
        return;
    }
    // typeRun gives the sign. At 250 units a second, growing from 80 to 160 takes about 0.32 s at
    // any frame rate.
    const float step = speedRun * static_cast<float>(typeRun) * Time::deltaTime();
    row->preferredHeight += step;
    if (!statusOpen && pullUp)
        if (GameObject* parent = objParent.get())
            if (auto* rt = parent->GetComponent<RectTransform>()) rt->anchoredPosition.y += step;
    if (row->preferredHeight >= maxHeightItem || row->preferredHeight <= minHeightItem) {
        if (typeRun > 0) {
            // The last step can overshoot, so the height is set to the exact limit.
            row->preferredHeight = maxHeightItem;
            statusOpen = true;
            TurnOnEffectScroll();
        } else {
            row->preferredHeight = minHeightItem;
            statusOpen = false;
        }
        pullUp = false;
        mesRun = false;
    }
}
