// The resume countdown box (see MessageTimeCount.h).
#include "run/page/MessageTimeCount.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "texts/MessageTexts.h"
#include "state/ScreenDump.h"
#include "texts/AllLanguages.h"

using namespace engine;

// Runs one countdown number at a time inside the box and reports its value to the screen dump. The
// number is a copy of effectTimeShow, so the opener must set that before StartCount.
void MessageTimeCount::BindOperations(Operations<MessageTimeCount>& ops) {
    ops.Bind("StartCount", &MessageTimeCount::StartCount);
}

void MessageTimeCount::Awake() {
    // The callback holds a reference, not a bare this, and answers with no number once the box is
    // gone.
    Ref<MessageTimeCount> self = this;
    ScreenDump::SetCountdownSource([self]() -> std::optional<int> {
        const MessageTimeCount* box = self.get();
        return box ? box->NumberShown() : std::nullopt;
    });
}

void MessageTimeCount::StartCount() {
    MessageTexts::Set(textStartIn, AllLanguages::playStartIn(), MessageTexts::FontA());
    // One number per count: a count started again drops the number of the one before, which
    // would otherwise count on beside it.
    if (UpdateCountTime* old = counting.get()) Destroy(old->gameObject());
    counting = nullptr;
    const GameObject* effect = effectTimeShow.get();
    // Without a template the old number is already gone, so no count runs.
    if (!effect) return;
    GameObject* copy = Instantiate(effect, transform(), false);
    if (auto* rect = copy->GetComponent<RectTransform>())
        rect->anchoredPosition = {pointShow.x, pointShow.y};
    else
        copy->transform()->localPosition = pointShow;
    if (auto* label = copy->GetComponent<Label>())
        if (FontPtr font = MessageTexts::FontA()) label->font = font;
    UpdateCountTime* number = copy->GetComponent<UpdateCountTime>();
    if (number) {
        number->parentMe = gameObject();
        number->timeBegin = numberBegin;
        counting = number;
    }
    // Shown only after its box and its starting number are set.
    copy->SetActive(true);
}

std::optional<int> MessageTimeCount::NumberShown() const {
    const UpdateCountTime* number = counting.get();
    // A count that has reached 0 is reported as no number.
    if (!number || !gameObject()->activeInHierarchy() || number->timeBegin <= 0) return std::nullopt;
    return number->timeBegin;
}
