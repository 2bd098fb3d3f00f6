// TerrainInformation: what the track needs to know about one terrain piece (code, length,
// substitutes, water), and the re-arming of the piece's obstacles and items each time the pooled
// piece is laid out again, at once or spread over the following frames.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TerrainInformation : public engine::Behaviour<TerrainInformation> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::string codeTerrain = "A00";
    float lengthTerrain = 5;
    std::vector<std::string> listTerrainRan;
    int percentRan = 0;
    bool supportMenu = true;
    bool isWaterTerrain = false;
    bool fakeFogWater = false;
    float highFogWater = -2.5f;
    ObjectRef objectRotate;
    ObjectRef objectTwoSide;
    ObjectRef objectWater;
    ObjectRef containDisplays;
    ObjectRef containInsteads;
    ObjectRef coinDisplays;
    ObjectRef coinInsteads;
    std::vector<ObjectRef> listObjectChilds;
    std::vector<ObjectRef> listDisplays;
    std::vector<ObjectRef> listInsteads;
    std::vector<engine::Vector3> listOriginPointDisplays;
    std::vector<engine::Vector3> listOriginPointInsteads;
    int runReset = 0;
    int typeReset = 0;
    bool startReset = false;
    int handelPerTime = 2;

    // Once, right after the pool has made this instance: which objects to re-arm, and where.
    void GetStart();
    // Each time the track lays the piece out; `handleSafe` spreads the work over later frames.
    void Restart(bool handleSafe);
    void Update() override;

    // An object counts as an obstacle or item (rather than a group of them) when one of its
    // components publishes "CallStart"; that operation arms it for a new pass.
    static bool IsArmable(const engine::GameObject* go);
    static void Arm(engine::GameObject* go);

  private:
    void ResetInstead(size_t index);
    void ResetDisplay(size_t index);
};
