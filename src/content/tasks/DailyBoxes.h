// DailyBoxes: the menu's daily mission and challenge boxes, their rows inside the pause box, and
// the catalogues behind them: the mission items with their icons and the challenge letters.
#pragma once

class PageMainGame;

namespace DailyBoxes {

void Build(PageMainGame* page);

}  // namespace DailyBoxes
