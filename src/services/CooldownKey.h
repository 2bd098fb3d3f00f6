// CooldownKey: the main page's free-key box: one key every 15 s.
#pragma once

#include "services/CooldownBox.h"

class CooldownKey : public CooldownBox<CooldownKey> {
  public:
    static const Item& kItem();
};
