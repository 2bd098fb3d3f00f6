// Cameras, the render queue, the curved-world controller, fog and the null backend: everything
// about rendering that works without a display.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/null/NullBackend.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The fixture sets the screen to 540 by 960 and resets the render settings before each test. Most
// tests then create cameras and boxes and ask either a static lookup or a RenderQueue for the
// result. Queue tests share one path: MakeCamera, some MakeBox calls, Build for that camera, then
// a look at the opaque and transparent lists. Their camera stays at the origin looking along +z,
// so a box's z is also its depth.
class SceneComponents : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        RenderSettings::Reset();
    }
    static Camera* MakeCamera(const char* name, const char* tag = "MainCamera") {
        GameObject* go = GameObject::Create(name);
        go->tag = tag;
        return go->AddComponent<Camera>();
    }
    static MeshRenderer* MakeBox(Vector3 at, MaterialPtr m, int layer = 0) {
        GameObject* go = GameObject::Create("Box");
        go->layer = layer;
        go->transform()->localPosition = at;
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMaterial(std::move(m));
        return r;
    }
};

TEST_F(SceneComponents, MainCameraIsTheFirstActiveEnabledOneTaggedMainCamera) {
    // Made first, so a lookup that went by age and ignored the tag would pick it.
    Camera* untagged = MakeCamera("Ui", "Untagged");
    Camera* first = MakeCamera("A");
    Camera* second = MakeCamera("B");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    World::Get().DestroyImmediate(untagged->gameObject());
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
}

TEST_F(SceneComponents, CamerasDrawInDepthOrder) {
    Camera* high = MakeCamera("High");
    // The camera that draws last is made first, so creation order cannot pass for depth order.
    high->depth = 5;
    Camera* low = MakeCamera("Low");
    low->depth = -1;
    std::vector<Camera*> order;
    Camera::AllEnabled(order);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], low);
    EXPECT_EQ(order[1], high);
}

TEST_F(SceneComponents, ScreenPointsRoundTripThroughRays) {
    Camera* cam = MakeCamera("Cam");
    cam->transform()->localPosition = {1, 2, -10};
    cam->transform()->localRotation = Quaternion::Euler(10, 20, 0);
    // The centre of the screen looks straight ahead.
    Ray centre = cam->ScreenPointToRay({270, 480});
    Vector3 fwd = cam->transform()->forward();
    EXPECT_NEAR(Vector3::Dot(centre.direction, fwd), 1.0f, 1e-4f);
    for (Vector2 px : {Vector2{0, 0}, Vector2{540, 960}, Vector2{100, 700}}) {
        Ray r = cam->ScreenPointToRay(px);
        // Any distance along the ray must land on the same pixel; 25 is just one point in front of
        // the camera.
        Vector3 s = cam->WorldToScreenPoint(r.GetPoint(25));
        EXPECT_NEAR(s.x, px.x, 0.05f);
        EXPECT_NEAR(s.y, px.y, 0.05f);
        EXPECT_GT(s.z, 0);
    }
    // Up in the world is up on the screen: a smaller y, since screen points start at the top.
    Vector3 ahead = cam->transform()->position() + fwd * 10;
    EXPECT_LT(cam->WorldToScreenPoint(ahead + cam->transform()->up()).y, cam->WorldToScreenPoint(ahead).y);
    // Behind the camera z turns negative. Callers need that sign, since x and y alone do not tell
    // front from back.
    EXPECT_LT(cam->WorldToScreenPoint(cam->transform()->position() - fwd * 5).z, 0);
}

