// The boot scene, the first scene of the game: the splash, the permission explanation with its
// Next button and the wait text, all driven by PageBoot.
#pragma once

class BootScene {
  public:
    BootScene() = delete;
    static constexpr const char* kName = "Boot";
    static void Build();
};
