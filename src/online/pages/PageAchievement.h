// PageAchievement: the results and weekly boards page, the last page after a run and the
// boards page of the menus. It shows the run's (or the player's) score and coins, offers the
// run's coins once more for a video after a run, posts the player's score and then fills the
// COUNTRY, WORLD and DOGECOIN boards, each a podium for places 1 to 3 and a list below, with
// avatars, flags, badges and likes; it counts down the end of the board week.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "online/BoardRows.h"

class PageAchievement : public engine::Behaviour<PageAchievement> {
  public:
    using TextRef = engine::Ref<engine::Label>;
    using ObjectRef = engine::Ref<engine::GameObject>;
    enum class Board { Country = 0, World = 1, Dogecoin = 2 };

    TextRef textKey, textCoin, textHighScore, textHighCoin, fbScore;
    engine::Ref<engine::Button> doubleCoin;
    TextRef textDoubleCoin, textPlay, textScore, textNoName;
    // Per board (COUNTRY, WORLD, DOGECOIN): the panel template, the tab, the loading panel and
    // the tab's title label.
    ObjectRef listTemp[3], parentList[3], panelLoading[3];
    TextRef textTab[3];
    ObjectRef panelTop[3];
    // The chosen hero, shown at pointShowHero in heroStage (a copy of its idle model; stunned
    // after a run).
    ObjectRef heroStage, mainCharacter;
    engine::Vector3 pointShowHero{0, 0, 0}, scaleShowHero{1, 1, 1};

    int weekNow = -1;
    int timeLeft = -1;
    bool statusPost = false;
    engine::Color colorBlinkCoinA{1, 1, 1, 1}, colorBlinkCoinB{0, 1, 0, 1}, colorBlinkTextA{0, 0, 0, 1},
        colorBlinkTextB{1, 1, 1, 1};

    void CallStart();
    void ChangeAllLanguage();
    void PostScore();
    void PostScoreWorld();
    void GetScore(Board board);
    void FillBoard(Board board, const std::string& reply);
    void UpdateTimeLeft();
    void BlinkDoubleCoin();
    void HandleReward();
    void CallReward(bool earned);
    std::string GetInfoWeek() const;
    std::string GetInfoTimeLeft() const;

    void ButtonTopCountryClick() { ShowTab(Board::Country); }
    void ButtonTopWorldClick() { ShowTab(Board::World); }
    void ButtonTopDogecoinClick() { ShowTab(Board::Dogecoin); }
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void WatchVideoRewardClicked(int choice);
    void Update() override;

    // The page on Modules::containAchievement's "MainCamera", or null.
    static PageAchievement* Find();
    static engine::HttpFields BoardFields(Board board);

    static void BindOperations(engine::Operations<PageAchievement>& ops) {
        ops.Bind("CallStart", &PageAchievement::CallStart);
        ops.Bind("PostScoreWorld", &PageAchievement::PostScoreWorld);
        ops.Bind("UpdateTimeLeft", &PageAchievement::UpdateTimeLeft);
        ops.Bind("BlinkDoubleCoin", &PageAchievement::BlinkDoubleCoin);
        ops.Bind("HandleReward", &PageAchievement::HandleReward);
        ops.Bind("CallReward", &PageAchievement::CallReward);
        ops.Bind("ButtonTopCountryClick", &PageAchievement::ButtonTopCountryClick);
        ops.Bind("ButtonTopWorldClick", &PageAchievement::ButtonTopWorldClick);
        ops.Bind("ButtonTopDogecoinClick", &PageAchievement::ButtonTopDogecoinClick);
        ops.Bind("ButtonPlayClick", &PageAchievement::ButtonPlayClick);
        ops.Bind("ButtonGoHomeClick", &PageAchievement::ButtonGoHomeClick);
        ops.Bind("ButtonHeroClick", &PageAchievement::ButtonHeroClick);
        ops.Bind("ButtonShopClick", &PageAchievement::ButtonShopClick);
        ops.Bind("WatchVideoRewardClicked", &PageAchievement::WatchVideoRewardClicked);
    }

    // What the dump shows of the boards.
    int rowsShown(Board board) const { return rowsShown_[static_cast<int>(board)]; }
    bool answered(Board board) const { return answered_[static_cast<int>(board)]; }
    bool doubleCoinOffered() const { return doubleOffered_; }

  private:
    void ShowTab(Board board);
    void ShowHero(bool afterRun);
    void FillEntry(engine::GameObject* entry, const BoardRow& row, Board board, bool podium);
    void LoadPicture(const std::string& url, engine::Image* target);
    void ShowLoading(Board board, bool shown);
    bool Open() const;

    int rowsShown_[3] = {0, 0, 0};
    bool answered_[3] = {false, false, false};
    bool doubleOffered_ = false;
    int postWaits_ = 0;
};
