// The main page's shared step helpers (see MainPageSteps.h).
#include "run/page/MainPageSteps.h"

#include <cmath>

#include "run/hero/HeroController.h"
#include "state/Modules.h"

using namespace engine;

namespace MainPageSteps {

// Stateless lookups and small steps for the page, where a missing object or hero is skipped or
// comes back as null.
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool HasBoxContent(const GameObject* box) {
    // Box must not be null here; UseHoverboard tests that before it asks.
    for (const auto& c : box->components())
        if (c->HasOperation("StartShowMessage")) return true;
    return false;
}

HeroController* Hero() {
    GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const Vector3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Returning the target itself prevents overshoot: with 0.1 to go and a step of 0.125, the move
    // ends at to.
    if (length <= maxStep || length == 0) return to;
    return from + d * (maxStep / length);
}

}  // namespace MainPageSteps
