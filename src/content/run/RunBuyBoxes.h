// RunBuyBoxes: the in-run buy boxes as the main scene shows them (the hoverboard box and the
// score-booster box: the item with its stock, the coins on hand and the run's coins, a green
// price button and a red Cancel) and the parts of the run's item-button template that make it
// a button: its lock, its show and close animation, its fall into a freed row.
#pragma once

namespace engine {
class GameObject;
}
class PageMainGame;

namespace RunBuyBoxes {

// Makes `button` (the page's item-button template, with its "Icon" and "Number") an item button.
void BuildItemButton(engine::GameObject* button);

// Fills the page's two buy-box roots and hands them the resume countdown; also gives the run
// its item-button icons when the registry brought none.
void Build(PageMainGame* page);

}  // namespace RunBuyBoxes
