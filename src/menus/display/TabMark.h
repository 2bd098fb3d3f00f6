// TabMark: on a page's tab button. The tab whose panel shows stands out at full size and colour;
// the others step back, smaller and dimmed, so the player sees which tab is open.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TabMark : public engine::Behaviour<TabMark> {
  public:
    engine::Ref<engine::GameObject> panel;

    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Color plain_{1, 1, 1, 1};
};
