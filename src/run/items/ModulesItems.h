// The state holder's power-up steps, defined with the run's items (ModulesItems.cpp): HUD slots,
// durations by upgrade level, gear models on the hero's bones and the hoverbike allowance.
#pragma once

#include <string>
#include <string_view>

#include "run/items/TypeItems.h"
#include "state/Modules.h"

namespace Modules {

// Starts, or restarts with a new duration, the HUD slot of a timed power-up.
void SetPanelShowItem(TypeItems codeItem, const engine::SpritePtr& icon);
// Shortest and longest seconds of a power-up at its upgrade level.
engine::Vector2 GetTimeItemUse(TypeItems codeItem);
// Fixed physics steps in `seconds`: the smallest whole number not below seconds / step.
int SecondsToTimePerFrame(int seconds);
// Attaches a copy of `itemAdd` to the hero's bone its placement for `codeBody` names; none
// when the template has no placement for that body.
engine::GameObject* SetModelUseItem(engine::Transform* tran, const std::string& codeBody,
                                    engine::GameObject* itemAdd, const std::string& nameItem);
void RemoveModelUseItem(engine::Transform* tran, std::string_view nameItem);
engine::GameObject* GetModelUseItem(engine::Transform* tran, std::string_view nameItem);
engine::GameObject* HideModelUseItem(engine::Transform* tran, std::string_view nameItem);
// Whether a hoverbike may be used right now (tunnels and low ceilings forbid it).
void SetAllowHoverbike(bool value);

}  // namespace Modules
