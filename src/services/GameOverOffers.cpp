// The after-run video offers (see GameOverOffers.h).
#include "services/GameOverOffers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "services/RewardReady.h"
#include "services/ServicesText.h"
#include "texts/AllLanguages.h"

using namespace engine;
using TextFont = ServicesText::Font;

void GameOverOffers::OnEnable() {
    UpdateLanguage();
    // Hides the panel drawn by the previous activation before a new draw; on the first one that is
    // panel 0. The range check covers an empty list.
    if (offerIndex_ >= 0 && offerIndex_ < static_cast<int>(rewardOffers.size()))
        ServicesText::SetShown(rewardOffers[offerIndex_], false);
    if (!RewardVideoReady()) return;
    // The smaller of the two keeps the draw inside the list: a count of 3 with 2 panels draws
    // index 0 or 1.
    const int count = std::min(videoOfferCount, static_cast<int>(rewardOffers.size()));
    // The draw gives 0 to 9, and 0 to 5 go on to show an offer, which makes six in ten.
    if (Random::Range(0, 10) > 5 || count <= 0) return;
    // Kept in the field so that the next activation knows which panel to hide.
    offerIndex_ = Random::Range(0, count);
    ServicesText::SetShown(rewardOffers[offerIndex_], true);
}

void GameOverOffers::UpdateLanguage() {
    using A = AllLanguages;
    ServicesText::Show(freeCoinsText, A::freeCoinsText(), TextFont::A);
    ServicesText::Show(freeCoinsNoteText, A::textFreeCoinsNote(), TextFont::A);
    ServicesText::Show(freeScoreBoosterText, A::scoreBoostersText(), TextFont::A);
    ServicesText::Show(freeHoverboardsText, A::hoverboardsText(), TextFont::A);
    ServicesText::Show(freeSafeBoxText, A::safeBoxesText(), TextFont::A);
    ServicesText::Show(freeLollipopsText, A::freeLollipopsText(), TextFont::A);
    ServicesText::Show(freeLollipopsNoteText, A::textFreeLollipopsNote(), TextFont::A);
    ServicesText::Show(freeWheelText, A::freeWheelText(), TextFont::A);
    ServicesText::Show(freeWheelNoteText, A::textFreeWheelsNote(), TextFont::A);
    for (const TextRef* button : {&freeCoinsButtonText, &freeLollipopsButtonText, &freeWheelButtonText})
        ServicesText::Show(*button, A::watchAdLongText(), TextFont::A);
}
