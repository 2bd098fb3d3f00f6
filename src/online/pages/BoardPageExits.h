// BoardPageExits: how the results page and the tier page are left: Play starts a run from the
// main page (a new one after a game over), Home shows the main page, and another page opens
// in their place; each with its click sound.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BoardPageExits {
  public:
    BoardPageExits() = delete;
    // `page` is the page's own component, on its root's "MainCamera".
    static void Play(const engine::Component* page);
    static void Home(const engine::Component* page);
    // Hides the page's root, shows `root` and calls its page's CallStart.
    static void Open(const engine::Component* page, const engine::Ref<engine::GameObject>& root);
    static engine::GameObject* RootOf(const engine::Component* page);
};
