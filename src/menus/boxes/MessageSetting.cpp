// The settings box (see MessageSetting.h).
#include "menus/boxes/MessageSetting.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "run/page/ModulesPage.h"
#include "texts/MessageTexts.h"
#include "run/scenery/PlaneController.h"
#include "services/PrivacyPolicy.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"
#include "menus/boxes/MessageListLanguage.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

// Takes the whole per-language list, not one string, so callers never index by language
// themselves. Labels that go through here share font A.
void ShowText(const MessageSetting::TextRef& label, const std::vector<std::string>& text) {
    MessageTexts::Set(label, text, MessageTexts::FontA());
}

const std::vector<std::string>& OnOff(bool on) {
    return on ? AllLanguages::menuOn() : AllLanguages::menuOff();
}

// The number measures how much is taken away, so a larger one shows a lower level: 2 is Low, 1 is
// Medium, and 0 or an unexpected value is High.
const std::vector<std::string>& EffectLevel(int value) {
    if (value == 2) return AllLanguages::menuLow();
    if (value == 1) return AllLanguages::menuMedium();
    return AllLanguages::menuHigh();
}

// Calling an empty std::function throws, so the hook is tested first; an unset one counts as off.
// The state is asked for at each call and never cached here.
bool NotificationsOn() {
    const auto& status = MessageSetting::notifications.status;
    return status && status();
}

void Click() {
    Modules::PlayAudioClipFree(Modules::audioButton);
}

}  // namespace

// The strings are the names other objects call by: MessageListLanguage::ChangeLanguage sends
// "StartShowMessage" to this box. Renaming a string here without its callers breaks that link.
void MessageSetting::BindOperations(Operations<MessageSetting>& ops) {
    ops.Bind("StartShowMessage", &MessageSetting::StartShowMessage);
    ops.Bind("ButtonLanguageClick", &MessageSetting::ButtonLanguageClick);
    ops.Bind("ButtonVolumeBGClick", &MessageSetting::ButtonVolumeBGClick);
    ops.Bind("ButtonVolumeATClick", &MessageSetting::ButtonVolumeATClick);
    ops.Bind("ButtonNotificationsClick", &MessageSetting::ButtonNotificationsClick);
    ops.Bind("ButtonPersonalizedAds", &MessageSetting::ButtonPersonalizedAds);
    ops.Bind("ButtonReducedEffects", &MessageSetting::ButtonReducedEffects);
    ops.Bind("ButtonCountryEnemy", &MessageSetting::ButtonCountryEnemy);
    ops.Bind("ButtonCurvedWorld", &MessageSetting::ButtonCurvedWorld);
    ops.Bind("ButtonCloseMessage", &MessageSetting::ButtonCloseMessage);
    ops.Bind("ButtonPrivacyPolicy", &MessageSetting::ButtonPrivacyPolicy);
    ops.Bind("ButtonQuitGame", &MessageSetting::ButtonQuitGame);
    ops.Bind("SliderSensitivity", &MessageSetting::SliderSensitivity);
}

// Runs on opening and again while the box is open, when the picker has changed the language. It
// therefore has to refresh everything that depends on the language: the flag, the short language
// name, the captions and, through ShowValues, the worded values.
void MessageSetting::StartShowMessage() {
    const FontPtr fontA = MessageTexts::FontA();
    const auto& flags = AllLanguages::listIconLang();
    if (Image* flag = iconFlag.get()) {
        // Without an entry for the current language the flag keeps its present picture.
        if (const SpritePtr* sprite = CurrentLanguage::Entry(flags)) flag->sprite = *sprite;
    }
    MessageTexts::Set(valueLanguage, AllLanguages::listLangShort(), fontA);
    ShowText(textTitle, AllLanguages::menuSetting());
    ShowText(textLanguage, AllLanguages::menuLanguage());
    ShowText(textBGMusic, AllLanguages::menuBGMusic());
    ShowText(textAGMusic, AllLanguages::menuActionSound());
    ShowText(textLevelEffect, AllLanguages::menuLevelEffect());
    ShowText(textSkyEffect, AllLanguages::menuSkyEffect());
    ShowText(textSensitivity, AllLanguages::menuSensitivity());
    ShowText(textCompetitor, AllLanguages::menuCompititor());
    ShowText(textCurvedWorld, AllLanguages::menuCurvedWorld());
    ShowText(textButtonPrivacyPolicy, AllLanguages::menuPrivacyPolicy());
    ShowText(textButtonQuitGame, AllLanguages::menuQuitGame());
    ShowText(notifText, AllLanguages::notificationSettingsText());
    ShowValues();
    // The notifying setter: a changed position stores the same value again.
    if (Slider* slider = sliderSensitivity.get()) slider->SetValue(Modules::valueSensitivity / 100.0f);
}

