// PointStartEnd: one path of a passing plane: where it appears, where it leaves, and whether it
// keeps pace with the run.
#pragma once

#include "engine/core/Math.h"

class PointStartEnd {
  public:
    engine::Vector3 pointStart;
    engine::Vector3 pointEnd;
    bool speedFollow = false;

    PointStartEnd() = default;
    PointStartEnd(engine::Vector3 start, engine::Vector3 end, bool follow)
        : pointStart(start), pointEnd(end), speedFollow(follow) {}
};
