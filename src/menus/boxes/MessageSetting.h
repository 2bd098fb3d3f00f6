// MessageSetting: the settings box of the main page. It shows the player's settings and changes
// them (music, game sounds, level of effects, sensitivity, competitor mode, curved world), each
// stored at once; opens the language picker and the privacy popup or page; switches
// notifications through the hooks the notification service fills; and quits the game. The back
// key closes it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Label;
class Slider;
}  // namespace engine

class MessageSetting : public engine::Behaviour<MessageSetting> {
  public:
    using TextRef = engine::Ref<engine::Label>;
    using ObjectRef = engine::Ref<engine::GameObject>;

    TextRef valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect,
        valueCountryEnemy, valueCurvedWorld;
    engine::Ref<engine::Image> iconFlag;
    engine::Ref<engine::Slider> sliderSensitivity;
    ObjectRef listLanguages;
    ObjectRef curvedWorld;
    ObjectRef callPlane;
    TextRef textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect,
        textSensitivity, textCompetitor, textCurvedWorld, textButtonPrivacyPolicy, textButtonQuitGame;
    TextRef notifButtonText, notifText;

    // The notification service's switch: its state, and turning it on or off. Unset until the
    // service is in the game; the switch then shows "Off" and changes nothing.
    struct NotificationSwitch {
        std::function<bool()> status;
        std::function<void()> enable;
        std::function<void()> disable;
    };
    static inline NotificationSwitch notifications;

    static void BindOperations(engine::Operations<MessageSetting>& ops);

    void OnEnable() override;
    void Update() override;

    void StartShowMessage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonNotificationsClick();
    void ButtonPersonalizedAds();
    void ButtonReducedEffects();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void ButtonCloseMessage();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    void SliderSensitivity();

  private:
    // The back key that opened the box is not also the one that closes it.
    uint64_t openedFrame_ = 0;
    void ShowValues();
};
