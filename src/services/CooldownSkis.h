// CooldownSkis: the main page's free-hoverboard box: one or two boards every 15 s.
#pragma once

#include "services/CooldownBox.h"

class CooldownSkis : public CooldownBox<CooldownSkis> {
  public:
    static const Item& kItem();
};
