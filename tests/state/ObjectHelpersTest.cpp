// The object helpers of the state holder and the debug overlay's trim and frame-rate lines.
#include <string>

#include "BootTest.h"
#include "engine/core/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "state/DebugController.h"

using namespace engine;

namespace {

GameObject* Child(const char* name, GameObject* parent) {
    return GameObject::Create(name, parent->transform());
}

std::string Lines(int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i) s += (i > from ? "\n" : "") + std::to_string(i);
    return s;
}

}  // namespace

class ObjectHelpersTest : public BootTest {};

TEST_F(ObjectHelpersTest, ChildLookUpIsDepthFirstAndSkipsTheObjectItself) {
    GameObject* obj = GameObject::Create("X");
    GameObject* a = Child("A", obj);
    GameObject* b = Child("X", obj);
    GameObject* c = Child("X", a);
    (void)b;
    EXPECT_EQ(Modules::GetChildGameObject(obj, "X"), c);
    EXPECT_EQ(Modules::GetChildGameObject(obj, "A"), a);
    EXPECT_EQ(Modules::GetChildGameObject(a, "A"), nullptr);
    EXPECT_EQ(Modules::GetChildGameObject(obj, "x"), nullptr);  // case counts
    EXPECT_EQ(Modules::GetChildGameObject(nullptr, "X"), nullptr);
}

TEST_F(ObjectHelpersTest, SetLayerWithAndWithoutChildren) {
    LayerMask::SetLayerName(12, "ShowModel");
    const int hero = LayerMask::NameToLayer("ShowModel");
    ASSERT_EQ(hero, 12);
    GameObject* root = GameObject::Create("Root");
    GameObject* child = Child("Child", root);
    GameObject* grandchild = Child("Grandchild", child);
    Modules::SetLayer(root, "ShowModel", false);
    EXPECT_EQ(root->layer, hero);
    EXPECT_EQ(child->layer, 0);
    Modules::SetLayer(root, "ShowModel", true);
    EXPECT_EQ(grandchild->layer, hero);
}

TEST_F(ObjectHelpersTest, SetAllRendererSkipsNamedBranches) {
    GameObject* root = GameObject::Create("Root");
    GameObject* keep = Child("Skis", root);
    GameObject* below = Child("Board", keep);
    GameObject* other = Child("Body", root);
    for (GameObject* g : {root, keep, below, other}) g->AddComponent<MeshRenderer>();
    Modules::SetAllRenderer(root->transform(), {"Skis"}, false);
    EXPECT_FALSE(root->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(other->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(keep->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(below->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(ObjectHelpersTest, ShareRewardCheck) {
    Modules::listHeroUnlock = {"001", "002"};
    EXPECT_TRUE(Modules::CheckReceivedFB());
    Modules::listHeroUnlock = {"001", "003"};
    EXPECT_FALSE(Modules::CheckReceivedFB());
}

TEST_F(ObjectHelpersTest, TryGetValueTable) {
    using D = Modules::DictionaryExtensions;
    const D::Dictionary dict{{"digits", std::string("12")},
                             {"letters", std::string("ab")},
                             {"int", 7},
                             {"float", 2.5f},
                             {"empty", std::monostate{}},
                             {"big", std::string("99999999999")},
                             {"spaced", std::string(" 42 ")}};
    int i = -1;
    EXPECT_TRUE(D::TryGetValue(&dict, "digits", i));
    EXPECT_EQ(i, 12);
    EXPECT_FALSE(D::TryGetValue(&dict, "letters", i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(D::TryGetValue(&dict, "int", i));
    EXPECT_EQ(i, 7);
    EXPECT_FALSE(D::TryGetValue(&dict, "missing", i));
    EXPECT_FALSE(D::TryGetValue(&dict, "empty", i));
    EXPECT_FALSE(D::TryGetValue(&dict, "big", i));  // out of range is a failed conversion
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(D::TryGetValue(&dict, "spaced", i));
    EXPECT_EQ(i, 42);
    EXPECT_FALSE(D::TryGetValue<int>(nullptr, "int", i));
    float f = 0;
    EXPECT_TRUE(D::TryGetValue(&dict, "int", f));
    EXPECT_EQ(f, 7.0f);
    std::string s;
    EXPECT_TRUE(D::TryGetValue(&dict, "float", s));
    EXPECT_EQ(s, "2.5");
    long long big = 0;
    EXPECT_TRUE(D::TryGetValue(&dict, "big", big));
    EXPECT_EQ(big, 99999999999LL);
}

TEST_F(ObjectHelpersTest, DebugTrimKeepsTheLast30Lines) {
    EXPECT_EQ(DebugController::TrimLines(Lines(1, 31)), Lines(2, 31));
    EXPECT_EQ(DebugController::TrimLines(Lines(1, 30)), Lines(1, 30));
    // Empty pieces count as lines.
    EXPECT_EQ(DebugController::TrimLines(std::string(30, '\n')), std::string(29, '\n'));
}

TEST_F(ObjectHelpersTest, DebugOverlayWritesFpsAndTrims) {
    for (bool fps : {true, false}) {
        SCOPED_TRACE(fps);
        World::Reset();
        World::Get().BeginBuild();
        GameObject* go = GameObject::Create("Debug");
        auto* label = go->AddComponent<Label>();
        auto* debug = go->AddComponent<DebugController>();
        debug->textDebug = label;
        debug->checkFPS = fps;
        World::Get().EndBuild();
        EXPECT_EQ(Modules::textDebug.get(), label);
        label->text = Lines(1, 40);
        RunFor(1.01, 0.01);
        EXPECT_EQ(label->text.find("\nFPS:100") != std::string::npos, fps) << label->text;
        RunFor(2.0, 0.01);
        const size_t lines = std::count(label->text.begin(), label->text.end(), '\n') + 1;
        EXPECT_EQ(lines, 30u);
    }
}

TEST_F(ObjectHelpersTest, DebugReadoutKeepsOneSizeWhileTheFrameRateHolds) {
    World::Reset();
    World::Get().BeginBuild();
    GameObject* go = GameObject::Create("Debug");
    auto* label = go->AddComponent<Label>();
    go->AddComponent<DebugController>()->textDebug = label;
    World::Get().EndBuild();
    // Past 30 s the readout is full; from then on it never grows between the 3 s trims.
    RunFor(31.0, 1.0 / 64);
    const std::string full = label->text;
    for (int second = 0; second < 7; ++second) {
        RunFor(1.0, 1.0 / 64);
        SCOPED_TRACE(second);
        EXPECT_EQ(std::count(label->text.begin(), label->text.end(), '\n') + 1, 30);
        EXPECT_EQ(label->text.size(), full.size());
        EXPECT_EQ(label->text.substr(label->text.rfind('\n') + 1), "FPS:64.0");
    }
}
