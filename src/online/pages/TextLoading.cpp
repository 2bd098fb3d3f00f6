// The animated loading label (see TextLoading.h).
#include "online/pages/TextLoading.h"

#include "services/ServicesText.h"
#include "texts/AllLanguages.h"

// Shows the picked loading text, then rewrites it on a repeating timer with a changing number of
// dots.
void TextLoading::CallStart() {
    originText = ServicesText::Pick(AllLanguages::topLoading());
    // Without this a second call would leave two timers running.
    CancelInvoke("UpdateText");
    numDots = 0;
    if (engine::Label* l = textLoading.get()) l->text = originText;
    Invoke("UpdateText", 0.25f);
}

void TextLoading::UpdateText() {
    // Runs 0, 1, 2, 3, then 0 again.
    numDots = numDots >= 3 ? 0 : numDots + 1;
    if (engine::Label* l = textLoading.get())
        l->text = originText + std::string(static_cast<size_t>(numDots), '.');
    Invoke("UpdateText", 1);
}
