// The main scene's objects (see MainGameScene.h).
#include "content/MainGameScene.h"

#include <memory>

#include "content/ChaserModel.h"
#include "content/Terrains.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "run/CameraController.h"
#include "run/ChangeHeightFog.h"
#include "run/CurvedController.h"
#include "run/RotateSkyBox.h"
#include "run/TerrainController.h"
#include "state/DebugController.h"
#include "state/Modules.h"

using namespace engine;

void MainGameScene::Build() {
    // The world's look: a day sky fading into fog, soft ambient light and a low sun.
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color{0.78f, 0.86f, 0.95f};
    RenderSettings::fogStartDistance = 60.0f;
    RenderSettings::fogEndDistance = 160.0f;
    RenderSettings::ambientLight = Color{0.45f, 0.47f, 0.52f};
    RenderSettings::skyTopColor = Color{0.26f, 0.52f, 0.86f};
    RenderSettings::skyHorizonColor = Color{0.78f, 0.86f, 0.95f};
    RenderSettings::skyBottomColor = Color{0.6f, 0.66f, 0.72f};

    GameObject* container = GameObject::Create("ContainGameMain");
    GameObject* camContent = GameObject::Create("CamContent", container->transform());
    GameObject* camera = GameObject::Create("MainCamera", camContent->transform());
    camera->tag = "MainCamera";
    camera->transform()->localPosition = {0, 7.5f, -9.0f};
    camera->transform()->SetLocalEulerAngles({18, 0, 0});
    auto* cam = camera->AddComponent<Camera>();
    cam->fieldOfView = 60.0f;
    cam->farClipPlane = 220.0f;

    // ---- The follow camera, height fog, sky turn, horizon bend and chaser ----
    {
        // The menu-to-run animation ends in "CameraMenuRun", where the follow takes over.
        auto rig = std::make_shared<AnimatorController>();
        rig->name = "CameraMenu";
        rig->defaultState = "CameraMenu";
        rig->AddState("CameraMenu", 1.0f, true);
        rig->AddState("CameraMenuToRun", 1.0f);
        rig->AddState(CameraController::kStateMenuRun, 1.0f, true);
        rig->AddParameter("TriRun", AnimatorParameterType::Trigger);
        rig->AddTransition("CameraMenu", "CameraMenuToRun").When("TriRun");
        rig->AddTransition("CameraMenuToRun", CameraController::kStateMenuRun).AtExitTime(1.0f);
        camera->AddComponent<Animator>()->SetController(rig);
        auto* follow = camera->AddComponent<CameraController>();
        follow->originPoint = camera->transform()->localPosition;
        follow->originAngle = {18, 0, 0};
        // Switched on only for a balloon or drone ride; the track still resets it.
        camera->AddComponent<ChangeHeightFog>()->SetEnabled(false);
        camera->AddComponent<RotateSkyBox>()->speed = 1;

        GameObject* bend = GameObject::Create("CurvedWorld", container->transform());
        bend->AddComponent<CurvedWorld>();
        auto* curved = bend->AddComponent<CurvedController>();
        curved->minXBend = -1.2f;
        curved->maxXBend = 1.2f;
        curved->minYBend = 0.4f;
        curved->maxYBend = 1.4f;
        curved->minXBias = 0;
        curved->maxXBias = 10;
        curved->minYBias = 0;
        curved->maxYBias = 10;

        ChaserModel::Build(container->transform());
    }
    // ---- End of the follow camera and chaser ----

    // ---- The track: on the main camera, laying out the pieces pooled at loading ----
    Modules::colorFogNormal = RenderSettings::fogColor;
    Modules::colorFogTemple = Color{0.86f, 0.78f, 0.62f};
    auto* track = camera->AddComponent<TerrainController>();
    track->listIndexScenesNormal = Terrains::SceneIndexes("normal");
    track->listIndexScenesBonus = Terrains::SceneIndexes("bonus");
    track->listIndexScenesTemple = Terrains::SceneIndexes("temple");
    // The built-in bonus road has four pieces, and a road shows one more than this backwards.
    track->maxShowTerrainBack = 3;
    // Laid out in the first frame, once the track has taken the pools; the main page's reset
    // lays it out again for every run.
    track->Invoke("ResetTerrain", 0);
    // ---- End of the track ----

    GameObject* sun = GameObject::Create("Directional Light", container->transform());
    sun->transform()->SetLocalEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->intensity = 1.1f;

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
