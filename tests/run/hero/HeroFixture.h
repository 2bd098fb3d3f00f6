// A hero from the content model standing on a flat ground piece, in state play, with helpers
// to build obstacles and to hand the hero a contact at a chosen point.
#pragma once

#include "app/EngineSetup.h"
#include "state/GameLayers.h"
#include "content/run/HeroModel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "run/hero/BarrierInformation.h"
#include "run/hero/HeroController.h"
#include "state/Modules.h"
#include "support/EngineTest.h"
#include "tasks/TaskData.h"

class HeroTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics::ResetSettings();
        InstallEngineServices();
        engine::Physics::Install();
        GameLayers::Register();
        Modules::RestoreDefaults();
        TaskData::RestoreDefaults();
        Modules::gameGuide = "NO";
        Modules::timeSaveMeLatest = -100;  // no revive grace
        Modules::statusGame = StatusGame::play;
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Physics::ResetSettings();
        Modules::RestoreDefaults();
    }

    // A ground piece whose top is at `top`; its x scale encodes the lane count.
    static engine::GameObject* Ground(float widthX = 15, float top = 0, const char* name = "Ground") {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->layer = GameLayers::kTerrain;
        g->transform()->localPosition = {0, top - 0.5f, 0};
        g->transform()->localScale = {widthX, 1, 400};
        g->AddComponent<engine::BoxCollider>();
        return g;
    }

    // An obstacle collider with its information, under a parent tagged with the obstacle kind.
    static engine::GameObject* Obstacle(engine::Vector3 position, engine::Vector3 size,
                                        const char* kind = "Barrier", engine::Vector3 euler = {}) {
        engine::GameObject* parent = engine::GameObject::Create(kind);
        parent->tag = kind;
        parent->layer = GameLayers::kBarrier;
        parent->transform()->localPosition = position;
        engine::GameObject* c = engine::GameObject::Create("Collider", parent->transform());
        c->layer = GameLayers::kBarrier;
        c->transform()->localScale = size;
        c->transform()->localRotation = engine::Quaternion::Euler(euler);
        c->AddComponent<engine::BoxCollider>();
        c->AddComponent<BarrierInformation>()->parentBarrier = parent;
        return c;
    }

    // The hero, restarted on the ground and settled.
    HeroController* SpawnHero(float groundWidth = 15) {
        ground = Ground(groundWidth);
        engine::GameObject* copy = engine::Instantiate(HeroModel::BuildTemplate());
        hero = copy->GetComponent<HeroController>();
        Frames(2);
        hero->ReStart(0);
        Frames(30);
        return hero;
    }

    void Touch(engine::GameObject* other, engine::Vector3 point) {
        engine::Collision c;
        c.gameObject = other;
        c.transform = other->transform();
        c.collider = other->GetComponent<engine::Collider>();
        c.point = point;
        engine::ContactPoint p;
        p.point = point;
        c.contacts.push_back(p);
        hero->OnCollisionEnter(c);
    }

    // Runs frames until `done` holds (at most `limit` frames); false when it never did.
    template <class F>
    static bool FramesUntil(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    engine::Vector3 Pos() const { return hero->transform()->position(); }
    void PlaceInLane(int lane) {
        hero->numberLaneOld = hero->numberLaneNew = lane;
        engine::Vector3 p = Pos();
        hero->transform()->SetPosition({5.0f * static_cast<float>(lane), p.y, 0});
        hero->oldPointBefore = {5.0f * static_cast<float>(lane), p.y, 0};
    }
    std::string AnimatorState() const {
        auto* ani = hero->aniHero.get();
        if (ani->IsInTransition()) return ani->GetNextAnimatorStateInfo().name;
        return ani->GetCurrentAnimatorStateInfo().name;
    }

    engine::GameObject* ground = nullptr;
    HeroController* hero = nullptr;
};
