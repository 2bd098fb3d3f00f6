// GearPage: builds the gear page into its root: the header with coins, keys and the best score,
// the four tabs, the lit display stage with the hero carousel, each tab's detail panel (note,
// buy and trial buttons) and thumbnail strip, Play and Rank; the thumbnail templates, the hero
// display models, the unlock effects and the hop, and the dump of the gear a run rides.
#pragma once

namespace engine {
class GameObject;
}

class GearPage {
  public:
    GearPage() = delete;
    // Builds the page under `root` (the root's "MainCamera" carries the page).
    static void Build(engine::GameObject* root);
};
