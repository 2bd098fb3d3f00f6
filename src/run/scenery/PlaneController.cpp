// PlaneController: the periodic draw of a plane.
#include "run/scenery/PlaneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "state/Modules.h"

using namespace engine;

// CallPlane draws a plane that is switched off, activates it and starts its flight, then books the
// next draw. CallPlaneStart begins that chain and RemoveCallPlane stops it; RemoveAllPlane touches
// the planes alone, so a booked draw stays due.
void PlaneController::BindOperations(Operations<PlaneController>& ops) {
    ops.Bind("CallPlane", &PlaneController::CallPlane);
    ops.Bind("RemoveAllPlane", &PlaneController::RemoveAllPlane);
    ops.Bind("CallPlaneStart", &PlaneController::CallPlaneStart);
    ops.Bind("RemoveCallPlane", &PlaneController::RemoveCallPlane);
}

void PlaneController::CallPlane() {
    const bool shown = Modules::containMainGame && Modules::containMainGame->activeSelf();
    // The draw gives 0 to 99, so a percentShow of 100 passes each time and 0 never does.
    if (shown && !Modules::useTemple && Random::Range(0, 100) < percentShow) {
        std::vector<PlaneFly*> idle;
        // A plane in flight is still active, so it can't be picked again midway.
        for (auto& plane : listPlane)
            if (plane && !plane->gameObject()->activeSelf()) idle.push_back(plane.get());
        if (!idle.empty()) {
            PlaneFly* chosen = idle[static_cast<size_t>(Random::Range(0, static_cast<int>(idle.size())))];
            chosen->gameObject()->SetActive(true);
            chosen->CallStart();
        }
    }
    // One chain of calls, however this one was reached.
    CancelInvoke("CallPlane");
    // Booked even when no plane was sent, or the chain would end at the first skipped draw.
    Invoke("CallPlane", timeCheck);
}

void PlaneController::RemoveAllPlane() {
    for (auto& plane : listPlane)
        if (plane) plane->gameObject()->SetActive(false);
}

void PlaneController::CallPlaneStart() {
    CancelInvoke("CallPlane");
    Invoke("CallPlane", timeCheck);
}

void PlaneController::RemoveCallPlane() {
    CancelInvoke("CallPlane");
}