TEST_F(SceneComponents, QueueKeepsOnlyWhatTheCameraSees) {
    LayerMask::SetLayerName(9, "KLT-Night");
    Camera* cam = MakeCamera("Cam");
    // Clears bit 9 alone, so the other layers stay visible.
    cam->cullingMask = ~(1u << 9);
    auto mat = std::make_shared<Material>();
    MeshRenderer* shown = MakeBox({0, 0, 5}, mat);
    MakeBox({0, 0, 6}, mat, 9);                               // culled layer
    MakeBox({0, 0, 7}, mat)->SetEnabled(false);               // disabled renderer
    MakeBox({0, 0, 8}, mat)->gameObject()->SetActive(false);  // inactive object
    MakeBox({0, 0, 9}, nullptr);                              // no material
    auto custom = std::make_shared<Mesh>();                   // an empty custom mesh
    MakeBox({0, 0, 10}, mat)->mesh = custom;

    RenderQueue q;
    q.Build(*cam);
    // Each box after the first breaks one condition and is otherwise in view, so a second entry
    // here means that one of those conditions is not applied.
    ASSERT_EQ(q.opaque().size(), 1u);
    EXPECT_EQ(q.opaque()[0].mesh->get(), shown->drawnMesh().get());
    EXPECT_NEAR(q.opaque()[0].depth, 5.0f, 1e-4f);
    EXPECT_TRUE(q.transparent().empty());
}

TEST_F(SceneComponents, QueueLeavesOutWhatIsWhollyOutOfViewUnlessTheBendBringsItIn) {
    Camera* cam = MakeCamera("Cam");
    cam->farClipPlane = 200;
    auto mat = std::make_shared<Material>();
    MakeBox({0, 0, 5}, mat);                                          // ahead
    MakeBox({0, 0, -5}, mat);                                         // behind
    MakeBox({0, 0, 250}, mat);                                        // past the far plane
    MakeBox({40, 0, 10}, mat);                                        // far off to the side
    // Four times the size and centred at 0.5, it spans z from -1.5 to 2.5. The camera is inside
    // it, so it must be kept though part of it lies behind.
    MakeBox({0, 0, 0.5f}, mat)->transform()->localScale = {4, 4, 4};  // around the camera
    MakeBox({0, 40, 60}, mat);  // above the view at 60 deep: ~34.6 units of half-height there
    RenderQueue q;
    q.Build(*cam);
    // The box ahead and the one around the camera stay; the other four are out of view.
    EXPECT_EQ(q.opaque().size(), 2u);
    EXPECT_EQ(q.culled(), 4);

    // A bend of 2 drops points at 60 deep by 7.2 units: the box above comes into view.
    auto* cw = GameObject::Create("CurvedWorld")->AddComponent<CurvedWorld>();
    // The box's centre drops from 40 to 32.8, under the 34.6 limit at that depth. Culling must
    // therefore test the bent position, not the one in the scene.
    cw->yBend = 2;
    // Build starts afresh, so the same queue can be used again without keeping old entries.
    q.Build(*cam);
    EXPECT_EQ(q.opaque().size(), 3u);
}

TEST_F(SceneComponents, QueueGroupsOpaqueByMaterialAndSortsTransparentFarToNear) {
    Camera* cam = MakeCamera("Cam");
    auto red = std::make_shared<Material>(), blue = std::make_shared<Material>();
    auto glass = std::make_shared<Material>();
    glass->transparent = true;
    auto faded = std::make_shared<Material>();
    faded->color.a = 0.5f;  // see-through by its colour alone
    // Materials alternate with depth: drawn from near to far, the six boxes would switch material
    // five times.
    for (int i = 0; i < 6; ++i) MakeBox({0, 0, 5.0f + i}, i % 2 ? red : blue);
    // Made at depths 4, 20 and 12, so neither creation order nor its reverse gives the expected
    // 20, 12, 4.
    MakeBox({0, 0, 4}, glass);
    MakeBox({0, 0, 20}, faded);
    MakeBox({0, 0, 12}, glass);

    RenderQueue q;
    q.Build(*cam);
    ASSERT_EQ(q.opaque().size(), 6u);
    int changes = 0;
    for (size_t i = 1; i < q.opaque().size(); ++i)
        if (q.opaque()[i].material->get() != q.opaque()[i - 1].material->get()) ++changes;
    // Two materials in two unbroken groups leave exactly one switch.
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(q.transparent().size(), 3u);
    // Blending mixes with what is already drawn, so farther surfaces have to come first. The two
    // glass boxes end up on either side of the faded one: depth wins over grouping by material.
    EXPECT_NEAR(q.transparent()[0].depth, 20, 1e-4f);
    EXPECT_NEAR(q.transparent()[1].depth, 12, 1e-4f);
    EXPECT_NEAR(q.transparent()[2].depth, 4, 1e-4f);
}

