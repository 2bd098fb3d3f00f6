// A bare menu for the prize pages: the page roots the pages open and return to, each with a
// "MainCamera", and the stored counts read back through the tamper-checked store.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/EngineTest.h"

// The results page and the shop as far as the prize pages open them.
class FixturePage : public engine::Behaviour<FixturePage> {
  public:
    static void BindOperations(engine::Operations<FixturePage>& ops) {
        ops.Bind("CallStart", &FixturePage::CallStart);
    }
    void CallStart() { ++starts; }
    int starts = 0;
};

class RewardPageFixture : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        GameObject* main = engine::GameObject::Create("ContainGameMain");
        GameObject* content = engine::GameObject::Create("CamContent", main->transform());
        engine::GameObject::Create("MainCamera", content->transform());
        Modules::containMainGame = main;
        Modules::containShopItem = Root("ContainShopItem");
        Modules::containAchievement = Root("ContainAchievement");
        Camera(Modules::containShopItem)->AddComponent<FixturePage>();
        Camera(Modules::containAchievement)->AddComponent<FixturePage>();
        Modules::containOpenBox = Root("ContainOpenBox");
        Modules::containWheelSpin = Root("ContainWheelSpin");
        Modules::containScratchCard = Root("ContainScratchCard");
        Modules::containHoverboardUnlocked = Root("ContainHoverboardUnlocked");
        main->SetActive(false);
    }
    void TearDown() override {
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }
    using GameObject = engine::GameObject;

    static GameObject* Root(const char* name) {
        GameObject* root = GameObject::Create(name);
        GameObject::Create("MainCamera", root->transform());
        root->SetActive(false);
        return root;
    }
    static GameObject* Camera(const Modules::ObjectRef& root) {
        return root->transform()->Find("MainCamera")->gameObject();
    }
    static std::string Stored(const char* key) { return SaveLoadData::LoadData(key); }
    // The one page root shown now, by its state-holder field's object name.
    static std::string Shown() {
        std::string shown;
        for (const Modules::ObjectRef* r :
             {&Modules::containMainGame, &Modules::containShopItem, &Modules::containAchievement,
              &Modules::containOpenBox, &Modules::containWheelSpin, &Modules::containScratchCard})
            if (GameObject* g = r->get(); g && g->activeSelf())
                shown += (shown.empty() ? "" : "+") + g->name();
        return shown;
    }
};