// Writes the values of all settings from Modules, and the notification state from its hook. The
// button handlers don't call this; each rewrites just its own label, so a new setting needs its
// line both here and in its handler. For the on/off settings only 1 shows as On.
void MessageSetting::ShowValues() {
    ShowText(valueVolumeBG, OnOff(Modules::volumeBackground == 1));
    ShowText(valueVolumeAT, OnOff(Modules::volumeAction == 1));
    ShowText(valueReducedEffect, EffectLevel(Modules::reducedEffect));
    ShowText(valueSkyEffect, OnOff(Modules::skyEffect == 1));
    ShowText(valueCountryEnemy,
             Modules::countryEnemy == 1 ? AllLanguages::menuCountry() : AllLanguages::menuFriend());
    ShowText(valueCurvedWorld, OnOff(Modules::curvedWorld == 1));
    ShowText(notifButtonText, OnOff(NotificationsOn()));
}

void MessageSetting::ButtonLanguageClick() {
    Click();
    GameObject* picker = listLanguages.get();
    if (!picker) return;
    // The picker is activated before it gets its trigger and its rows, so both act on an active
    // object. StartShowMessage builds the rows anew at each opening, which also moves the mark to
    // the language in use.
    picker->SetActive(true);
    if (auto* animator = picker->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
    if (auto* list = picker->GetComponent<MessageListLanguage>()) list->StartShowMessage();
}

void MessageSetting::ButtonVolumeBGClick() {
    // Flipped before the clip is restarted below, since the restart has to see the new value. 1
    // becomes 0 and anything else becomes 1.
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    ShowText(valueVolumeBG, OnOff(Modules::volumeBackground == 1));
    // The clip playing now starts again at the new volume: on the menu that is the menu's
    // music, never the run's.
    if (GameObject* camera = GameObject::FindWithTag("MainCamera")) {
        // The menu's music is only the fallback, for a camera with no AudioSource or with no clip
        // in it; a clip the source already holds is the one restarted.
        AudioClipPtr clip = Modules::audioBGMenu;
        if (auto* source = camera->GetComponent<AudioSource>(); source && source->clip) clip = source->clip;
        Modules::PlayAudioClipLoop(clip, camera, true, true);
    }
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::ButtonVolumeATClick() {
    // Unlike the music button, this one restarts nothing; it only changes the flag, its label and
    // the stored value.
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    ShowText(valueVolumeAT, OnOff(Modules::volumeAction == 1));
    Modules::SaveSettingValue();
    Click();
}

// Steps the level 2, 1, 0 and back to 2, shown as Low, Medium, High, Low. Planes already in the
// scene are removed first, and their next call is then scheduled to suit the new level. Without a
// PlaneController only the setting changes.
void MessageSetting::ButtonReducedEffects() {
    PlaneController* planes = callPlane ? callPlane->GetComponent<PlaneController>() : nullptr;
    if (planes) planes->RemoveAllPlane();
    if (Modules::reducedEffect == 2)
        Modules::reducedEffect = 1;
    else if (Modules::reducedEffect == 1)
        Modules::reducedEffect = 0;
    else
        Modules::reducedEffect = 2;
    if (planes) {
        // The pending call is dropped at each change, so quick taps can't pile up several. From
        // High, one tap gives 2 and leaves no call pending; the next gives 1 and schedules one
        // after timeCheck.
        planes->CancelInvoke("CallPlane");
        if (Modules::reducedEffect != 2) planes->Invoke("CallPlane", planes->timeCheck);
    }
    ShowText(valueReducedEffect, EffectLevel(Modules::reducedEffect));
    Modules::SaveSettingValue();
    Click();
}

// Also reached from StartShowMessage, whose SetValue notifies, so a click sound here could be
// heard on opening the box.
void MessageSetting::SliderSensitivity() {
    Slider* slider = sliderSensitivity.get();
    if (!slider) return;
    // The hundredfold in single precision, as the slider holds it: 0.925 gives exactly 92.5.
    const float hundredfold = slider->value() * 100.0f;
    // Halves go to the even neighbour: 92.5 is stored as 92, and the next opening puts the slider
    // at 0.92, which gives 92 again. The assignment has to come before UpdateValueSensitivity for
    // the thresholds to follow it.
    Modules::valueSensitivity = static_cast<int>(Mathf::RoundHalfEven(static_cast<double>(hundredfold)));
    // The main page's swipe thresholds follow at once.
    Modules::UpdateValueSensitivity();
    Modules::SaveSettingValue();
}

void MessageSetting::ButtonCountryEnemy() {
    // 0 becomes 1 and anything else becomes 0; 1 is shown with the country text, 0 with the friend
    // text.
    Modules::countryEnemy = Modules::countryEnemy == 0 ? 1 : 0;
    ShowText(valueCountryEnemy,
             Modules::countryEnemy == 1 ? AllLanguages::menuCountry() : AllLanguages::menuFriend());
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::ButtonCurvedWorld() {
    Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
    // The member curvedWorld is the scene object, while Modules::curvedWorld is the stored number.
    // The object is switched at once; if it isn't set, the choice is still stored and shown.
    if (GameObject* bend = curvedWorld.get()) bend->SetActive(Modules::curvedWorld == 1);
    ShowText(valueCurvedWorld, OnOff(Modules::curvedWorld == 1));
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::ButtonNotificationsClick() {
    if (NotificationsOn()) {
        if (notifications.disable) notifications.disable();
    } else if (notifications.enable) {
        notifications.enable();
    }
    // The state is asked for again instead of being assumed from the tap. If the service hasn't
    // switched by now, the label keeps the old state until the next tap or StartShowMessage.
    ShowText(notifButtonText, OnOff(NotificationsOn()));
    Click();
}

void MessageSetting::ButtonPersonalizedAds() {
    // With no PrivacyPolicy instance the tap only makes the click sound.
    if (PrivacyPolicy* privacy = PrivacyPolicy::Instance.get()) privacy->ShowPrivacyPopup();
    Click();
}

void MessageSetting::ButtonPrivacyPolicy() {
    if (PrivacyPolicy* privacy = PrivacyPolicy::Instance.get())
        Application::OpenURL(privacy->privacyPolicyLink);
}

void MessageSetting::ButtonQuitGame() {
    Click();
    // No settings are saved here, because the handlers that change Modules values store them at
    // once.
    Application::Quit();
}

void MessageSetting::ButtonCloseMessage() {
    Click();
    // Only sets the trigger; the object isn't deactivated here. The close button and the back key
    // both end in this method.
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("TriClose");
}

void MessageSetting::OnEnable() {
    openedFrame_ = Time::frameCount();
}

void MessageSetting::Update() {
    // The frame noted in OnEnable is excluded, so a press must come in a later frame to close the
    // box.
    if (Input::GetKeyDown(KeyCode::Escape) && Time::frameCount() != openedFrame_) ButtonCloseMessage();
}
