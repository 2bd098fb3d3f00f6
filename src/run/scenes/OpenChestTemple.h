// OpenChestTemple: the chest at the end of a temple run. Reached, it opens with a burst and a
// sound, shows the prize it draws, and pays that prize through the reward popup two seconds
// later. Shown again on a recycled piece it is closed and empty.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class OpenChestTemple : public engine::Behaviour<OpenChestTemple> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // The prize models by prize index: hoverboards, score boosters, keys, wheel spins.
    std::vector<ObjectRef> listItemBonus;
    ObjectRef effectOpen;
    ObjectRef containModelBonus;
    engine::Ref<engine::Animator> myAnimator;
    engine::AudioClipPtr audioOpen;
    float timeBonus = 2.0f;

    // The prizes the draw covers (each index has a payment below).
    static constexpr int kPrizes = 4;

    static void BindOperations(engine::Operations<OpenChestTemple>& ops);

    void OnEnable() override;
    void StartOpen();
    void HandleBonus();
    void ResetChest();

    int indexBonus() const { return indexBonus_; }
    engine::GameObject* modelBonus() const { return modelBonus_.get(); }
    // The reward kind and amount range of a prize index (the popup's kinds: 1 keys, 2
    // hoverboards, 4 score boosters, 5 wheel spins).
    struct Prize {
        int kind, least, most;
    };
    static Prize PrizeOf(int index);

  private:
    int indexBonus_ = 0;
    ObjectRef modelBonus_;
};
