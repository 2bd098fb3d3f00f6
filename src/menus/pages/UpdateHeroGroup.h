// UpdateHeroGroup: sits beside the gear page's carousel animator, whose turning states end with
// the event UpdateHeros; it tells the page that the turn is over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PageConstructHero;

class UpdateHeroGroup : public engine::Behaviour<UpdateHeroGroup> {
  public:
    engine::Ref<PageConstructHero> pageHero;

    static void BindOperations(engine::Operations<UpdateHeroGroup>& ops) {
        ops.Bind("UpdateHeros", &UpdateHeroGroup::UpdateHeros);
    }
    void UpdateHeros();
};