TEST_F(SceneComponents, ASecondMaterialIsASecondPass) {
    Camera* cam = MakeCamera("Cam");
    MeshRenderer* r = MakeBox({0, 0, 5}, std::make_shared<Material>());
    r->materials.push_back(std::make_shared<Material>());
    // An empty slot is skipped: three entries in the list give two passes.
    r->materials.push_back(nullptr);
    RenderQueue q;
    q.Build(*cam);
    EXPECT_EQ(q.opaque().size(), 2u);
}

TEST_F(SceneComponents, CopiesOfARendererAreDrawnToo) {
    Camera* cam = MakeCamera("Cam");
    MeshRenderer* r = MakeBox({0, 0, 5}, std::make_shared<Material>());
    r->primitive = PrimitiveType::Sphere;
    // The copy sits in the same place as the original, so both are in view and both must be
    // counted.
    GameObject* copy = Instantiate(r->gameObject());
    auto* cr = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->primitive, PrimitiveType::Sphere);
    // The copy shares the material object instead of getting its own, so a change to the material
    // shows on both.
    EXPECT_EQ(cr->material(), r->material());
    RenderQueue q;
    q.Build(*cam);
    EXPECT_EQ(q.opaque().size(), 2u);
    World::Get().DestroyImmediate(copy);
    // The queue has to be built again after the destruction, because its old entries still
    // describe the copy.
    q.Build(*cam);
    EXPECT_EQ(q.opaque().size(), 1u);
}

TEST_F(SceneComponents, CurvedWorldBendsOnlyWhileItsObjectIsOn) {
    EXPECT_EQ(CurvedWorld::Current(), nullptr);
    GameObject* go = GameObject::Create("CurvedWorld");
    auto* cw = go->AddComponent<CurvedWorld>();
    cw->yBend = 2.0f;
    cw->yBias = 10.0f;
    cw->xBend = -1.0f;
    EXPECT_EQ(CurvedWorld::Current(), cw);
    // Nothing moves before the bias distance; past it the drop grows with the square.
    EXPECT_FLOAT_EQ(CurvedWorld::Current()->OffsetAt(5).down, 0.0f);
    // Only the distance past the bias counts: 20 - 10 = 10, squared 100. At 30 it is 20, squared
    // 400, so twice the way past the bias gives four times the drop.
    EXPECT_FLOAT_EQ(cw->OffsetAt(20).down, 2.0f * 100 * CurvedWorld::kScale);
    EXPECT_FLOAT_EQ(cw->OffsetAt(30).down, 2.0f * 400 * CurvedWorld::kScale);
    // The bias set above belongs to y alone, so the sideways bend takes the full 30, squared 900.
    // The negative bend gives a negative right offset, to the left.
    EXPECT_FLOAT_EQ(cw->OffsetAt(30).right, -1.0f * 900 * CurvedWorld::kScale);
    go->SetActive(false);  // the player's "curved world" setting off
    EXPECT_EQ(CurvedWorld::Current(), nullptr);
}

