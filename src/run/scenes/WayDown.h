// WayDown: the way back from the bonus road and the temple to the normal run, the part both
// share. Its start stops the run under the backdrop; its end, once the backdrop covers the view,
// drops the hero from above the middle lane onto a new normal scene and lets the track run again.
#pragma once

#include "engine/core/Component.h"

class HeroController;
class TerrainController;
class EnemyController;

namespace WayDown {

// The way down starts: the run halts in its bonus state, the camera holds with `stopCam`, the
// hero plays the clip `typeAni` asks for (1 the backward crash, 0 the fall, else the idle pose)
// and the backdrop is shown. False, and nothing changes, while a way down already runs.
bool Begin(HeroController& hero, int typeAni, bool stopCam);

// The scene's operation `over` (which brings the backdrop in) after timeDelay seconds, at once
// with 0.
void After(engine::Component& scene, float timeDelay, const char* over);

// The scene's wait for the covering backdrop: true once it covers the view; until then the
// scene's operation `check` asks again in 0.1 s. False, with nothing more asked, once the run
// has left its bonus state (a reset, the menu).
bool Covered(engine::Component& scene, const char* check);

// Under the covering backdrop: the normal run is rebuilt and the hero drops into it. `temple`
// also centres the camera. The scene's own flag (useBonus or useTemple) is the caller's.
void Rebuild(HeroController& hero, bool temple);

// The run's track and chaser, on the main page's camera; null outside the run's scene.
TerrainController* Track();
EnemyController* Chaser();

}  // namespace WayDown
