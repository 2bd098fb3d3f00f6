#include "content/Scenes.h"

#include "engine/core/World.h"

namespace Scenes {

const std::string kFirstScene = "Boot";

void RegisterAll() {
    // The boot page comes with the start-up flow; until then the first scene is empty.
    engine::World::Get().RegisterScene(kFirstScene, [] {});
}

}  // namespace Scenes
