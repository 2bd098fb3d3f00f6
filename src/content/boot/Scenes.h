// The game's scenes: each is a builder function that makes the scene's objects.
#pragma once

#include <string>

namespace Scenes {
// The scene the program starts in.
extern const std::string kFirstScene;
// Registers every scene of the game with the engine.
void RegisterAll();
}  // namespace Scenes
