// The built-in terrain pieces and scenes (data/terrains.txt, compiled in) and the two pool
// carriers of the loading scene: the terrain pools and the run's other pools.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "run/track/PieceData.h"

namespace Terrains {
// The built-in pieces, parsed once. Null, with `error` set, when the data does not parse.
const PieceBundle* BuiltIn(std::string* error = nullptr);
// The scene indexes of one kind ("normal", "bonus" or "temple") in the built-in scene list.
std::vector<int> SceneIndexes(std::string_view kind);
// Gives the obstacles of every piece template built from now on their run components, with the
// trains' horn. Call before any template is built.
void InstallObstacles();
// The liveries a train's wagons are painted in, one drawn for each pass.
std::vector<engine::MaterialPtr> TrainLiveries();
// The mist laid over water pieces at their fog height, hidden until the track shows it.
engine::GameObject* BuildFogWater(engine::Transform* parent);
// The object carrying CreatePoolTerrains, with the built-in templates, names and sequences.
engine::GameObject* CreatePoolTerrainsObject(bool useLocalAsset = true);
// The object carrying HighItemsController, with its sky coins and sky items made and hidden.
engine::GameObject* CreatePoolOthersObject();
}  // namespace Terrains
