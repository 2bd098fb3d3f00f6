// CooldownBox: what the free-key and free-hoverboard boxes of the main page share. The box
// shows its progress toward the next free reward; once the cooldown is over, its button arms
// one claim and restarts the cooldown, and the reward call bound to the same button then
// grants the box's own item, once. `T` names the box's stored start time, its item and texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class CooldownBoxBase {
  public:
    int secondsCooldown = 15;
    engine::Ref<engine::Image> runProgress;
    engine::Ref<engine::Label> textNumMenu;
    engine::Ref<engine::GameObject> messageBox;
    engine::Ref<engine::Label> textTitle, textInfo, textStatus;

    bool allowClick() const { return allowClick_; }
    bool claimArmed() const { return claimArmed_; }

  protected:
    struct Item {
        const char* prefix;  // of the six stored start-time keys
        const char* marker;  // Modules::itemBonusViewAds for the grant
        const std::vector<std::string>& (*title)();
        const std::vector<std::string>& (*note)();
        int* stock;
    };

    void ShowBox(engine::Component* self, const Item& item);
    void UpdateBox(engine::Component* self, const Item& item);
    void ViewAdsClick(const Item& item);
    void RewardClick(bool obj, const Item& item);
    void CloseBox(engine::Component* self, const Item& item);
    void ShowStock(const Item& item);
    void StoreClaimStart(const Item& item);

    bool allowClick_ = false;
    // Set by a click after the cooldown, spent by the one grant it allows.
    bool claimArmed_ = false;
    uint64_t openedFrame_ = ~uint64_t{0};
    // The moment of that click: the cooldown's new start, stored with the grant.
    std::optional<engine::DateTime> claimStart_;
};

template <class T>
class CooldownBox : public engine::Behaviour<T>, public CooldownBoxBase {
  public:
    void ShowMessageBox() { ShowBox(this, T::kItem()); }
    void UpdateTime() { UpdateBox(this, T::kItem()); }
    void ButtonViewAdsClick() { ViewAdsClick(T::kItem()); }
    void CallReward(bool obj) { RewardClick(obj, T::kItem()); }
    void ButtonCloseClick() { CloseBox(this, T::kItem()); }
    // The back key closes the box, as it does every box; not in the frame that opened it.
    void OnEnable() override { openedFrame_ = engine::Time::frameCount(); }
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::Time::frameCount() != openedFrame_)
            ButtonCloseClick();
    }

    static void BindOperations(engine::Operations<T>& ops) {
        ops.Bind("ShowMessageBox", &T::ShowMessageBox);
        ops.Bind("UpdateTime", &T::UpdateTime);
        ops.Bind("ButtonViewAdsClick", &T::ButtonViewAdsClick);
        ops.Bind("CallReward", &T::CallReward);
        ops.Bind("ButtonCloseClick", &T::ButtonCloseClick);
    }
};
