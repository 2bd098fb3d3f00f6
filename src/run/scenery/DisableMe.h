// DisableMe: lets an animation event switch off the object it plays on; the reward effect's
// variant then opens the scratch-card page when a card won on the menu is waiting.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// What the main page tells of itself here: its menu interface (hidden during a run).
class MainPageMenu {
  public:
    virtual ~MainPageMenu() = default;
    virtual engine::GameObject* MenuInterface() const = 0;
};

class DisableMe : public engine::Behaviour<DisableMe> {
  public:
    static void BindOperations(engine::Operations<DisableMe>& ops);
    void DisableObjects();
    void DisableShowCardPage();
};
