// PanelIconMe: the player's panel on the main page's menu: the player's avatar, the flag of the
// stored country and the badge of the best score, refreshed whenever the menu shows it; the
// badge pops when it changed since the panel last showed it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class PanelIconMe : public engine::Behaviour<PanelIconMe> {
  public:
    engine::Ref<engine::Image> myAvatar, myFlag, myBadge;
    engine::Ref<engine::Label> myName;
    engine::AudioClipPtr audioChange;

    void OnEnable() override;
    void UpdateMyInfo();
    // Shows the best score's badge and plays the change sound.
    void ChangeBadge();
    void RefreshFlag();

    static void BindOperations(engine::Operations<PanelIconMe>& ops) {
        ops.Bind("UpdateMyInfo", &PanelIconMe::UpdateMyInfo);
        ops.Bind("ChangeBadge", &PanelIconMe::ChangeBadge);
        ops.Bind("RefreshFlag", &PanelIconMe::RefreshFlag);
    }

  private:
    bool firstChangeBadge_ = true;
};
