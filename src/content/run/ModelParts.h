// ModelParts: the two helpers the run's model builders share: a plain material, and a primitive
// part placed, sized and turned under its parent.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace ModelParts {

inline engine::MaterialPtr Paint(const std::string& name, engine::Color c,
                                 engine::Color glow = engine::Color::black()) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    m->color = c;
    m->emission = glow;
    m->transparent = c.a < 1;
    return m;
}

inline engine::GameObject* Part(const char* name, engine::Transform* parent, engine::PrimitiveType shape,
                                engine::Vector3 at, engine::Vector3 size, const engine::MaterialPtr& paint,
                                engine::Vector3 euler = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->transform()->localScale = size;
    go->transform()->SetLocalEulerAngles(euler);
    auto* mr = go->AddComponent<engine::MeshRenderer>();
    mr->primitive = shape;
    mr->SetMaterial(paint);
    return go;
}

}  // namespace ModelParts
