// The end of a carousel turn (see UpdateHeroGroup.h).
#include "menus/pages/UpdateHeroGroup.h"

#include "menus/pages/PageConstructHero.h"

void UpdateHeroGroup::UpdateHeros() {
    if (PageConstructHero* page = pageHero.get()) page->SetHeroAfterFinishRotate();
}
