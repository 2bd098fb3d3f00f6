// MessageSaveMe: the revive box after a crash. It shows the key price and the keys owned, runs
// its countdown ring in fixed steps and declines for the player when the time is up; its key
// button revives for keys, and on the box with a video button a rewarded video revives.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class MessageSaveMe : public engine::Behaviour<MessageSaveMe> {
  public:
    using TextRef = engine::Ref<engine::Label>;

    engine::Ref<engine::Image> iconCooldown;
    TextRef textKey;
    TextRef totalTextKey;
    int timeCooldown = 3;
    TextRef textSaveMe;
    TextRef textSaveMeAds;  // none on the keys-only box

    static void BindOperations(engine::Operations<MessageSaveMe>& ops);

    void FixedUpdate() override;

    void StartShowMessage();
    void ButtonSaveMeClick();
    void ButtonSaveMeAdsClick();
    // With check set, a tap outside after a revive button was pressed does nothing.
    void PanelOutsideClick(bool check);

    bool MesShow() const { return mesShow; }
    int TunTime() const { return tunTime; }
    int TotalTime() const { return totalTime; }

  private:
    void Close();

    bool mesShow = false;
    int totalTime = 0;
    int tunTime = 0;
    bool clickReborn = false;
};
