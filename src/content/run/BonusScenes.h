// The special scenes' content: the backdrop that covers the view while the run switches to the
// bonus road or the temple and back, and the temple chest with its prizes, its burst and its
// sound. The pieces, the ramp, the balloon and the chest's own model are in the piece data.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace BonusScenes {

// The backdrop over the run page `play`, hidden, with its animator and fade.
engine::GameObject* BuildBackdrop(engine::Transform* play);

// Fits every temple chest under the piece template `root` with its opening.
void DressChests(engine::GameObject* root);

}  // namespace BonusScenes
