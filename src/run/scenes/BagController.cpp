// The parcel delivery's rounds (see BagController.h).
#include "run/scenes/BagController.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "run/hero/HeroController.h"
#include "run/items/ItemInformation.h"
#include "run/scenery/DestroyParticle.h"
#include "run/scenes/HeroGiveBag.h"
#include "state/Modules.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

// Update drives a delivery through its states: cooldown, takeBag, runPlay, endBag and nothing.
// Each timed state has its own timer, measured against Limit, and the timer is cleared on entry or
// by ResetBag. StartHandOver leads from takeBag to runPlay and brings in the courier and the
// message; PlaceGoal sets the goal as endBag closes. The round then rests in nothing until
// ResetBag, SetCooldown or SetBackCooldown returns it to cooldown.
constexpr float kBackToGo = 7;

// Every length is counted against the run's speed: the faster the run, the shorter each phase.
float Limit(float seconds) {
    // At speed 2 a 14 second phase lasts 7. The floor of 0.01 keeps a standing run from dividing
    // by zero.
    return seconds / std::max(Modules::speedGameNow, 0.01f);
}

HeroController* Hero() {
    GameObject* go = Modules::mainCharacter.get();
    return go ? go->GetComponent<HeroController>() : nullptr;
}

void Shown(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void BagController::BindOperations(Operations<BagController>& ops) {
    ops.Bind("ResetBag", &BagController::ResetBag);
    ops.Bind("SetBackCooldown", &BagController::SetBackCooldown);
}

bool BagController::CheckUseSpecialItem() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::useJetBall ||
           Modules::useBoat || Modules::statusGame == StatusGame::over;
}

void BagController::OnEnable() {
    ResetBag();
}

