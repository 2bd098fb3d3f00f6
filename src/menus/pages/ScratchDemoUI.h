// ScratchDemoUI: the scratch card's link to its scratch-off surface: it re-arms the surface for
// each card and pays the card once more than 80 per cent of the cover is rubbed away.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class ScratchSurface;

class ScratchDemoUI : public engine::Behaviour<ScratchDemoUI> {
  public:
    engine::Ref<engine::GameObject> cardManager;   // not used
    std::vector<engine::SpritePtr> brushTextures;  // not used
    engine::Ref<engine::Label> progressText;       // not used
    engine::Ref<ScratchSurface> eraseProgress;

    static void BindOperations(engine::Operations<ScratchDemoUI>& ops) {
        ops.Bind("Restart", &ScratchDemoUI::Restart);
    }

    void Awake() override;
    void Restart();
    // The surface's progress, 0 to 1.
    void OnEraseProgress(float progress);
    // Whether an erased share pays: more than 80 per cent once rounded to whole per cents.
    static bool Pays(float progress);
};
