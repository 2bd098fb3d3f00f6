// The magnet scan: which coins a magnet pulls, and toward what.
#include "run/items/MagnetController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "run/items/ItemInformation.h"
#include "run/items/MoveToMagnet.h"
#include "state/Modules.h"

using namespace engine;

// Scans at most about ten times a second; a negative oldTime lets the first through at once. The
// time is stored before the tests below, so a scan that yields to another magnet waits its turn
// too.
void MagnetController::FixedUpdate() {
    const float now = Time::time();
    if (oldTime >= 0 && now - oldTime < 0.1f) return;
    oldTime = now;
    // The sneakers and the board only catch what the stronger magnets leave alone.
    if (typeMagnet == TypeMagnet::hoverboard && (Modules::useMagnet || Modules::usePower)) return;
    if (typeMagnet == TypeMagnet::sneaker && Modules::useMagnet) return;
    GameObject* hero = Modules::mainCharacter.get();
    if (typeMagnet != TypeMagnet::magnet && !hero) return;

    const Vector3 centre = transform()->position();
    for (Collider* c : Physics::OverlapSphere(centre, radiusMagnet, LayerMask::kEverything,
                                              QueryTriggerInteraction::Collide)) {
        GameObject* coin = c->gameObject();
        auto* info = coin->GetComponent<ItemInformation>();
        // A coin that has MoveToMagnet is already being pulled, and a second one must not be
        // added.
        if (!info || info->typeItem != TypeItems::coin || coin->GetComponent<MoveToMagnet>()) continue;
        // A row whose first child is off has not been revealed by UpdateShowItems yet, so it is
        // not pulled.
        if (coin->transform()->childCount() == 0 ||
            !coin->transform()->GetChild(0)->gameObject()->activeSelf())
            continue;
        if (typeMagnet == TypeMagnet::magnet) {
            SetupCoins(coin, gameObject());
            continue;
        }
        // With the hero at (0, 3, 0), a coin at (0.4, 1, -1) is caught, while one at x 0.6 or z 1
        // is not.
        const Vector3 h = hero->transform()->position();
        const Vector3 p = coin->transform()->position();
        // Only the coins the hero has just jumped over.
        if (std::fabs(p.x - h.x) <= 0.5f && p.y < h.y && p.z < h.z) SetupCoins(coin, hero);
    }
}

void MagnetController::SetupCoins(GameObject* coin, GameObject* follow) const {
    auto* move = coin->AddComponent<MoveToMagnet>();
    move->myMagnet = follow;
    move->speedMove = speedMove;
    move->radiusEnd = radiusEnd;
}
