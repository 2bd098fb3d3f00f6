// PageScratchCard: one scratch card per pending card. The prize is drawn when the card shows
// and printed under a silver cover; rubbing more than 80 per cent of it away, or "QUICK
// SCRATCH", pays it once. A new press after that shows the next card, or leaves by
// Modules.nextPageScratchCard.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Label;
}  // namespace engine

class PageScratchCard : public engine::Behaviour<PageScratchCard> {
  public:
    using TextRef = engine::Ref<engine::Label>;

    TextRef textKey, textCoin, textBox, textStatus, textTitleItem, textNoteItem, textTitleCard, textDateCard,
        textProgress, textDetailsCard, textQuickScratch;
    engine::Ref<engine::GameObject> butQuickScratch, meshSurfaceCard;
    engine::Ref<engine::Image> iconShow;
    TextRef valueShow;
    std::vector<engine::SpritePtr> listIconBonus;
    engine::Ref<engine::Animator> myAniCard;
    engine::AudioClipPtr audioShowCard;

    static void BindOperations(engine::Operations<PageScratchCard>& ops);

    void Update() override;

    void CallStart();
    void ButtonQuickScratch();
    void HandleBonus();

    // The amount a prize index pays for a draw: the fixed coin amounts, or the range's.
    static int DrawAmount(int index);

    bool isDone() const { return isDone_; }
    int indexBonus() const { return indexBonus_; }
    int valueBonus() const { return valueBonus_; }

  private:
    void Leave();

    bool isDone_ = false;
    int indexBonus_ = 0;
    int valueBonus_ = 0;
    bool armed_ = true;
};
