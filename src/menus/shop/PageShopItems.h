// PageShopItems: the shop page: three tabs (consumables for coins, upgrades of the timed
// power-ups, free stuff for rewarded videos), the coin and key counts and the best score, and
// the buttons home, to a run and to the boards. The back key goes home.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

class PageShopItems : public engine::Behaviour<PageShopItems> {
  public:
    using TextRef = engine::Ref<engine::Label>;
    using TextList = std::vector<TextRef>;
    using ObjectRef = engine::Ref<engine::GameObject>;

    TextRef textKey, textCoin, textHighScore, textTotalScore;
    ObjectRef panelBuyItem, panelUpgrades, panelFreeStuff;
    engine::Ref<engine::Image> iconSkisBuy, iconSkisUpgrade, iconJetpackUpgrade;
    TextRef textBuyItemA, textUpgradeB, textSingleUse, textPlay;
    TextList textBuy;
    TextRef textHoverboard, textHoverboardNote, textChestBox, textChestBoxNote, textHeadStart,
        textHeadStartNote, textScoreBooster, textScoreBoosterNote, textWheelSpin, textWheelSpinNote;
    TextRef textJetpack, textJetpackNote, textSuperSneaker, textSuperSneakerNote, textMagnet, textMagnetNote,
        textMultiplier, textMultiplierNote, textHoverbike, textHoverbikeNote, textHoverboardU,
        textHoverboardUNote, textJetBall, textJetBallNote, textDouble, textDoubleNote;
    TextRef freeStuffText, freeCoinsText, freeLollipopsText, upgradesBoostsText, freeCoinsNoteText,
        freeLollipopsNoteText, scoreBoostersText, safeBoxText, hoverboardsText;
    TextList buttonItemsText, buttonBoostsText, buttonFreeText, buttonWatchAd, noConnectionText;
    std::vector<ObjectRef> listSingleItems;

    // The rewarded-video service: shows the video for a reward id (5 to 10 on this page). Unset
    // until that service is in the game; the free-stuff buttons then only click.
    static inline std::function<void(int)> showRewardVideo;

    static void BindOperations(engine::Operations<PageShopItems>& ops);

    void OnEnable() override;
    void Update() override;

    void CallStart();
    void UpdateCoins();
    void UpdateKeys();
    void ChangeAllLanguage();
    void ButtonBuyItemClick();
    void ButtonUpgradesClick();
    void ButtonFreeStuffClicked();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void RewardClicked(int rewardId);

  private:
    void ShowTab(engine::GameObject* tab);
};
