// What a UI element learns about a pointer when the event system hands it an event.
// Screen positions are pixels with the origin at the top left (as engine::Input gives them);
// canvas positions are in the receiving element's canvas units, origin bottom left, y up, the
// space RectTransform rectangles live in.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels now
    Vector2 delta;          // screen pixels since the previous event of this pointer
    Vector2 pressPosition;  // screen pixels where the pointer went down

    Vector2 canvasPosition;
    Vector2 canvasDelta;
    Vector2 canvasPressPosition;
    float canvasScale = 1.0f;  // screen pixels per canvas unit

    // The object that took the press, the one that takes the drag, and the raycast hit now.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerCurrentRaycast;

    bool dragging = false;
    bool eligibleForClick = false;
    // A drag handler may clear this in OnInitializePotentialDrag to get drags from the first move.
    bool useDragThreshold = true;
};

}  // namespace engine
