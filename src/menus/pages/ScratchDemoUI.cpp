// The scratch card's surface link (see ScratchDemoUI.h).
#include "menus/pages/ScratchDemoUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "menus/pages/PageScratchCard.h"
#include "menus/pages/ScratchSurface.h"

using namespace engine;

// Listens to the surface's progress and calls the page's HandleBonus once enough is rubbed away;
// the listener holds a Ref and checks it on each report.
void ScratchDemoUI::Awake() {
    if (ScratchSurface* surface = eraseProgress.get()) {
        Ref<ScratchDemoUI> self = this;
        surface->onProgress.AddListener([self](float p) {
            if (ScratchDemoUI* me = self.get()) me->OnEraseProgress(p);
        });
    }
}

void ScratchDemoUI::Restart() {
    if (ScratchSurface* surface = eraseProgress.get()) surface->Rearm();
}

// A share of 0.804 rounds to 80 and does not pay; 0.806 rounds to 81 and does.
bool ScratchDemoUI::Pays(float progress) {
    return Mathf::RoundHalfEven(static_cast<double>(progress) * 100) > 80;
}

// Keeps no record of having paid, so each further stroke past the mark calls HandleBonus again.
void ScratchDemoUI::OnEraseProgress(float progress) {
    if (!Pays(progress)) return;
    if (auto* page = GetComponent<PageScratchCard>()) page->HandleBonus();
}
