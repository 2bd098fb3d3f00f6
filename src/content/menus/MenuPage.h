// MenuPage: the main page's menu as the scene places it: the page roots of the menu pages
// (each with its "MainCamera"), the counters, the page and box buttons with their icons and
// labels, the settings, rate, share and invite boxes, and the shop page.
#pragma once

namespace engine {
class GameObject;
}

class PageMainGame;

class MenuPage {
  public:
    MenuPage() = delete;

    // `canvas` is the main page's canvas, holding the menu group `page->containUIMenu`.
    static void Build(PageMainGame* page, engine::GameObject* canvas);
};
