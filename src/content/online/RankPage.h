// RankPage: the all-time tier page as the scene places it on its page root's "MainCamera":
// the header with the totals and the best score, the four tier lists (title, row template,
// rows) in one scrolling column, the loading panel and the Play, Home and boards buttons.
#pragma once

namespace engine {
class GameObject;
}

class RankPage {
  public:
    RankPage() = delete;
    static void Build(engine::GameObject* root);
};
