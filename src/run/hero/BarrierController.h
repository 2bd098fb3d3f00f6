// BarrierController: one obstacle or train on a terrain piece. Armed with its piece, it decides
// whether it shows on this pass (or what shows in its place), takes a random livery, moves on its
// own when it is a running train, sounds its horn and lights its lamps once as it comes near the
// hero's lane, reports the obstacles the hero got past, and hides once it is behind the hero.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class BarrierController : public engine::Behaviour<BarrierController> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    float lengthBarrier = 1;
    int percentShow = 100;
    float speedMove = 0;  // signed: below 0 a train runs toward the hero
    std::vector<ObjectRef> objectOther;
    std::vector<ObjectRef> objectMore;
    float farMoreHide = 0;
    ObjectRef listLights;
    engine::AudioClipPtr audioHorn;
    int percentPlay = 100;
    std::vector<ObjectRef> listMaterials;

    static void BindOperations(engine::Operations<BarrierController>& ops);

    void CallStart();
    // Shows each object and arms it: as an obstacle, as an item, or, for a plain group, each of
    // its children as an item.
    static void CallStartObject(const std::vector<ObjectRef>& objects);
    void ResetBarrier();
    void Update() override;

    bool IsArmed() const { return startNow; }
    bool HornChecked() const { return statusPlay; }

  private:
    void Hide();
    void DrawLivery();

    float distancePlay = 40;
    bool statusPlay = false;
    bool startNow = false;
};
