// PageOpenMysteryBox: opens the pending mystery boxes one by one. A closed box draws its prize
// when tapped (coins, lollipops, hoverboards, head starts or score boosters); a rewarded video's
// fixed prize is shown at once. A shown prize may be doubled once by a video, or a tap goes on
// to the next box, else to the page named by Modules.nextPageOpenBox.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menus/pages/PrizeGrant.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class ItemBonusInformation;

class PageOpenMysteryBox : public engine::Behaviour<PageOpenMysteryBox> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Label>;

    // Prize templates by kind: 0 coins, 1 keys, 2 hoverboards, 3 head starts (and the fixed
    // prize of one more box), 4 score boosters, 5 wheel spin.
    std::vector<ObjectRef> listItemBonus;
    ObjectRef containItemBonus, mysteryBox, effectExplosion, effectAura, iconBox;
    TextRef textKey, textCoin, textBox, textStatus, textTitleItem, textNoteItem, textButtonDoubleReward;
    float timeCreateItem = 0.5f;
    int hoverbardReward = 0;
    int scoreboosterReward = 0;
    ObjectRef buttonDoubleReward;

    static void BindOperations(engine::Operations<PageOpenMysteryBox>& ops);

    void Update() override;

    void CallStart();
    void CallStartReward(int _rewardId);
    void TapScene();
    void AllowClickTap();
    void CreateItemBonus();
    void CreateItemReward();
    void DoubleRewardClicked();
    void DoubleTheReward();

    // The kind a random box pays for a draw r of 0 to 99.
    static int KindForDraw(int r, bool withHoverbikes);
    // A random coin amount as the box pays it: at least 100, in whole hundreds.
    static int CoinAmount(float drawn);

    bool openDone() const { return openDone_; }
    bool allowTap() const { return allowTap_; }
    int valueRan() const { return valueRan_; }

  private:
    void Prepare(bool fixedPrize);
    void Leave();
    // Copies the prize template of `index` into the prize parent; its record, when it has one.
    ItemBonusInformation* ShowPrize(int index);
    void ShowTitle(bool fixedPrize);
    void RefreshCounts();
    PrizeGrant::Kind KindShown() const;

    bool openDone_ = false;
    bool allowTap_ = true;
    bool reward_ = false;
    bool doubled_ = false;
    int rewardId_ = 0;
    int valueRan_ = 0;
    int indexInfo_ = 0;
    ObjectRef mysteryBoxUse_, effectAuraUse_, itemBonus_;
};
