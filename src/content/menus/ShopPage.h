// ShopPage: the shop page as the scene places it on its page root's "MainCamera": the header
// with the coin and key counts and the best score, the three tabs (items, upgrades, free
// stuff), their scrolling rows and the home, play and boards buttons.
#pragma once

namespace engine {
class GameObject;
}

class ShopPage {
  public:
    ShopPage() = delete;
    static void Build(engine::GameObject* root);
};
