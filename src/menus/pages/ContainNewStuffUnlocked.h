// ContainNewStuffUnlocked: the free-hero page: the hero just unlocked (now the hero in use)
// runs in, and a tap or the back key hands on.
#pragma once

#include "engine/core/Component.h"
#include "menus/pages/HeroShow.h"

class ContainNewStuffUnlocked : public engine::Behaviour<ContainNewStuffUnlocked> {
  public:
    HeroShow::Stage stage;

    static void BindOperations(engine::Operations<ContainNewStuffUnlocked>& ops) {
        ops.Bind("CallStart", &ContainNewStuffUnlocked::CallStart);
        ops.Bind("TapToContinue", &ContainNewStuffUnlocked::TapToContinue);
    }

    void Update() override;
    void CallStart();
    void TapToContinue();
    engine::GameObject* myHero() const { return myHero_.get(); }

  private:
    engine::Ref<engine::GameObject> myHero_;
};
