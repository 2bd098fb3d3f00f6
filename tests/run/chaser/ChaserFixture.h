// A run in play with a display-only hero (it runs none of its own steps, so tests place it) as
// the playing hero, and the chaser model behind it.
#pragma once

#include "content/run/ChaserModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/HeroController.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

class ChaserFixture : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        Modules::statusGame = StatusGame::play;
        heroObject = engine::GameObject::Create("Hero");
        hero = heroObject->AddComponent<HeroController>();
        hero->onlyShowMenu = 1;
        Modules::mainCharacter = heroObject;
        chaserObject = ChaserModel::Build(nullptr);
        enemy = chaserObject->GetComponent<EnemyController>();
        animator = chaserObject->GetComponent<engine::Animator>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Modules::RestoreDefaults();
        engine::Time::SetTimeScale(1);
    }

    engine::Vector3 ChaserAt() const { return chaserObject->transform()->position(); }
    bool PartsShown() const { return chaserObject->transform()->GetChild(0)->gameObject()->activeSelf(); }
    void PlaceHero(engine::Vector3 p) { heroObject->transform()->SetPosition(p); }

    engine::GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    engine::GameObject* chaserObject = nullptr;
    EnemyController* enemy = nullptr;
    engine::Animator* animator = nullptr;
};
