// The curved-world controller: while it is active and enabled, the renderer bends the scene away
// from the camera, so the track seems to roll over a horizon. The game animates its four values;
// switching its object off (the player's "curved world" setting) straightens the world again.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CurvedWorld : public Behaviour<CurvedWorld> {
  public:
    // With d = max(0, depth in front of the camera - bias), a point is moved, in the camera's
    // space, by xBend * d^2 * kScale to the right and by yBend * d^2 * kScale down. Positive
    // yBend drops the far track below the horizon; negative xBend turns it to the left.
    float xBend = 0.0f;
    float yBend = 0.0f;
    float xBias = 0.0f;
    float yBias = 0.0f;
    static constexpr float kScale = 0.001f;

    CurvedWorld();
    CurvedWorld(const CurvedWorld& o);
    ~CurvedWorld() override;

    // The controller the renderer uses: the first-created one that is active and enabled, or null.
    static const CurvedWorld* Current();

    struct Offset {
        float right, down;
    };
    // The bend of a point at `depth` in front of the camera, as the vertex shader applies it.
    Offset OffsetAt(float depth) const;
};

}  // namespace engine
