// The main scene's objects (see MainGameScene.h).
#include "content/boot/MainGameScene.h"

#include <memory>

#include "content/run/ChaserModel.h"
#include "content/run/DroneModels.h"
#include "content/run/GearModels.h"
#include "content/run/HeroModel.h"
#include "content/run/LifeBoxes.h"
#include "content/run/ParcelModels.h"
#include "content/menus/MenuPage.h"
#include "content/run/PauseBoxes.h"
#include "content/run/RunBuyBoxes.h"
#include "content/run/RunHud.h"
#include "content/run/RunScenery.h"
#include "content/services/ServicesObjects.h"
#include "content/services/ServicesScene.h"
#include "content/run/Terrains.h"
#include "content/online/BoardPictures.h"
#include "content/tasks/DailyBoxes.h"
#include "content/tasks/TaskBoxes.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "state/GetCountryPlayer.h"
#include "online/LeaderAvatar.h"
#include "online/LoadListEnemy.h"
#include "run/chaser/CameraController.h"
#include "run/chaser/CurvedController.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/ChangeHeightFog.h"
#include "run/scenery/RotateSkyBox.h"
#include "run/track/TerrainController.h"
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
    // The run's pace: 26 units a second at the start speed, growing every 3 s to the cap in about
    // five minutes; two points for each unit run, so the score counts up briskly.
    track->maxShowTerrainFront = 4;
    track->numEditSpeed = 40;
    track->pointBySpeed = 2;
    track->timeChangeSpeed = 3;
    track->stepSpeedMove = 0.008f;
    track->destanShowMore = 15;
    // Each pass of a train draws one of these liveries for its wagons.
    if (Modules::listMaterTrain.empty()) Modules::listMaterTrain = Terrains::TrainLiveries();
    track->fakeFogWater = Terrains::BuildFogWater(container->transform());
    // ---- End of the track ----

    // ---- The main page: menu and run display, the hero, the page on the main camera ----
    {
        // The camera's menu-to-run animation is the page's: its end starts the run's intro, and
        // the page's reset takes the camera back to the menu view.
        auto rig = std::make_shared<AnimatorController>();
        rig->name = "CameraMenu";
        rig->defaultState = "CameraMenu";
        rig->AddState("CameraMenu", 1.0f, true);
        rig->AddState("CameraMenuToRun", 1.0f).Event(1.0f, "StartMainGame");
        rig->AddState(CameraController::kStateMenuRun, 1.0f, true);
        rig->AddParameter("TriPlay", AnimatorParameterType::Trigger);
        rig->AddParameter("TriRun", AnimatorParameterType::Trigger);
        rig->AddParameter("TriReset", AnimatorParameterType::Trigger);
        rig->AddTransition("CameraMenu", "CameraMenuToRun").When("TriPlay");
        rig->AddTransition("CameraMenu", "CameraMenuToRun").When("TriRun");
        rig->AddTransition("CameraMenuToRun", CameraController::kStateMenuRun).AtExitTime(1.0f);
        rig->AddTransition("CameraMenuToRun", "CameraMenu").When("TriReset");
        rig->AddTransition(CameraController::kStateMenuRun, "CameraMenu").When("TriReset");
        camera->GetComponent<Animator>()->SetController(rig);

        GearModels::Publish();
        // Until the gear registry carries heroes, the scene supplies its own template.
        bool haveHero = false;
        for (const auto& entry : Modules::listHeroUse) haveHero = haveHero || static_cast<bool>(entry);
        if (!haveHero) Modules::listHeroUse.push_back(HeroModel::BuildTemplate());

        auto* page = camera->AddComponent<PageMainGame>();
        page->containMainGame = container;
        page->parentCam = camContent;
        page->createEnemyLeft = GameObject::Find("ContainGameMain/Chaser");
        page->curveJump.AddKey(0, 0);
        page->curveJump.AddKey(0.3f, 1.4f);
        page->curveJump.AddKey(0.6f, 0);
        page->Invoke("RunJumpIdleMenu", 3);

        GameObject* canvas = GameObject::Create("CanvasMainGame");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->sortingOrder = 10;
        auto fullScreen = [](const char* name, Transform* parent) {
            GameObject* object = GameObject::Create(name, parent);
            auto* rect = object->AddComponent<RectTransform>();
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->sizeDelta = {0, 0};
            return object;
        };
        auto label = [](const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                        int fontSize, TextAlign align) {
            GameObject* object = GameObject::Create(name, parent);
            auto* rect = object->AddComponent<RectTransform>();
            rect->anchorMin = rect->anchorMax = anchor;
            rect->anchoredPosition = pos;
            rect->sizeDelta = size;
            auto* text = object->AddComponent<Label>();
            text->fontSize = fontSize;
            text->alignment = align;
            text->color = Color{1, 1, 1, 1};
            text->raycastTarget = false;
            return text;
        };

        // The menu: the whole screen is the Play button, under the "Tap to play" line.
        GameObject* menu = fullScreen("UIMenu", canvas->transform());
        menu->AddComponent<Image>()->color = Color{0, 0, 0, 0};
        menu->AddComponent<Button>()->onClick.AddCall(camera, "ClickPlayGame", Arg(true));
        page->containUIMenu = menu;
        page->textTapToPlay = label("TextTapToPlay", menu->transform(), {0.5f, 0.5f}, {0, -320}, {440, 60},
                                    34, TextAlign::MiddleCenter);
        page->textTotalSkis = label("TextTotalSkis", menu->transform(), {0, 1}, {70, -40}, {120, 40}, 24,
                                    TextAlign::MiddleLeft);
        page->textTotalKeys = label("TextTotalKeys", menu->transform(), {1, 1}, {-70, -40}, {120, 40}, 24,
                                    TextAlign::MiddleRight);

        // The run: a full-screen input area for the gestures, the score and the coins on top.
        GameObject* play = fullScreen("UIPlay", canvas->transform());
        play->AddComponent<Image>()->color = Color{0, 0, 0, 0};
        auto* area = play->AddComponent<EventTrigger>();
        Ref<PageMainGame> target = page;
        area->Add(EventTriggerType::PointerDown).AddListener([target](const PointerEventData& e) {
            if (PageMainGame* p = target.get()) p->InputButtonDown(e.position);
        });
        area->Add(EventTriggerType::Drag).AddListener([target](const PointerEventData& e) {
            if (PageMainGame* p = target.get()) p->InputButtonStay(e.position);
        });
        area->Add(EventTriggerType::PointerUp).AddListener([target](const PointerEventData&) {
            if (PageMainGame* p = target.get()) p->InputButtonUp();
        });
        page->containUIPlay = play;
        RunHud::Build(page, camera, play);
        RunHud::BuildBoxRoots(page);
        LifeBoxes::Build(page);
        RunBuyBoxes::Build(page);
        RunScenery::Build(page, container, camera);
        DroneModels::Build(page, camera);
        ParcelModels::Build(page, play->transform());
        MenuPage::Build(page, canvas);
        TaskBoxes::Build(page);
        PauseBoxes::Build(page);
        DailyBoxes::Build(page);
        GearModels::DressRun(container, canvas);
        play->SetActive(false);
    }
    // ---- End of the main page ----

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
    ServicesObjects::Build();
    ServicesScene::Build();

    // ---- The online boards: the start-up sync, the player's country and the flags ----
    GameObject* online = GameObject::Create("LoadListEnemy", container->transform());
    online->AddComponent<GetCountryPlayer>()->listSpriteFlags = BoardPictures::Flags();
    online->AddComponent<LoadListEnemy>();
    camera->AddComponent<LeaderAvatar>();
}
