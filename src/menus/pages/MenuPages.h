// MenuPages: opens a menu page by name. A page is a root object held by the state holder with
// its page component on the root's child "MainCamera"; opening it hides the page before, shows
// the root and calls the page's CallStart. A page that is not in the scene (or whose root has
// no page component answering the call yet) leaves the player on the main page instead, so no
// button ever ends on an empty screen.
#pragma once

#include <string_view>

#include "engine/core/Operations.h"

namespace engine {
class GameObject;
}

class MenuPages {
  public:
    MenuPages() = delete;

    // The root of a page by any of the names the game gives it: the state holder's field
    // ("containShopItem") or a return name ("ShopItems", "ShowAchievement", "WheelSpin",
    // "ShowWheelSpin", "ShowOpenBox", "MainMenu", "MenuGame"). Null when unknown or absent.
    static engine::GameObject* Root(std::string_view name);
    // A page root's page object, its child "MainCamera"; null without a root or the child.
    static engine::GameObject* PageObject(engine::GameObject* root);

    // Opens the named page in place of `from` (the main page root when null) and calls
    // `operation` with `arg` on its "MainCamera". The main page's names show the main page.
    // Returns whether the page itself opened; when it did not, the main page shows.
    static bool Open(std::string_view name, engine::GameObject* from = nullptr,
                     std::string_view operation = "CallStart", const engine::Arg& arg = {});
    static bool OpenRoot(engine::GameObject* root, engine::GameObject* from = nullptr,
                         std::string_view operation = "CallStart", const engine::Arg& arg = {});

    // Back to the main page from `from` (hidden unless it is the main page root); after a
    // finished run the main page is reset for the next one.
    static void ShowMainPage(engine::GameObject* from = nullptr);
};
