// HeroPickups: the hero's trigger contacts with track items, and the one place where the effect
// of each item kind is applied (RunFunctionItem, also used by the in-run buys). It sits on the
// hero's object next to HeroController.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "run/items/TypeItems.h"

class HeroController;

class HeroPickups : public engine::Behaviour<HeroPickups> {
  public:
    void OnTriggerEnter(engine::Collider* other) override;
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    void UseDoubleCoin();
    // The delivery's goal: the bag is handed in for its coins.
    void UseEndBag(engine::GameObject* goal);
    // Snaps the hero to the lane nearest the item's x.
    void SetLaneFollowItem(float pointItems);

    // The speed and the wider body of a flying item; a negative speedMore (the jumper) holds the
    // run at that speed until the flight ends.
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();

    // The bonus-road, water-ramp, mission and challenge rows (HeroPickupsBonus.cpp).
    void UseWaterRamp();
    void UseRoadBonus();
    void UseBoxBonus();
    void UseMissionsItem();
    void UseChallengeItem();
    void AudoHideChallenge();
    // The double-coin banner in the player's language, with the markers stepping aside.
    void ShowTextDiamond();

    void RemoveBlueArrow();
    void UpdateXPoint();
    void RemoveXPointSecretBox();

    static void BindOperations(engine::Operations<HeroPickups>& ops);

  private:
    HeroController* Hero() const;
    // Whether a component of the hero's object binds the operation (a scene that is built).
    bool AnswersAny(std::string_view operation) const;
};
