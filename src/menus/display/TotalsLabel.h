// TotalsLabel: a counter label of the menu (coins, keys or hoverboards owned) that follows the
// total whenever it changes, wherever the change came from (a purchase, a reward, a run).
#pragma once

#include "engine/core/Component.h"

class TotalsLabel : public engine::Behaviour<TotalsLabel> {
  public:
    enum class Total { Coins, Keys, Hoverboards };
    Total total = Total::Coins;

    void OnEnable() override;
    void Update() override;

  private:
    void Show(bool always);
    long long shown_ = -1;
};
