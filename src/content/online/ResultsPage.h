// ResultsPage: the results and weekly boards page as the scene places it on its page root's
// "MainCamera": the run's score and coins with the double-coins button, the three board tabs
// with their loading panels and board templates (podium and list rows with avatar, flag,
// badge and like button), the week widget, the video offers and the navigation buttons.
#pragma once

namespace engine {
class GameObject;
}

class ResultsPage {
  public:
    ResultsPage() = delete;
    static void Build(engine::GameObject* root);
};
