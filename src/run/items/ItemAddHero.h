// ItemAddHero: on a power-up or gear model template, where the model sits on each hero body:
// the bone to hang it from and its local placement there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

struct SetupItemBody {
    std::string codeBody;     // matches HeroController::codeBody
    std::string nameBoneAdd;  // the bone object the model hangs from (under its first child)
    engine::Vector3 localPoint;
    engine::Vector3 localAngle;  // Euler degrees
    engine::Vector3 localScale{1, 1, 1};

    SetupItemBody() = default;
    SetupItemBody(std::string body, std::string bone, engine::Vector3 point, engine::Vector3 angle,
                  engine::Vector3 scale)
        : codeBody(std::move(body)),
          nameBoneAdd(std::move(bone)),
          localPoint(point),
          localAngle(angle),
          localScale(scale) {}
};

class ItemAddHero : public engine::Behaviour<ItemAddHero> {
  public:
    std::vector<SetupItemBody> setupItem;

    // The first placement for the body, or none.
    const SetupItemBody* Find(const std::string& codeBody) const;
};
