// BagController: the run's parcel delivery, on a display object of the main page. After a
// cool-down a courier runs up from behind and hands the hero a bag; the hero carries it for a
// while, then a goal is placed on the track ahead, and touching it pays a reward and starts the
// next round. The display shows the cool-down filling a round icon (a lock while no delivery can
// go on) and, while the bag is carried, the distance still to go.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/scenes/StateBag.h"

class BagController : public engine::Behaviour<BagController> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    float timeCool = 60;
    float timeCoolNow = 60;
    float timeTake = 15;
    engine::Vector2 timePlay{100, 200};
    float timePlayNow = 30;
    float timeEnd = 10;
    engine::Ref<engine::Image> coolImg;
    ObjectRef endBag;
    std::vector<ObjectRef> listHeroGiveBag;
    engine::Ref<engine::Label> textLeftKm;
    StateBag stateBag = StateBag::nothing;
    float runCool = 0, runTake = 0, runPlay = 0, runEnd = 0, runBag = 0, runKm = 0;
    ObjectRef iconBag, iconLock;
    bool lockCool = false;

    static void BindOperations(engine::Operations<BagController>& ops);
    void OnEnable() override;
    void Update() override;

    void ResetBag();
    void SetCooldown(float timeCoolNew, float timePlayNew);
    // Back from the hand-over to the cool-down with 7 s to go.
    void SetBackCooldown();
    // A jumper, jetpack, hoverbike, jet ball or boat in use, or the run is over.
    static bool CheckUseSpecialItem();
    // The courier of a hand-over: one whose hero differs from the one played, or none.
    engine::GameObject* DrawCourier() const;

  private:
    void ShowLock(bool on);
    void ShowLeft(bool on);
    void StartHandOver();
    void PlaceGoal();
};
