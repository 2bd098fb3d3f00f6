// The fake shadow under a hero (see ShadowFixed.h).
#include "run/hero/ShadowFixed.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "state/Modules.h"

using namespace engine;

// Creates the shadow on the first ground hit and from then on moves, hides or shows that one
// instance. Update does this each frame, and RemoveShadow destroys the instance and clears the
// reference, so a later Update can build a new one.
void ShadowFixed::RemoveShadow() {
    if (GameObject* s = shadowShow_.get()) Destroy(s);
    shadowShow_ = {};
}

void ShadowFixed::OnDestroy() {
    RemoveShadow();
}

void ShadowFixed::SetActiveShadow(bool value) {
    if (GameObject* s = shadowShow_.get()) s->SetActive(value);
}

void ShadowFixed::Update() {
    GameObject* main = Modules::containMainGame.get();
    GameObject* best = Modules::containHighScore.get();
    const bool bestShown = best && best->activeInHierarchy();
    // With neither page shown, the shadow stays as it was last left.
    if (!(main && main->activeInHierarchy()) && !bestShown) return;
    if (Modules::statusGame == StatusGame::bonusEffect && !Modules::useTemple) {
        SetActiveShadow(false);
        return;
    }
    GameObject* from = pointRaycast ? pointRaycast.get() : gameObject();
    // No ground within reach hides the shadow but keeps the instance for the next hit.
    if (!Physics::Raycast(from->transform()->position(), {0, -1, 0}, hit_, 50, colliderAllow)) {
        SetActiveShadow(false);
        return;
    }
    GameObject* s = shadowShow_.get();
    if (!s) {
        GameObject* shadowTemplate = fakeShadow.get();
        if (!shadowTemplate) return;
        GameObject* parent = bestShown ? best : main;
        s = Instantiate(shadowTemplate, hit_.point, Quaternion::identity(),
                        parent ? parent->transform() : nullptr);
        s->SetActive(true);
        shadowShow_ = s;
    } else if (!s->activeSelf()) {
        s->SetActive(true);
    }
    // Only the ground's x angle is taken, so the shadow follows slopes along the track; the 0.2
    // lift keeps it clear of the surface.
    const float tilt = hit_.transform ? hit_.transform->localEulerAngles().x : 0.0f;
    s->transform()->SetPositionAndRotation(hit_.point + Vector3{0, 0.2f, 0}, Quaternion::Euler(tilt, 0, 0));
}
