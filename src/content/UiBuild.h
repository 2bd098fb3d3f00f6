// Small helpers the scene builders share for laying out UI objects.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UiBuild {

// A new object under `parent` with a rectangle anchored and placed as given (canvas units).
inline engine::RectTransform* MakeRect(const char* name, engine::Transform* parent, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, engine::Vector2 pos, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

// A new object whose rectangle fills its parent's.
inline engine::RectTransform* Fill(const char* name, engine::Transform* parent) {
    return MakeRect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

}  // namespace UiBuild
