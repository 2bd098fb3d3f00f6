// The application going to the background pauses a run on the game scene, once, and nothing
// else: not in the menu, not while the resume count runs, not in another scene, not without
// the resume count in the scene.
#include <gtest/gtest.h>

#include "ServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "run/page/PageMainGame.h"
#include "services/MediationAdsController.h"
#include "state/LoadController.h"

using namespace engine;

namespace {

// Stands for the pause box: counts the main page's pause calls.
class PauseStandIn : public Behaviour<PauseStandIn> {
  public:
    static inline int pauses = 0;
    void ButtonPauseGameClick() { ++pauses; }
    static void BindOperations(Operations<PauseStandIn>& ops) {
        ops.Bind("ButtonPauseGameClick", &PauseStandIn::ButtonPauseGameClick);
    }
};

class BackgroundPauseTest : public ServicesTest {
  protected:
    void Load(const char* scene, bool withCount) {
        World::Get().RegisterScene(scene, [this, withCount] {
            GameObject* main = GameObject::Create("ContainGameMain");
            GameObject* cam = GameObject::Create("CamContent", main->transform());
            GameObject* camera = GameObject::Create("MainCamera", cam->transform());
            page = camera->AddComponent<PageMainGame>();
            page->containMainGame = main;  // as the scene sets it, so the page publishes its root
            camera->AddComponent<PauseStandIn>();
            count = GameObject::Create("MesCountTime");
            count->SetActive(false);
            if (withCount) page->mesCountTime = count;
            GameObject::Create("MediationAdsController")->AddComponent<MediationAdsController>();
        });
        World::Get().LoadSceneNow(scene);
        PauseStandIn::pauses = 0;
    }
    PageMainGame* page = nullptr;
    GameObject* count = nullptr;
};

TEST_F(BackgroundPauseTest, GoingToTheBackgroundPausesARunOnce) {
    struct Case {
        const char* scene;
        StatusGame status;
        bool counting;
        int pauses;
        bool withCount = true;
    };
    const Case cases[] = {
        {LoadController::kSceneMainGame, StatusGame::play, false, 1},
        {LoadController::kSceneMainGame, StatusGame::menu, false, 0},
        {LoadController::kSceneMainGame, StatusGame::over, false, 0},
        {LoadController::kSceneMainGame, StatusGame::play, true, 0},
        {LoadController::kSceneLoadData, StatusGame::play, false, 0},
        {LoadController::kSceneMainGame, StatusGame::play, false, 0, false},  // no resume count in the scene
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(static_cast<int>(c.status)) +
                     (c.counting ? " counting" : ""));
        World::Reset();
        MediationAdsController::Instance = nullptr;
        Load(c.scene, c.withCount);
        Modules::statusGame = c.status;
        count->SetActive(c.counting);
        World::Get().BroadcastApplicationPause(true);
        World::Get().BroadcastApplicationPause(false);  // coming back shows nothing
        EXPECT_EQ(PauseStandIn::pauses, c.pauses);
        EXPECT_FALSE(MediationAdsController::Instance->isPaused());
    }
}

}  // namespace
