// The components that show the gear in use on a model: a board's and a jetpack's mesh and
// material by the code tried or chosen, and the board carried on the hero's back while none is
// ridden.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct SetupMeshHoverboard {
    std::string id;
    engine::MeshPtr mesh;  // none: the primitive kept
    engine::PrimitiveType primitive = engine::PrimitiveType::Box;
    engine::MaterialPtr material;
};

struct SetupMeshJetpack {
    std::string id;
    engine::MeshPtr mesh;
    engine::PrimitiveType primitive = engine::PrimitiveType::Box;
    engine::MaterialPtr material;
};

// Dresses its parent's mesh renderer with the look of the board in use, each time it is active.
class ChangeMeshHoverboard : public engine::Behaviour<ChangeMeshHoverboard> {
  public:
    std::vector<SetupMeshHoverboard> listHoverboard;
    std::string oldCode;

    void OnEnable() override;
};

class ChangeMeshJetpack : public engine::Behaviour<ChangeMeshJetpack> {
  public:
    std::vector<SetupMeshJetpack> listJetpack;
    std::string oldCode;

    void OnEnable() override;
};

// Shows `meshShowSkis` (a board on the hero's back) while the player owns a board, none is
// attached at `boneControllSkis`, no jetpack runs and the board in use is not a hoverbike.
class CheckUseSkis : public engine::Behaviour<CheckUseSkis> {
  public:
    engine::Ref<engine::GameObject> boneControllSkis;
    engine::Ref<engine::GameObject> meshShowSkis;

    void FixedUpdate() override;
};
