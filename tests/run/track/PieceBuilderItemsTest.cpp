// The models that pieces show inside their power-up pick-ups: every power-up is told apart by its
// colours, turns as one model, and only the hoverbike hides with hoverbike content off.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "TrackFixture.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "run/items/GearEffects.h"
#include "run/track/PieceBuilder.h"
#include "run/track/PieceData.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Builds single pick-ups by kind name and inspects the result, without a piece or track around
// them. One test collects the colours under each item's "Mesh" child and compares them between
// kinds; the other activates items with hoverbikes off and then on. Both walk kPowerUps, so a new
// power-up is covered only once it is added there.
class PieceBuilderItemsTest : public BarePiecesTest {
  protected:
    static GameObject* Build(const char* kind) {
        PieceItem item;
        item.typeItem = PieceData::ItemKind(kind);
        return PieceBuilder::BuildItem(item, nullptr);
    }
};

using Colour = std::tuple<float, float, float>;

// Inactive renderers count too, and a colour used twice counts once. An item without a "Mesh"
// child gives an empty set, which fails the size check in the caller.
std::set<Colour> ColoursOf(GameObject* item) {
    std::set<Colour> out;
    Transform* mesh = item->transform()->Find("Mesh");
    if (!mesh) return out;
    for (MeshRenderer* mr : mesh->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
        if (const MaterialPtr& m = mr->material()) out.insert({m->color.r, m->color.g, m->color.b});
    return out;
}

const char* const kPowerUps[] = {"sneaker",    "magnet",    "jetpack", "trampoline", "xpoint",
                                 "hoverboard", "hoverbike", "jetball", "doubleCoin"};

TEST_F(PieceBuilderItemsTest, EachPowerUpWearsColoursNoOtherPowerUpOrCoinSharesWhole) {
    std::map<std::string, std::set<Colour>> looks;
    for (const char* kind : kPowerUps) {
        GameObject* item = Build(kind);
        const std::set<Colour> colours = ColoursOf(item);
        EXPECT_GE(colours.size(), 2u) << kind << " is more than one plain shape";
        // The model turns about its own upright axis: its group carries no tilt of its own.
        Transform* mesh = item->transform()->Find("Mesh");
        ASSERT_NE(mesh, nullptr) << kind;
        EXPECT_EQ(mesh->localRotation, Quaternion::Euler({0, 0, 0})) << kind;
        looks[kind] = colours;
    }
    looks["coin"] = ColoursOf(Build("coin"));
    // Sets may overlap but not be equal. The a < b test compares each pair once and skips an item
    // against itself: ten looks give 45 pairs.
    for (const auto& [a, ca] : looks)
        for (const auto& [b, cb] : looks)
            if (a < b) {
                EXPECT_NE(ca, cb) << a << " and " << b << " look alike";
            }
}

TEST_F(PieceBuilderItemsTest, OnlyTheHoverbikeHidesWhileHoverbikesAreOff) {
    for (const char* kind : kPowerUps) {
        GameObject* item = Build(kind);
        const bool bike = std::string(kind) == "hoverbike";
        EXPECT_EQ(item->GetComponent<TurnOffHoverbike>() != nullptr, bike) << kind;
        item->SetActive(true);
        // Read straight after SetActive, with no frame in between, so the hoverbike must switch
        // itself off during activation.
        EXPECT_EQ(item->activeSelf(), !bike) << kind;
    }
    // Set before the new item is built and activated, since activation is when the hiding happens.
    Modules::allowHoverbike = true;
    GameObject* bike = Build("hoverbike");
    bike->SetActive(true);
    EXPECT_TRUE(bike->activeSelf());
}

}  // namespace
