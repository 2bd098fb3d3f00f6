// GameOverOffers: after a run, one of the video offers shows on six activations in ten while a
// rewarded video is ready (none otherwise), with its texts in the player's language.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

class GameOverOffers : public engine::Behaviour<GameOverOffers> {
  public:
    using TextRef = engine::Ref<engine::Label>;

    // The first `videoOfferCount` panels are video offers.
    std::vector<engine::Ref<engine::GameObject>> rewardOffers;
    int videoOfferCount = 0;
    TextRef freeCoinsText, freeCoinsNoteText, freeCoinsButtonText, freeScoreBoosterText, freeHoverboardsText,
        freeSafeBoxText, freeLollipopsText, freeLollipopsNoteText, freeLollipopsButtonText, freeWheelText,
        freeWheelNoteText, freeWheelButtonText;

    void OnEnable() override;
    void UpdateLanguage();
    int offerIndex() const { return offerIndex_; }

    static void BindOperations(engine::Operations<GameOverOffers>& ops) {
        ops.Bind("UpdateLanguage", &GameOverOffers::UpdateLanguage);
    }

  private:
    int offerIndex_ = 0;
};
