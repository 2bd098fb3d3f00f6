// The main page's camera object (see MainCamera.h).
#include "state/MainCamera.h"

#include "engine/core/Transform.h"
#include "state/Modules.h"

engine::GameObject* MainCamera::Of(engine::GameObject* root) {
    if (!root) return nullptr;
    engine::Transform* camera = root->transform()->Find("CamContent/MainCamera");
    return camera ? camera->gameObject() : nullptr;
}

// Looked up anew on each call, so no pointer is kept from an earlier page; null when the page or
// its camera is absent.
engine::GameObject* MainCamera::Object() {
    return Of(Modules::containMainGame.get());
}
