// Arming, motion, horn and the passed test of an obstacle or train.
#include "run/hero/BarrierController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "run/items/ItemInformation.h"
#include "state/Modules.h"
#include "tasks/TaskData.h"

using namespace engine;

namespace {

// Runs an obstacle through one pass of its track piece. CallStart decides from the game state, the
// hero's ride and a random roll whether it shows, and either arms it along with objectMore or
// hides it in favour of objectOther. While armed and in play, Update moves it, reports and hides
// it once it is behind the hero, and gives it one chance to sound its horn. All distances are
// measured along z from the near or far end, half of lengthBarrier from the centre.
bool FlyingHigh() {
    return Modules::useRocket || Modules::useCable || Modules::useJetBall;
}

}  // namespace

void BarrierController::BindOperations(Operations<BarrierController>& ops) {
    ops.Bind("CallStart", &BarrierController::CallStart);
    ops.Bind("ResetBarrier", &BarrierController::ResetBarrier);
}

void BarrierController::Hide() {
    gameObject()->SetActive(false);
}

void BarrierController::CallStart() {
    // The last stretch of a delivery and the first-run guide keep the track clear.
    if (Modules::useTakeBag || Modules::gameGuide == "YES") return Hide();

    const StatusGame state = Modules::statusGame;
    const bool early = state == StatusGame::menu || state == StatusGame::start ||
                       state == StatusGame::flyScene ||
                       (state == StatusGame::bonusEffect && !Modules::useBonus);
    if (early) {
        // A starting hero gets a free stretch ahead; a running train needs a longer one.
        const float nearEnd = transform()->position().z - lengthBarrier * 0.5f;
        // The sign of speedMove does not matter here. At speedMove -0.5 the free stretch grows by
        // 50, so a train 10 long is hidden when its centre is at rangeTakeOff + 55 or nearer.
        if (nearEnd <= Modules::rangeTakeOff + std::fabs(speedMove) * 100) return Hide();
    } else if (state == StatusGame::over || state == StatusGame::pause || state == StatusGame::stop) {
        return Hide();
    }

    // Short obstacles would only flicker under a hero flying over the track.
    if (FlyingHigh() && lengthBarrier <= 3) return Hide();

    // The roll gives 0 to 99, so a percentShow of 100 always shows the obstacle and 0 never does.
    if (Random::Range(0, 100) < percentShow) {
        CallStartObject(objectMore);
        if (listLights) listLights->SetActive(false);
        // The obstacle is used again on later passes, so lamps and horn are set back each time it
        // is armed.
        statusPlay = false;
        startNow = true;
        DrawLivery();
    } else {
        CallStartObject(objectOther);
        Hide();
    }
}

void BarrierController::DrawLivery() {
    // Without bodies or liveries the obstacle keeps the materials it has.
    if (listMaterials.empty() || Modules::listMaterTrain.empty()) return;
    const auto& liveries = Modules::listMaterTrain;
    // One livery is drawn for the whole obstacle, so all its bodies match.
    const MaterialPtr& livery =
        liveries[static_cast<size_t>(Random::Range(0, static_cast<int>(liveries.size())))];
    for (const ObjectRef& body : listMaterials) {
        if (!body) continue;
        auto* renderer = body->GetComponent<MeshRenderer>();
        if (!renderer) continue;
        // The livery is the body's second material, painted over the first.
        if (renderer->materials.size() < 2) renderer->materials.resize(2);
        renderer->materials[1] = livery;
    }
}

void BarrierController::CallStartObject(const std::vector<ObjectRef>& objects) {
    for (const ObjectRef& o : objects) {
        if (!o) continue;
        // Activated before arming, because an earlier pass may have hidden the object, and its own
        // CallStart may hide it again.
        o->SetActive(true);
        if (auto* barrier = o->GetComponent<BarrierController>()) {
            barrier->CallStart();
        } else if (auto* item = o->GetComponent<ItemInformation>()) {
            item->CallStart();
        } else {
            for (Transform* child : o->transform()->children()) {
                child->gameObject()->SetActive(true);
                if (auto* childItem = child->gameObject()->GetComponent<ItemInformation>())
                    childItem->CallStart();
            }
        }
    }
}

void BarrierController::ResetBarrier() {
    startNow = false;
}

void BarrierController::Update() {
    const StatusGame state = Modules::statusGame;
    Transform* t = transform();
    if (state == StatusGame::over) {
        // Whatever the hero crashed beside is cleared from its lane behind it.
        const float farEnd = t->position().z + lengthBarrier * 0.5f + farMoreHide;
        const GameObject* hero = Modules::mainCharacter.get();
        // Without a hero the middle lane, x = 0, is taken.
        const float heroX = hero ? hero->transform()->position().x : 0.0f;
        if (farEnd < 0 && std::fabs(t->position().x - heroX) <= 1.5f) Hide();
        return;
    }
    if (!startNow || state != StatusGame::play) return;

    const float nearEnd = t->position().z - lengthBarrier * 0.5f;
    // A train waits until its near end is within rangeRunObj. At speedMove -0.5 and speedGameNow 1
    // it then runs 25 units per second along its own axis.
    if (nearEnd <= Modules::rangeRunObj && speedMove != 0)
        t->Translate({0, 0, speedMove * Modules::speedGameNow * 50 * Time::deltaTime()}, Space::Self);

    // The near end plus the length is the far end, so this waits for the whole obstacle to pass.
    // With length 10 and its centre at -20 the far end is at -15, enough when rangeHireBack and
    // farMoreHide add up to 15 or less.
    if (nearEnd <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        // Got past it.
        if (gameObject()->CompareTag("Barrier")) {
            TaskData::Report(TaskEvent::barrierPassed);
        } else if (gameObject()->CompareTag("MonoTrain") || gameObject()->CompareTag("GroundTrain")) {
            TaskData::Report(TaskEvent::trainPassed);
        }
        // Hiding right after the report stops further updates, so a pass is counted once.
        Hide();
        return;
    }

    if (statusPlay || t->position().z - lengthBarrier * 0.5f > distancePlay) return;
    // Set before the tests below, so a hero too far aside or a failed roll uses up the chance
    // until the next CallStart.
    statusPlay = true;
    const GameObject* hero = Modules::mainCharacter.get();
    if (!hero) return;
    const Vector3 h = hero->transform()->position();
    const Vector3 p = t->position();
    // The hero must be within 7 units in height and 5 sideways; lamps and horn share a single
    // roll.
    if (std::fabs(p.y - h.y) < 7 && std::fabs(p.x - h.x) < 5 && Random::Range(0, 100) < percentPlay) {
        if (audioHorn) Modules::PlayAudioClipFree(audioHorn);
        if (listLights) listLights->SetActive(true);
    }
}
