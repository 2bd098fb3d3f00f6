// What an in-run buy button tells of itself: the code of the item it sells ("headStart",
// "scoreBooster"). The buy buttons implement it; the hoverbike allowance reads it.
#pragma once

#include <string>

class ItemBuyCode {
  public:
    virtual ~ItemBuyCode() = default;
    virtual const std::string& ItemCode() const = 0;
};
