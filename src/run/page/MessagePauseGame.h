// MessagePauseGame: the pause box of a run. Opening it stops time and the run's loop sound;
// Resume (or the back key) hands over to the resume countdown, Home leaves the run for the menu
// with the run's coins and best score kept, and a settings button opens the settings box over it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

class MessagePauseGame : public engine::Behaviour<MessagePauseGame> {
  public:
    using TextRef = engine::Ref<engine::Label>;

    // The resume countdown box and the counting number it is given.
    engine::Ref<engine::GameObject> countTimeResume;
    engine::Ref<engine::GameObject> effectCount;
    TextRef textSetting, textGoHome, buttonResumeText;

    static void BindOperations(engine::Operations<MessagePauseGame>& ops);

    void OnEnable() override;
    void Update() override;

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonCloseClick();
    void ButtonHomeClick();

    // Resume was chosen and the box is on its way out.
    bool Closing() const { return closing; }

  private:
    bool BoxOverMe() const;

    bool closing = false;
    uint64_t openedFrame = 0;
};
