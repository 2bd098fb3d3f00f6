// PopupMultyplyCoin: a coin prize with a swinging arrow over seven multiplier zones; Stop
// holds the arrow, Collect pays the prize times the zone's multiplier (the base amount counts
// as given already) and hides the popup.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

class PopupMultyplyCoin : public engine::Behaviour<PopupMultyplyCoin> {
  public:
    using TextRef = engine::Ref<engine::Label>;

    std::array<int, 4> multipliers{1, 3, 5, 7};
    engine::Color glowColor{1.0f, 0.85f, 0.2f, 1};
    int speed = 500;
    std::vector<engine::Ref<engine::GameObject>> objectsToHide;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::Animator> arrowAnimator;
    TextRef coinsText, textCoin;
    engine::Ref<engine::GameObject> buttonStop, buttonCollect;
    std::array<TextRef, 7> multipliersTexts;
    int coinsAmount = 0;
    int arrowMaxDist = 340;

    void OnEnable() override;
    void Update() override;
    void InitMultiplicators();
    void UpdateColors(int index);
    void ButtonStop();
    void ButtonCollect();

    // The zone label (0..6, left to right) and its multiplier under an arrow position.
    static int ZoneOf(float x);
    int MultiplierOfZone(int zone) const;
    int currentMultiplier() const { return currentMultiplier_; }
    float arrowXPos() const { return arrowXPos_; }
    bool stopped() const { return stopped_; }

    static void BindOperations(engine::Operations<PopupMultyplyCoin>& ops) {
        ops.Bind("ButtonStop", &PopupMultyplyCoin::ButtonStop);
        ops.Bind("ButtonCollect", &PopupMultyplyCoin::ButtonCollect);
    }

  private:
    float arrowXPos_ = 0;
    int currentMultiplier_ = 1;
    std::string prefix_ = "x";
    bool stopped_ = false;
};
