// RunScenery: the main scene's world pieces around the run: the menu's police car with its
// blinking lights and roadblock, the sea path, the power-up models the hero wears, the run's
// particle effects, the distant city and temple backdrops, the sky fade, passing planes, the
// chaser template the heroes carry, and the coin looks.
#pragma once

#include "engine/core/GameObject.h"

class PageMainGame;

namespace RunScenery {

// Builds it all under `container` (the main scene's root) and `camera` (the page's object),
// setting the page's fields.
void Build(PageMainGame* page, engine::GameObject* container, engine::GameObject* camera);

}  // namespace RunScenery
