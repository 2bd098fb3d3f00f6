// RunHud: the run's display on the main page (score, coins, multiplier, pause button, leader and
// competitor markers, guide, mission, challenge and reward panels, power-up slot templates, praise
// texts) and the roots of the page's message boxes, which the boxes' own builders fill.
#pragma once

#include "engine/core/GameObject.h"

class PageMainGame;

namespace RunHud {

// Builds the run's display under `play` (the page's run group) and sets the page's fields.
// `camera` is the page's object, which the buttons call.
void Build(PageMainGame* page, engine::GameObject* camera, engine::GameObject* play);

// A canvas above the display holding one hidden, full-screen root per message box of the page,
// each with the box animator ("TriOpen", "TriClose"); sets the page's box fields.
void BuildBoxRoots(PageMainGame* page);

// The praise and event text templates, one per language, with their show-and-remove component;
// sets the page's text effect lists. The templates hang under `holder`.
void BuildTextEffects(PageMainGame* page, engine::Transform* holder);

}  // namespace RunHud
