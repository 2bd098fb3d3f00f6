// A dropped trap's fall, landing and catch (see TrapController.h).
#include "run/scenes/TrapController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "run/items/ItemInformation.h"
#include "run/scenes/ModulesTraps.h"
#include "state/Modules.h"

using namespace engine;

// Carries a dropped trap through its fall, its landing and its catch. SetTrapDrop places it small
// and sets mesDrop, which makes Update look for ground and move it each frame; landing or falling
// too far clears the flag again. SetTrapPlay is the separate catch, where exploNow chooses between
// closing on a bone and exploding.
void TrapController::SetTrapDrop(Vector3 pointStart, GameObject* container) {
    Transform* t = transform();
    if (container) t->SetParent(container->transform(), true);
    if (Animator* a = aniFloat.get()) a->SetTrigger("TriIdle");
    if (GameObject* fx = effectFloat.get()) fx->SetActive(false);
    t->localScale = Vector3::one() * 0.1f;
    t->SetPosition(pointStart);
    t->localRotation = Quaternion::identity();
    mesDrop = true;
}

void TrapController::Update() {
    if (!mesDrop) return;
    const float dt = Time::deltaTime();
    const float d = speedDrop * dt, g = speedGrow * dt;
    RaycastHit hit;
    const Vector3 p = transform()->position();
    // The ray is as long as this frame's fall, so the trap cannot step through a surface: at speed
    // 5 and 0.02 s it reaches 0.1 units. Triggers are ignored, so coins and markers do not stop
    // it. With a zero delta time no ray is cast.
    if (d > 0 && Physics::Raycast(p, Vector3::down(), hit, d, LayerMask::kEverything,
                                  QueryTriggerInteraction::Ignore)) {
        if (hit.tag == "WaterSurface") {
            if (Animator* a = aniFloat.get()) a->SetTrigger("TriPlay");
            if (GameObject* fx = effectFloat.get()) {
                fx->SetActive(true);
                if (auto* ps = fx->GetComponent<ParticleSystem>()) ps->Play(true);
            }
        }
        // It rides with the piece it landed on from now on.
        Transform* piece = hit.transform ? hit.transform->parent() : nullptr;
        transform()->SetParent(piece, true);
        // A trap that lands before it has finished growing still gets full size.
        transform()->localScale = Vector3::one();
        transform()->SetPosition(hit.point + Vector3{0, -0.3f, 0});
        if (auto* item = GetComponent<ItemInformation>()) item->CallStart();
        mesDrop = false;
        return;
    }
    HandleDrop(d, g);
}

void TrapController::HandleDrop(float drop, float grow) {
    Transform* t = transform();
    // From the starting 0.1, at 1 a second, full size is reached after 0.9 s; the cap holds it at
    // 1 from then on.
    t->localScale = Vector3::one() * std::min(t->localScale.x + grow, 1.0f);
    Vector3 p = t->position();
    p.y -= drop;
    t->SetPosition(p);
    // This height is relative to the parent: under an unscaled, unrotated container at y 10, the
    // trap is switched off once it passes world height -40.
    if (t->localPosition.y < -50) {
        mesDrop = false;
        gameObject()->SetActive(false);
    }
}

void TrapController::SetTrapPlay(GameObject* boneTrap) {
    if (!exploNow) {
        Transform* t = transform();
        if (boneTrap) t->SetParent(boneTrap->transform(), false);
        t->localScale = Vector3::one() * 0.1f;
        // Set after the reparenting, so the trap sits at the bone's own origin and moves with it.
        t->localPosition = {};
        if (Modules::audioTrapClose) Modules::PlayAudioClipFree(Modules::audioTrapClose);
        if (Animator* a = myAni.get()) a->SetTrigger("TriPlay");
        return;
    }
    Modules::ExploTrapBoom(Random::Range(10, 30));
    if (GameObject* fx = effectDestroy.get()) {
        // The effect is an object of its own, since the trap is switched off right below; it is
        // destroyed after 2 s.
        GameObject* copy = Instantiate(fx, transform()->position(), Quaternion::identity());
        copy->SetActive(true);
        World::Get().Destroy(copy, 2.0f);
    }
    gameObject()->SetActive(false);
}
