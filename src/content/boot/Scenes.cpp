// The game's scenes, registered by name: the boot scene first, then the loading scene and the
// main scene.
#include "content/boot/Scenes.h"

#include "state/GameLayers.h"
#include "run/items/RunItems.h"

#include "content/boot/BootScene.h"
#include "content/boot/LoadDataScene.h"
#include "content/boot/MainGameScene.h"
#include "content/run/Terrains.h"
#include "engine/core/World.h"
#include "engine/platform/Permissions.h"
#include "state/LoadController.h"

namespace Scenes {

const std::string kFirstScene = BootScene::kName;

void RegisterAll() {
    // The permission answers need their pump before any page can ask.
    engine::Permissions::Install();
    GameLayers::Register();
    // Track items get their run behaviour before any piece template is built.
    RunItems::Install();
    Terrains::InstallObstacles();
    engine::World& world = engine::World::Get();
    world.RegisterScene(kFirstScene, &BootScene::Build);
    world.RegisterScene(LoadController::kSceneLoadData, &LoadDataScene::Build);
    world.RegisterScene(LoadController::kSceneMainGame, &MainGameScene::Build);
}

}  // namespace Scenes
