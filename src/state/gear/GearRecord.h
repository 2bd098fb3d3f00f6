// What the state holder needs to know of a gear template to grant it as a free unlock: its
// code and, for heroes, its group. The gear catalogue components implement it.
#pragma once

#include <string>

class GearRecord {
  public:
    virtual ~GearRecord() = default;
    // The three-digit code of the hero or hoverboard ("001").
    virtual std::string GearCode() const = 0;
    // The hero group (1 or 2); gear without groups answers 0.
    virtual int GearGroup() const { return 0; }
};
