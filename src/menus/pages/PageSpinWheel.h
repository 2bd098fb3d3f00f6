// PageSpinWheel: the prize wheel. Each turn spends one wheel spin: the player holds the spin
// button (up to 1 s: the longer, the longer the spin), the slot is drawn before the wheel moves,
// the face turns to it along a randomly picked easing curve and the slot's code pays its prize
// (coins, lollipops, hoverboards, score boosters, or boxes and a scratch card, whose pages open
// at once). A tap then prepares the next turn, or leaves by Modules.nextPageWheelSpin.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

class PageSpinWheel : public engine::Behaviour<PageSpinWheel> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Label>;

    TextRef textKey, textCoin, textWheel, textStatus;
    ObjectRef borderWheel, contentWheel, containResult, imgResult;
    engine::AudioClipPtr audioEffect;
    ObjectRef particleEffect;         // not used
    engine::SpritePtr defaultSprite;  // not used
    std::vector<engine::Ref<engine::Image>> listSkisIcon;
    std::vector<int> prize;
    std::vector<engine::AnimationCurve> animationCurves;

    static void BindOperations(engine::Operations<PageSpinWheel>& ops);

    void Update() override;

    void CallStart();
    void ButtonDown();
    void ButtonUp();
    void TapScene();
    void ButtonHomeClick();
    void ButtonStay();
    void ClickSpin(int timeSpin);
    void PlayAnimationShow();
    // Pays a prize code; returns how much was added (the caller stores it with what it spends).
    int HandleBonus(int code);
    // True from the tap to the payout, while the pointer reads the slots passing under it.
    bool AllowCollider() const { return !allowTap_; }

    // The spin length factor of a hold: its seconds × 5, halves to even (0 to 5).
    static int TurnsForHold(float seconds);
    // The slot under the pointer at a face rotation of `degrees`, for `slots` slots.
    static int SlotAt(float degrees, int slots);
    // The main page's wheel button: enabled with a spin to spend, else disabled.
    static void SetStatusButWheelSpin(engine::GameObject* button);
    // Leaves the wheel for the page `name` (a Modules.nextPageWheelSpin value), as its Home does;
    // a name that is not a page to go to shows the main page.
    static void LeaveTo(const std::string& name, engine::GameObject* from);

    int SlotUnderPointer() const;
    float FaceAngle() const;
    bool spinning() const { return spinning_; }
    bool openDone() const { return openDone_; }
    bool allowTap() const { return allowTap_; }
    int itemNumber() const { return itemNumber_; }
    int codeResult() const { return codeResult_; }
    int randomTime() const { return randomTime_; }
    float anglePerItem() const { return anglePerItem_; }

  private:
    engine::Routine SpinTheWheel(float time, float maxAngle);
    void FinishTurn();
    void RefreshCounts();
    void Tint(float delta);

    bool openDone_ = false;
    bool allowTap_ = true;
    float timeStay_ = 0;
    bool mesReward_ = false;
    int codeResult_ = 0;
    bool startEffect_ = false;
    bool spinning_ = false;
    float anglePerItem_ = 0;
    int randomTime_ = 0;
    int itemNumber_ = 0;
};
