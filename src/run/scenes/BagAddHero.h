// BagAddHero: gives a parcel bag one of its looks at random.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

class BagAddHero : public engine::Behaviour<BagAddHero> {
  public:
    std::vector<engine::MaterialPtr> listMater;

    // The look chosen (none when the list is empty).
    engine::MaterialPtr RandomMaterial();
};
