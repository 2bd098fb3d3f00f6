// PageRank: the all-time tier page. Four lists of players by their all-time score (Legendary,
// Diamond, Gold, Silver), each fetched from the server; a loading panel shows until all four
// answered, then the lists. A reply with unreadable rows still counts as answered.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

class PageRank : public engine::Behaviour<PageRank> {
  public:
    using TextRef = engine::Ref<engine::Label>;
    using ObjectRef = engine::Ref<engine::GameObject>;
    static constexpr int kTiers = 4;

    TextRef textKey, textCoin, textHighScore, textPlay;
    // Legendary, Diamond, Gold, Silver: child 0 of each list is its title, child 1 the row
    // template, the filled rows follow.
    ObjectRef parentTier[kTiers];
    TextRef textTier[kTiers];
    engine::Color colorLight[kTiers] = {
        {1, 0.85f, 0.85f, 1}, {0.85f, 0.92f, 1, 1}, {1, 0.95f, 0.8f, 1}, {0.92f, 0.92f, 0.95f, 1}};
    ObjectRef panelLoading, panelList;
    int statusGet = 0;

    void CallStart();
    void ChangeAllLanguage();
    void CheckShowPanelList();
    void GetScoreTier(int tier);
    void FillTier(int tier, const std::string& reply);
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void Update() override;

    static void BindOperations(engine::Operations<PageRank>& ops) {
        ops.Bind("CallStart", &PageRank::CallStart);
        ops.Bind("CheckShowPanelList", &PageRank::CheckShowPanelList);
        ops.Bind("ButtonPlayClick", &PageRank::ButtonPlayClick);
        ops.Bind("ButtonGoHomeClick", &PageRank::ButtonGoHomeClick);
        ops.Bind("ButtonRankClick", &PageRank::ButtonRankClick);
    }
};
