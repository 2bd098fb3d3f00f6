// PageUnlockHoverboard: the free-hoverboard page: the board just unlocked (now the board in use)
// pops out with a glow under its name and "Unlocked!" (in the current language). The free boards that come
// with the unlock are granted by the unlock after a run (CallStartUnlock); showing the page again from the
// menu pays nothing. A tap, once the board has shown for a second, hands on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class PageUnlockHoverboard : public engine::Behaviour<PageUnlockHoverboard> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    ObjectRef hoverboardPrefab, containItemBonus, effectExplosion, effectAura;
    engine::Ref<engine::Label> textStatus, textTitleItem;
    float timeCreateItem = 0.5f;  // not used
    int hoverbardReward = 1;

    static void BindOperations(engine::Operations<PageUnlockHoverboard>& ops);

    void Update() override;
    void CallStart();
    // The unlock after a run: the free boards, then the page.
    void CallStartUnlock();
    void CallStartReward();
    void TapScene();
    void AllowClickTap();
    void CreateItemReward();

    bool openDone() const { return openDone_; }
    bool allowTap() const { return allowTap_; }

  private:
    bool openDone_ = false;
    bool allowTap_ = true;
    ObjectRef effectAuraUse_, itemBonus_;
};
