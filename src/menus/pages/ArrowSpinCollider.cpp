// The prize wheel's pointer (see ArrowSpinCollider.h).
#include "menus/pages/ArrowSpinCollider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/pages/PageSpinWheel.h"
#include "state/Modules.h"

using namespace engine;

// Polls the page for the slot under the pointer and reacts only when it changes. The slot's child
// 1 supplies the text and colour, child 2 the picture.
void ArrowSpinCollider::Update() {
    GameObject* pageObject = mainPage.get();
    PageSpinWheel* page = pageObject ? pageObject->GetComponent<PageSpinWheel>() : nullptr;
    GameObject* face = page ? page->contentWheel.get() : nullptr;
    if (!face) return;
    const int slot = page->SlotUnderPointer();
    if (slot == slot_ || slot < 0) return;
    // Stored before the AllowCollider check, so a slot reached while that refuses is not announced
    // later; the next different slot is.
    slot_ = slot;
    if (!page->AllowCollider()) return;
    if (audioPlay) Modules::PlayAudioClipFree(audioPlay);
    Transform* s = face->transform()->GetChild(slot);
    // Child 2 is read below, so a slot needs at least three children.
    if (!s || s->childCount() < 3) return;
    if (Label* result = textResult.get())
        if (auto* text = s->GetChild(1)->gameObject()->GetComponent<Label>()) {
            result->text = text->text;
            result->color = text->color;
        }
    if (Image* result = imgResult.get())
        if (auto* image = s->GetChild(2)->gameObject()->GetComponent<Image>()) result->sprite = image->sprite;
}