TEST_F(SceneComponents, LinearFogFactor) {
    RenderSettings::fogStartDistance = 70;
    RenderSettings::fogEndDistance = 130;
    // 500 is far past the end distance, yet the factor stays at 1, meaning no fog, until the
    // switch is on.
    EXPECT_EQ(RenderSettings::FogFactor(500), 1.0f) << "fog off";
    RenderSettings::fog = true;
    // Between the two distances the factor is (end - distance) / (end - start): at 100 that is 30
    // / 60 = 0.5. Outside them it is held at 1 and 0.
    const struct { float distance, factor; } table[] = {{0, 1}, {70, 1}, {100, 0.5f}, {130, 0}, {1000, 0}};
    for (auto c : table) EXPECT_NEAR(RenderSettings::FogFactor(c.distance), c.factor, 1e-5f) << c.distance;
    // A start past the end (the flight's fog can be squeezed that far) is a hard edge, not NaN.
    RenderSettings::fogStartDistance = 40;
    // The plain formula would turn round here: at 29 it gives 1 / -10, which clamps to full fog,
    // and at 31 it gives -1 / -10 = 0.1. The expected values put clear view before the end and
    // full fog after it.
    RenderSettings::fogEndDistance = 30;
    EXPECT_EQ(RenderSettings::FogFactor(29), 1.0f);
    EXPECT_EQ(RenderSettings::FogFactor(31), 0.0f);
}

TEST_F(SceneComponents, LightShinesAlongItsForwardAxis) {
    EXPECT_EQ(Light::Current(), nullptr);
    GameObject* go = GameObject::Create("Sun");
    // A quarter turn about x tips the forward axis from +z to straight down, hence the y of -1
    // below.
    go->transform()->localRotation = Quaternion::Euler(90, 0, 0);
    auto* l = go->AddComponent<Light>();
    ASSERT_EQ(Light::Current(), l);
    Vector3 d = l->direction();
    EXPECT_NEAR(d.y, -1.0f, 1e-5f);
}

TEST_F(SceneComponents, NullBackendRunsWithoutADisplay) {
    NullBackend b;
    std::string error;
    ASSERT_TRUE(b.Open(480, 800, "Endless Runner", &error)) << error;
    // Opening replaces the fixture's 540 by 960 with the size asked for, as code that reads Screen
    // needs.
    EXPECT_EQ(Screen::width(), 480);
    EXPECT_EQ(Screen::height(), 800);
    EXPECT_TRUE(b.PollEvents());
    b.RenderFrame();
    // Failure is reported by the return value and the text; nothing is thrown.
    EXPECT_FALSE(b.Screenshot("/tmp/never.png", &error));
    EXPECT_EQ(error, "screenshots need the window");
    EXPECT_FALSE(b.Open(0, 800, "x", &error));
    EXPECT_NE(error.find("positive"), std::string::npos);
    b.Close();
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocation hooks (its header ships with clang only).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));

namespace {
int allocations = 0;
// Runs inside malloc itself, so it must not allocate: doing so would call it again without end.
void CountMalloc(const volatile void*, size_t) {
    ++allocations;
}
// The hooks are installed as a pair; frees do not matter to the count, so this one does nothing.
void IgnoreFree(const volatile void*) {}

TEST_F(SceneComponents, GatheringASettledSceneAllocatesNothing) {
    Camera* cam = MakeCamera("Cam");
    auto a = std::make_shared<Material>(), glass = std::make_shared<Material>();
    glass->transparent = true;
    for (int i = 0; i < 300; ++i)
        MakeBox({static_cast<float>(i % 10) * 0.1f, 0, 5.0f + i}, i % 7 ? a : glass);
    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // Gives the scene an effect with some time behind it, so that particles are part of what is
    // gathered.
    ps->Simulate(0.5f);
    RenderQueue q;
    q.Build(*cam);  // the first frame sizes the buffers
    __sanitizer_install_malloc_and_free_hooks(CountMalloc, IgnoreFree);
    // Set to zero after the hooks go in, so only the five builds are counted.
    allocations = 0;
    for (int frame = 0; frame < 5; ++frame) q.Build(*cam);
    // Removed before the checks, as a failing EXPECT builds a message and would allocate.
    __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
    EXPECT_EQ(allocations, 0);
    // Only the 300 boxes are in these two lists; the particle system adds no entry to them.
    EXPECT_EQ(q.opaque().size() + q.transparent().size(), 300u);
}
}  // namespace
#endif
