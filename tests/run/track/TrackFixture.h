// A small pool of pieces with known lengths and codes, the track on a main camera taking it,
// and stand-ins for the neighbours the track talks to (hero, height fog, sky, praise text).
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "run/track/CreatePoolTerrains.h"
#include "run/track/PieceBuilder.h"
#include "run/track/TerrainController.h"
#include "run/track/TerrainInformation.h"
#include "run/track/TrackHero.h"
#include "run/track/TrackNeighbours.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

// Pieces built bare, whatever components an earlier test had the run attach to them.
class BarePiecesTest : public EngineTest {
  protected:
    // The hooks outlive a single test, so they are cleared before any piece is built; with none
    // set, the builder attaches plain PieceSlots, whose armCount the tests read.
    void SetUp() override {
        EngineTest::SetUp();
        PieceBuilder::SetObstacleHook(nullptr);
        PieceBuilder::SetItemHook(nullptr);
    }
    // References held in Modules are dropped while the engine's objects still exist, then the base
    // class tears those down.
    void TearDown() override {
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }
};

// Scene 0 "Main" (10 entries), 1 "Short" (2), 2 "Bonus" (6), 3 "Temple" (5).
inline const char* kTrackPieces = R"(piece "Start"
	code S0
	length 10
piece "Long"
	code L1
	length 20
	substitutes 0 Q1
piece "Sub"
	code Q1
	length 30
piece "Tunnel"
	code N1
	length 10
	support-menu no
piece "Water"
	code W1
	length 10
	water yes
	fog-water -3
scene "Main" normal
	codes S0 L1 S0 Q1 S0 S0 Q1 N1 W1 S0
scene "Short" normal
	codes S0 S0
scene "Bonus" bonus
	codes S0 S0 S0 S0 S0 L1
scene "Temple" temple
	codes W1 S0 S0 S0 S0
)";

// Stands on a height the test chooses, which comes back as the resume point's heroPoint when the
// track reports one.
class FakeHero : public engine::Behaviour<FakeHero>, public TrackHero {
  public:
    float ground = 0;
    float GetGroundNear() const override { return ground; }
};

class FakeHeightFog : public engine::Behaviour<FakeHeightFog>, public TrackHeightFog {
  public:
    // The argument of each call in order, so a test can ask with back() what the latest scene
    // change requested.
    std::vector<bool> resets;
    void ResetValue(bool resetColorTemple) override { resets.push_back(resetColorTemple); }
};

class FakeSkyRotation : public engine::Behaviour<FakeSkyRotation>, public TrackSkyRotation {
  public:
    // The material handed over last; it stays null until the track sets a sky.
    engine::MaterialPtr material;
    void SetSkyMaterial(const engine::MaterialPtr& m) override { material = m; }
};

class FakeTextEffect : public engine::Behaviour<FakeTextEffect>, public TrackTextEffect {
  public:
    // Kept so that a test can check which object the shown text was told to hide.
    engine::Ref<engine::GameObject> hideObjects;
    void SetHideObjects(const engine::Ref<engine::GameObject>& h) override { hideObjects = h; }
};

class TrackTest : public EngineTest {
  protected:
    // The order matters: restoring the defaults later would wipe gameGuide and poolTerrains, and
    // the pool must be registered before the track that takes it is added.
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        engine::RenderSettings::Reset();
        Modules::gameGuide = "NO";
        pool = MakePool();
        Modules::poolTerrains = pool->gameObject();
        engine::World& world = engine::World::Get();
        // The track's scene lists are filled between BeginBuild and EndBuild, so they are in place
        // when the build is completed.
        world.BeginBuild();
        camera = engine::GameObject::Create("MainCamera");
        camera->tag = "MainCamera";
        fog = camera->AddComponent<FakeHeightFog>();
        sky = camera->AddComponent<FakeSkyRotation>();
        track = camera->AddComponent<TerrainController>();
        track->listIndexScenesNormal = {0, 1};
        track->listIndexScenesBonus = {2};
        track->listIndexScenesTemple = {3};
        world.EndBuild();
    }
    void TearDown() override {
        // Fog and other render settings are static and would carry a temple's colours into the
        // next test.
        Modules::RestoreDefaults();
        engine::RenderSettings::Reset();
        EngineTest::TearDown();
    }

    // Goes through the pool's real loading: templates and scenes are handed over first, then
    // loading is started and driven to its end here, so the pool is complete when it is returned.
    static CreatePoolTerrains* MakePool() {
        PieceBundle b;
        std::string error;
        EXPECT_TRUE(PieceData::Parse(kTrackPieces, "track pieces", b, error)) << error;
        engine::GameObject* go = engine::GameObject::Create("PoolTerrains");
        auto* p = go->AddComponent<CreatePoolTerrains>();
        for (const PieceRecord& r : b.pieces) {
            // Names and templates are parallel lists, so both must grow together, in the same
            // order.
            p->listNameTerrain.push_back(r.name);
            p->listTypeTerrain.emplace_back(PieceBuilder::BuildTemplate(r));
        }
        for (const PieceScene& s : b.scenes) p->listSceneTerrain.emplace_back(s.codes);
        p->StartLoading();
        while (p->GetPercent() < 1) p->FixedUpdate();
        return p;
    }

    // The pooled instance at `position` of `scene`.
    TerrainInformation* Pool(int scene, int position) const {
        // at() makes a wrong scene or position throw rather than read outside the pool.
        return pool->listUseTerrain.at(scene).listTerrain.at(position)->GetComponent<TerrainInformation>();
    }
    // Where each laid-out piece sits in its scene's pool (-1 when it is not from that scene).
    std::vector<int> Positions(int scene) const {
        std::vector<int> out;
        const auto& list = pool->listUseTerrain.at(scene).listTerrain;
        for (const auto& piece : track->listShowTerrain) {
            int at = -1;
            // Instances are matched by identity, not by code. A substitute therefore shows the
            // position it was taken from: {0, 6, 2, 3} means that the instance at 6 stands in the
            // second place.
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].get() == piece->gameObject()) at = static_cast<int>(i);
            out.push_back(at);
        }
        return out;
    }
    // World z of the laid pieces in list order, which on a road laid backwards means falling
    // values.
    std::vector<float> Zs() const {
        std::vector<float> out;
        for (const auto& piece : track->listShowTerrain) out.push_back(piece->transform()->position().z);
        return out;
    }
    // A run laid out from the given resume point.
    void StartAt(int scene, int position, float z = 0, std::string codes = "") {
        // ResetTerrain takes its start from these four globals, so they must all be set before it.
        // Empty codes force nothing and leave substitutes to chance.
        Modules::indexTypeTerrain = scene;
        Modules::indexRunTerrain = position;
        Modules::pointRunTerrain = z;
        Modules::listCodeTerrain = std::move(codes);
        track->ResetTerrain();
    }
    static void Frame(double dt) { engine::World::Get().Step(dt); }

    CreatePoolTerrains* pool = nullptr;
    engine::GameObject* camera = nullptr;
    TerrainController* track = nullptr;
    FakeHeightFog* fog = nullptr;
    FakeSkyRotation* sky = nullptr;
};
