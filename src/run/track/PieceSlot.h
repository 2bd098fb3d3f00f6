// PieceSlot: what a piece's obstacle or item was made from (its kind and chance to show), kept on
// the object the piece builder made for it. Until the run's own obstacle and item components are
// attached in its place, arming a slot ("CallStart") shows it on a roll of its chance.
#pragma once

#include <string>

#include "engine/core/Component.h"

class PieceSlot : public engine::Behaviour<PieceSlot> {
  public:
    bool isObstacle = false;
    std::string obstacleKind;  // "Barrier", "MonoTrain" or "GroundTrain" for an obstacle
    int typeItem = -1;         // the item kind for an item
    int percentShow = 100;
    float speedMove = 0;
    bool heightItem = false;
    int armCount = 0;  // times armed, for checks of the re-arming

    void CallStart();
    static void BindOperations(engine::Operations<PieceSlot>& ops);
};
