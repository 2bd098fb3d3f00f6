// RectMask2D: clips the element's children to its rectangle, without needing a graphic.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask2D final : public Behaviour<RectMask2D> {};

}  // namespace engine
