// The main scene's objects (see MainGameScene.h).
#include "content/MainGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "state/DebugController.h"

using namespace engine;

void MainGameScene::Build() {
    GameObject* root = GameObject::Create("CanvasDebug");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = 100;
    GameObject* text = GameObject::Create("TextDebug", root->transform());
    auto* rt = text->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-20, -20};
    auto* label = text->AddComponent<Label>();
    label->fontSize = 12;
    label->raycastTarget = false;
    // The overlay is a developer's tool: kept, but not drawn, in the game as shipped.
    label->color = Color{1, 1, 1, 0};
    auto* debug = root->AddComponent<DebugController>();
    debug->textDebug = label;
}
