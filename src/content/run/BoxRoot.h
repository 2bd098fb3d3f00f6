// The root object of one of the run page's message boxes.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace BoxRoot {

// The page's own root when the scene made one; else a hidden full-screen root with the box
// animator, on a canvas of that name made once for its boxes, which `field` then holds.
engine::GameObject* For(engine::Ref<engine::GameObject>& field, const char* name, const char* canvasName);

}  // namespace BoxRoot
