// LifeBoxes: the boxes of a run's end as the main scene shows them: the revive box with keys
// only and the one with a video button too (title, countdown ring around a big lollipop, keys
// owned, the price button), the not-enough-keys box and the first-decline bonus box. Each is
// built into the page's box root when the scene has one, else into a root of its own.
#pragma once

class PageMainGame;

namespace LifeBoxes {

// Fills the page's revive, not-enough-keys and bonus boxes and sets the page's labels that
// the boxes show (keys needed and owned, the bonus texts, Apply and Cancel).
void Build(PageMainGame* page);

}  // namespace LifeBoxes
