// ParcelModels: the parcel delivery's scene: the round cool-down icon with its bag and lock and
// the distance label on the run's display (with the delivery controller), the goal on the track,
// the couriers (one for each hero, carrying a bag), and the hero's own two bags.
#pragma once

#include "engine/core/GameObject.h"

class HeroController;
class PageMainGame;

namespace ParcelModels {

// Builds the display under `play` and the templates, and sets the page's bagController.
void Build(PageMainGame* page, engine::Transform* play);
// The bag in the hero's hand and the one on its back, both hidden until a hand-over.
void DressHero(engine::GameObject* heroRoot, HeroController* hero);

}  // namespace ParcelModels