// Switches the label's parent, so everything grouped with the label appears and vanishes with it.
void BagController::ShowLeft(bool on) {
    if (Label* label = textLeftKm.get())
        if (Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(on);
}

void BagController::ShowLock(bool on) {
    // Update calls this every frame; the icons are touched only when the lock changes.
    if (lockCool == on) return;
    lockCool = on;
    Shown(iconBag, !on);
    Shown(iconLock, on);
}

// The remaining timers are left alone because each is set when its own phase begins.
void BagController::ResetBag() {
    timeCoolNow = timeCool;
    timePlayNow = Random::Range(timePlay.x, timePlay.y);
    runBag = 0;
    stateBag = StateBag::cooldown;
    runCool = 0;
    ShowLeft(false);
}

void BagController::SetCooldown(float timeCoolNew, float timePlayNew) {
    // The reset comes first, since it would overwrite the two times given here.
    ResetBag();
    timeCoolNow = timeCoolNew;
    timePlayNow = timePlayNew;
}

void BagController::SetBackCooldown() {
    stateBag = StateBag::cooldown;
    // Both timers step back 7 seconds but not below zero: 12 becomes 5, and 4 becomes 0. The wait
    // is thus resumed partway, not begun anew.
    runCool = std::max(runCool - kBackToGo, 0.0f);
    runBag = std::max(runBag - kBackToGo, 0.0f);
    Modules::useTakeBag = false;
    // A courier that turned back takes the countdown with it.
    ShowLeft(false);
}

// Leaves out couriers with the playing hero's id, so the hero doesn't meet a double. Returns null
// when no other is listed, and StartHandOver then gives the bag directly.
GameObject* BagController::DrawCourier() const {
    HeroController* hero = Hero();
    const std::string playing = hero ? hero->idHero : Modules::codeHeroUse;
    std::vector<GameObject*> others;
    for (const ObjectRef& ref : listHeroGiveBag)
        if (GameObject* go = ref.get())
            if (auto* courier = go->GetComponent<HeroGiveBag>(); courier && courier->idHero != playing)
                others.push_back(go);
    if (others.empty()) return nullptr;
    return others[static_cast<size_t>(Random::Range(0, static_cast<int>(others.size())))];
}

void BagController::StartHandOver() {
    // runKm counts on through both runPlay and endBag, while runPlay covers only the first.
    runKm = runPlay = 0;
    runTake = Limit(timeTake);
    stateBag = StateBag::runPlay;
    Modules::useTakeBag = false;
    ShowLeft(true);
    if (Image* img = coolImg.get()) img->fillAmount = 1;
    HeroController* hero = Hero();
    GameObject* courierTemplate = DrawCourier();
    if (courierTemplate && hero && Modules::containMainGame) {
        const Vector3 h = hero->transform()->position();
        GameObject* courier = Instantiate(courierTemplate, Modules::containMainGame->transform(), false);
        courier->transform()->SetPosition({h.x, h.y, h.z - 10});
        courier->SetActive(true);
        if (auto* give = courier->GetComponent<HeroGiveBag>()) give->CallStart(gameObject());
    } else if (hero) {
        // Nobody to bring it: the bag is simply there.
        hero->SetTakeBag(nullptr);
    }
    Modules::distanceEnemy = 2;
    if (GameObject* parent = Modules::parentTextEffect.get()) {
        // Earlier messages are removed so that the new one stands alone.
        for (Transform* child : parent->transform()->children()) Destroy(child->gameObject());
        const auto* entry = CurrentLanguage::EntryOrFirst(Modules::textDelivery);
        if (const GameObject* text = entry ? entry->get() : nullptr) {
            GameObject* copy = Instantiate(text, parent->transform(), false);
            copy->SetActive(true);
            if (auto* effect = copy->GetComponent<DestroyParticle>())
                effect->hideObjects = Modules::parentShowHide;
        }
    }
}

void BagController::PlaceGoal() {
    RaycastHit hit;
    // This upward ray looks for a piece of track 100 units along z; if it hits nothing, no goal is
    // placed.
    if (!endBag || !Physics::Raycast({0, -100, 100}, Vector3::up(), hit, Physics::kInfinity,
                                     LayerMask::kEverything, QueryTriggerInteraction::Ignore))
        return;
    // On the running surface of the piece found there, so it travels with that piece.
    Vector3 at{0, 0, 100};
    RaycastHit top;
    // The second ray starts 40 above the first hit and reaches 20 below it: for a hit at height 0,
    // from 40 down to -20. If it misses, the goal stays at height 0.
    if (Physics::Raycast({0, hit.point.y + 40, 100}, Vector3::down(), top, 60, LayerMask::kEverything,
                         QueryTriggerInteraction::Ignore))
        at.y = top.point.y;
    GameObject* goal = Instantiate(endBag.get(), at, Quaternion::identity());
    goal->SetActive(true);
    // The goal keeps its world position while it joins the parent of the transform that was hit.
    if (Transform* piece = hit.transform ? hit.transform->parent() : nullptr)
        goal->transform()->SetParent(piece, true);
    if (auto* item = goal->GetComponent<ItemInformation>()) item->CallStart();
}

void BagController::Update() {
    // Leaving here freezes the timers but keeps the state, so the round resumes where it stopped.
    if (Modules::gameGuide == "YES" || Modules::statusGame != StatusGame::play) {
        ShowLock(true);
        return;
    }
    const float dt = Time::deltaTime();
    const bool special = CheckUseSpecialItem();
    switch (stateBag) {
        case StateBag::cooldown:
            // A special item halts the cooldown, whereas takeBag counts on and looks at the item
            // only when its time is up.
            if (!special) {
                runCool += dt;
                if (runCool >= Limit(timeCoolNow)) {
                    runCool = Limit(timeCoolNow);
                    runTake = 0;
                    stateBag = StateBag::takeBag;
                }
            }
            break;
        case StateBag::takeBag:
            runTake += dt;
            if (runTake >= Limit(timeTake)) {
                if (special) {
                    SetBackCooldown();
                    // Returns at once, so the bar isn't redrawn until the next frame.
                    return;
                }
                StartHandOver();
            }
            break;
        case StateBag::runPlay:
            runPlay += dt;
            if (runPlay >= Limit(timePlayNow)) {
                runEnd = 0;
                runPlay = Limit(timePlayNow);
                stateBag = StateBag::endBag;
                // Raised only now, as the closing stretch begins, and lowered again when that
                // stretch ends.
                Modules::useTakeBag = true;
            }
            break;
        case StateBag::endBag:
            runEnd += dt;
            if (runEnd >= Limit(timeEnd)) {
                runBag = 0;
                runEnd = Limit(timeEnd);
                stateBag = StateBag::nothing;
                runCool = 0;
                Modules::useTakeBag = false;
                ShowLeft(false);
                PlaceGoal();
            }
            break;
        case StateBag::nothing:
            break;
    }

    if (stateBag == StateBag::cooldown || stateBag == StateBag::takeBag) {
        if (!special) runBag += dt;
        ShowLock(special);
        // runBag spans cooldown and takeBag together, so one bar covers both. With 20 and 5
        // seconds at speed 1, a runBag of 10 fills 0.4 of it.
        if (Image* img = coolImg.get()) img->fillAmount = runBag / Limit(timeCoolNow + timeTake);
    } else if (stateBag == StateBag::runPlay || stateBag == StateBag::endBag) {
        ShowLock(false);
        runKm += dt;
        // Ten seconds count as one kilometre. With 60 and 10 seconds at speed 1, the label reads
        // 5.0 Km after 20 seconds. A rising speed shrinks the limit, so the figure then falls
        // faster than the clock.
        const float left = (Limit(timePlayNow + timeEnd) - runKm) / 10;
        if (Label* label = textLeftKm.get()) {
            char text[32];
            // One decimal is shown up to 99 and none above.
            std::snprintf(text, sizeof text, left <= 99 ? "%.1f Km" : "%.0f Km", static_cast<double>(left));
            label->text = text;
        }
    }
}
