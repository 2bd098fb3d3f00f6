// PieceBuilder: turns a piece record into an inactive template object tree (meshes, colliders on
// the run's layers, obstacle and item objects, coin rows) with its TerrainInformation wired up,
// ready for the pools to copy.
//
// Template layout, under the piece's root (which carries TerrainInformation):
//   Ground        track surfaces on "KLT-Terrain"
//   Scenery       always shown; TwoSide (objectTwoSide) and Water (objectWater) when given
//   Displays      obstacles and items shown on each pass (containDisplays)
//   Insteads      obstacles and items hidden on each pass (containInsteads)
//   CoinDisplays  and CoinInsteads: one child per coin row, one grandchild per coin
// An obstacle's children are its shapes in file order (lights last, under "Lights"); an item's
// child "Mesh" is the model shown inside it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "run/track/PieceData.h"

class PieceBuilder {
  public:
    // What makes an obstacle or item object armable. Unset, a PieceSlot is attached; the run
    // installs its own obstacle and item components here.
    // What a piece file shows in place of an obstacle (`other`) and with it (`more`): item
    // objects and coin rows, built among the piece's insteads so each pass hides them first.
    struct ObstacleExtras {
        std::vector<engine::GameObject*> other, more;
    };
    using ObstacleHook =
        std::function<void(engine::GameObject*, const PieceObstacle&, const ObstacleExtras&)>;
    using ItemHook = std::function<void(engine::GameObject*, const PieceItem&)>;
    static void SetObstacleHook(ObstacleHook hook);
    static void SetItemHook(ItemHook hook);

    // The template of a piece, inactive under World::TemplateRoot().
    static engine::GameObject* BuildTemplate(const PieceRecord& piece);
    // One item object (also used for the sky coins and items of the run's pools).
    static engine::GameObject* BuildItem(const PieceItem& item, engine::Transform* parent);

    // The index of a named layer, claiming a free one when no layer has that name yet.
    static int LayerFor(const std::string& name);
};
