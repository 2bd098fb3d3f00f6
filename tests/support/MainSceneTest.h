// The main scene built in-process the way the game builds it (scenes registered, the terrain and
// sky-item pools filled as the loading scene fills them, "MainGame" loaded), for tests that
// drive its components directly. Runs past the first-run guide unless a test says otherwise.
#pragma once

#include <gtest/gtest.h>

#include "app/EngineSetup.h"
#include "content/boot/Scenes.h"
#include "content/run/Terrains.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "run/hero/HeroController.h"
#include "run/page/PageMainGame.h"
#include "run/track/CreatePoolTerrains.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

class MainSceneTest : public EngineTest {
  protected:
    // What the scene's start reads that a test wants otherwise (the guide, the platform).
    virtual void BeforeLoad() {}

    void SetUp() override {
        EngineTest::SetUp();
        InstallEngineServices();
        engine::UiSystem::Reset();
        Modules::RestoreDefaults();
        Modules::gameGuide = "NO";
        engine::Screen::SetSize(480, 800);
        BeforeLoad();
        // The game registers its scenes (and the item behaviour they install) before the
        // loading scene fills the pools.
        Scenes::RegisterAll();
        engine::GameObject* pools = Terrains::CreatePoolTerrainsObject();
        auto* pool = pools->GetComponent<CreatePoolTerrains>();
        pool->StartLoading();
        while (pool->GetPercent() < 1) pool->FixedUpdate();
        Modules::poolTerrains = pools;
        Modules::poolOthers = Terrains::CreatePoolOthersObject();
        engine::World::Get().LoadSceneNow("MainGame");
        Step(2);
        engine::GameObject* camera = engine::GameObject::Find("ContainGameMain/CamContent/MainCamera");
        ASSERT_TRUE(camera);
        page = camera->GetComponent<PageMainGame>();
        ASSERT_TRUE(page);
    }
    void TearDown() override {
        Modules::RestoreDefaults();
        EngineTest::TearDown();
        engine::UiSystem::Reset();
    }

    // Frames as the program runs them: this frame's input, then the world's step.
    static void Step(int n) {
        for (int i = 0; i < n; ++i) {
            engine::World::Get().Step(1.0 / 60.0);
            engine::Input::BeginFrame();
        }
    }
    static HeroController* Hero() {
        return Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
    }
    // The tap on Play, the intro, and half a second of play.
    void StartRun() {
        page->containUIMenu->GetComponent<engine::Button>()->Press();
        for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i) Step(1);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        Step(30);
        ASSERT_TRUE(Hero());
    }

    PageMainGame* page = nullptr;
};
