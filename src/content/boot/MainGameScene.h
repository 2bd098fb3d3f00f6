// The main scene "MainGame". The run, its pages and the menus are built into it; until then it
// holds the debug overlay.
#pragma once

class MainGameScene {
  public:
    MainGameScene() = delete;
    static void Build();
};
