// A pulled coin's flight to its magnet and its return to its piece afterwards.
#include "run/items/MoveToMagnet.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "run/items/ItemInformation.h"
#include "run/items/RunItems.h"
#include "state/Modules.h"

using namespace engine;

void MoveToMagnet::Awake() {
    if (Transform* p = transform()->parent()) oldParent = p->gameObject();
    // Free of its piece, so the world's scroll does not carry it away from the magnet.
    transform()->SetParent(nullptr, true);
    if (auto* c = GetComponent<Collider>()) c->SetEnabled(false);
}

void MoveToMagnet::Update() {
    if (done) return;
    if (!myMagnet || Modules::statusGame == StatusGame::over) return DestroyMe();
    const Vector3 target = myMagnet->transform()->position();
    const Vector3 p = transform()->position();
    if (Vector3::Distance(p, target) > radiusEnd) {
        transform()->LookAt(target);
        // Never past the target: a fixed step longer than the catch radius would swing around it.
        transform()->SetPosition(Vector3::MoveTowards(p, target, speedMove * Time::deltaTime()));
        if (Vector3::Distance(transform()->position(), target) > radiusEnd) return;
    }
    RunItems::PlayEffectEatCoins(transform()->position());
    RunItems::CollectCoin(true);
    DestroyMe();
}

void MoveToMagnet::DestroyMe() {
    if (done) return;
    done = true;
    transform()->SetParent(oldParent ? oldParent->transform() : nullptr, true);
    if (auto* c = GetComponent<Collider>()) c->SetEnabled(true);
    if (auto* info = GetComponent<ItemInformation>()) info->ResetItem();
    World::Get().Destroy(this);
    gameObject()->SetActive(false);
}
