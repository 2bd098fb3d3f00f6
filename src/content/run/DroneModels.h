// DroneModels: the run's camera drones and the traps they drop (land traps and floating mines),
// their animators, sounds and effects, the drone scheduler on the main camera, and the hero's
// grip and ankle points where a drone holds the hero and a trap closes on it.
#pragma once

#include "engine/core/GameObject.h"

class HeroController;
class PageMainGame;

namespace DroneModels {

// Builds the pools into the page's drone and trap containers (RunScenery makes those first) and
// places the scheduler on `camera`.
void Build(PageMainGame* page, engine::GameObject* camera);
// The points on a hero model that drones and traps use.
void DressHero(engine::GameObject* heroRoot, HeroController* hero);

}  // namespace DroneModels
