// The desktop renderer under Xvfb with Mesa's software GL: known scenes drawn and read back, so
// colours, lighting, fog, the curved-world bend, layers, blending, the sky, particles, uploads
// and screenshots are checked pixel by pixel; and the window's events reaching engine input.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/GlUiAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/render/XvfbDisplay.h"
#include "support/EngineTest.h"

// Mesa, LLVM and the X libraries keep caches for the life of the process; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by name. Each "leak:" line is a pattern matched against
    // the module, function and source names in a leak's stack.
    return "leak:libLLVM\nleak:libgallium\nleak:libGLX_mesa\nleak:libGLX\nleak:libEGL\nleak:libX11\n"
           "leak:libxcb\nleak:libdbus\nleak:libSDL2\nleak:swrast_dri\nleak:libglapi\nleak:libdrm\n"
           "leak:dri\nleak:libfontconfig\n";
}

using namespace engine;

namespace {

// Closing the window unloads the GL driver; its caches then show up as leaks from an unknown
// module that no suppression can name. Keeping the driver loaded keeps them attributable.
const bool kDriversPinned = [] {
    // RTLD_NODELETE keeps a library mapped even after its last dlclose. The result is ignored, so
    // a library that is not at its path simply stays unpinned.
    for (const char* lib : {"libGL.so.1", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    return true;
}();

// Channels from 0 to 255, widened from bytes to int; alpha is dropped.
struct Rgb {
    int r, g, b;
};

// One window serves the whole suite, while settings, camera and scene are set up for each test. A
// test builds its objects, calls Draw to fill pixels, then samples them with At. Whatever outlives
// a test, such as the window size, Input state or the target frame rate, has to be put back by the
// test that changes it.
class GlRender : public EngineTest {
  protected:
    // A null backend_ together with a reason in skipReason_ tells SetUp to skip. The display has
    // to be ensured before Open, which needs it to create a window.
    static void SetUpTestSuite() {
        const std::string& problem = XvfbDisplay::Ensure();
        if (!problem.empty()) {
            skipReason_ = problem;
            return;
        }
        backend_ = new GlBackend(GlBackend::Options{false, false});
        std::string error;
        if (!backend_->Open(540, 960, GlBackend::kDefaultTitle, &error)) {
            // The reason is stored before the backend goes, and the pointer is nulled because
            // SetUp and TearDownTestSuite both test it.
            skipReason_ = "no OpenGL 3.3 window: " + error;
            delete backend_;
            backend_ = nullptr;
        }
    }
    static void TearDownTestSuite() {
        if (backend_) backend_->Close();
        delete backend_;
        backend_ = nullptr;
    }
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once, so neither the lines below nor the test body run
        // without a window.
        if (!backend_) GTEST_SKIP() << skipReason_;
        EngineTest::SetUp();
        RenderSettings::Reset();
        // With no ambient light, a lit surface shows only what the test itself adds.
        RenderSettings::ambientLight = Color::black();
        // Matches the size the window was opened with. The tests' pixel positions count on it: the
        // centre of the view is at 270, 480.
        Screen::SetSize(540, 960);
        GameObject* go = GameObject::Create("MainCamera");
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
    }

    // Unlit materials ignore lights and ambient, so a test can expect the exact colour at a pixel.
    static MaterialPtr Unlit(Color c) {
        auto m = std::make_shared<Material>();
        m->color = c;
        m->unlit = true;
        return m;
    }
    // Leaves the renderer's primitive and mesh at their defaults; the returned pointer lets a test
    // replace either one before drawing.
    static MeshRenderer* Box(Vector3 at, MaterialPtr m, Vector3 scale = Vector3::one()) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->localPosition = at;
        go->transform()->localScale = scale;
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMaterial(std::move(m));
        return r;
    }
    // Call it again after each change to the scene: At and RedRowCentre read the last copy, not
    // the window. A failed ASSERT here returns from Draw alone, so the test body carries on.
    void Draw() {
        ASSERT_TRUE(backend_->ReadPixels(pixels, &width, &height));
        ASSERT_EQ(width, 540);
        ASSERT_EQ(height, 960);
    }
    Rgb At(int x, int y) const {
        // Rows run from the top, four bytes to a pixel. The pixel at 270, 480 starts at byte (480
        // * 540 + 270) * 4 = 1037880.
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Projects through the test's own camera and truncates to a whole pixel. Pass a point on the
    // visible surface rather than an object's centre: a box of depth 0.5 at z 5 shows its front at
    // 4.75.
    Rgb At(Vector3 world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // The mean row of the pixels in column x whose red channel is above 128.
    double RedRowCentre(int x) const {
        // Red in rows 479 and 480 gives 479.5. A column with no red gives -1, which no real row
        // can match.
        double sum = 0;
        int n = 0;
        for (int y = 0; y < height; ++y)
            if (At(x, y).r > 128) sum += y, ++n;
        return n ? sum / n : -1;
    }

    // Static because SetUpTestSuite runs before any fixture object exists, and so that the tests
    // share one window.
    static GlBackend* backend_;
    static std::string skipReason_;
    Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};
GlBackend* GlRender::backend_ = nullptr;
std::string GlRender::skipReason_;

TEST_F(GlRender, UnlitBoxShowsItsColourAtItsPlace) {
    // The camera keeps its default place and looks along +z, so an object on the z axis covers the
    // middle pixel.
    Box({0, 0, 5}, Unlit(Color::red()));
    Draw();
    Rgb c = At(270, 480);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 0);
    Rgb corner = At(5, 5);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0) << "the background colour";
    EXPECT_GT(backend_->stats().drawCalls, 0);
}

TEST_F(GlRender, DirectionalLightAndAmbientShadeTheFacesTheySee) {
    // Left lit, unlike the materials from Unlit, so that ambient and sun decide its brightness.
    auto white = std::make_shared<Material>();
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->intensity = 0.5f;
    Box({0, 0, 5}, white);
    // Shining along the camera's view: the face towards the camera gets all of it.
    Draw();
    // Ambient 0.2 plus 0.5 from a light falling straight on the face is 0.7 of white, about 178.
    EXPECT_NEAR(At(270, 480).r, 0.7 * 255, 3);
    // Shining from the side: the front face keeps only the ambient light.
    sun->transform()->localRotation = Quaternion::Euler(0, 90, 0);
    // The turn swings the light's direction from +z to +x, along the front face instead of onto
    // it, so its share drops to zero and 0.2 * 255 = 51 remains.
    Draw();
    EXPECT_NEAR(At(270, 480).r, 0.2 * 255, 3);
}

TEST_F(GlRender, FogPullsFarObjectsTowardTheFogColour) {
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color::blue();
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 100;
    // The boxes sit left and right of the axis so that neither hides the other. The near one's
    // front is 4.75 deep, before the fog starts at 10, and must keep its full white.
    Box({-1, 0, 5}, Unlit(Color::white()), {0.5f, 0.5f, 0.5f});
    Box({8, 0, 60}, Unlit(Color::white()), {6, 6, 6});
    Draw();
    Rgb nearBox = At(Vector3{-1, 0, 4.75f});
    Rgb farBox = At(Vector3{8, 0, 57});
    EXPECT_EQ(nearBox.r, 255);
    EXPECT_EQ(nearBox.b, 255);
    // The far face is 57 deep: (100 - 57) / 90 of its own colour is left.
    EXPECT_NEAR(farBox.r, 255 * 43.0 / 90.0, 4);
    // White and the fog both have full blue, so mixing them cannot change this channel; only red
    // falls, to about 122.
    EXPECT_EQ(farBox.b, 255);
    RenderSettings::fog = false;
    // The same scene without fog, to show that the fog alone had darkened the far box.
    Draw();
    EXPECT_EQ(At(Vector3{8, 0, 57}).r, 255);
}

TEST_F(GlRender, CurvedWorldDropsFarObjectsUntilSwitchedOff) {
    // Only 0.1 thick, so its visible face lies close to the depth of 50 that the bend is worked
    // out for. Unbent, its red rows centre on the middle of the screen.
    Box({0, 0, 50}, Unlit(Color::red()), {3, 3, 0.1f});
    Draw();
    double straight = RedRowCentre(270);
    ASSERT_NEAR(straight, 480, 2);

    GameObject* go = GameObject::Create("CurvedWorld");
    auto* curve = go->AddComponent<CurvedWorld>();
    curve->yBend = 1.0f;
    Draw();
    // 1 * 50^2 * 0.001 = 2.5 units down at 50 deep, where half the screen's height is 50 tan 30.
    double expected = 2.5 / (50 * std::tan(30 * kDeg2Rad)) * 480;
    // 2.5 / 28.87 * 480 is about 41.6 rows. Rows count downwards, so a drop makes the difference
    // positive.
    EXPECT_NEAR(RedRowCentre(270) - straight, expected, 3);

    curve->yBias = 50;  // bending starts only past the box
    Draw();
    EXPECT_NEAR(RedRowCentre(270), straight, 2);

    // Removing the bias brings the full bend back, so if the box is level again below, it is
    // because the object was deactivated.
    curve->yBias = 0;
    go->SetActive(false);
    Draw();
    EXPECT_NEAR(RedRowCentre(270), straight, 2);
}

TEST_F(GlRender, CullingMaskHidesLayersTheCameraDoesNotSee) {
    MeshRenderer* box = Box({0, 0, 5}, Unlit(Color::red()));
    box->gameObject()->layer = 12;
    // Bit n of the mask stands for layer n. Clearing bit 12 alone hides the box and leaves the
    // other layers visible.
    camera->cullingMask = ~(1u << 12);
    Draw();
    EXPECT_EQ(At(270, 480).r, 0);
    camera->cullingMask = LayerMask::kEverything;
    Draw();
    EXPECT_EQ(At(270, 480).r, 255);
}

TEST_F(GlRender, TransparentMaterialsBlendOverWhatIsBehind) {
    // Its front face is 9.5 deep, well behind the glass at 5, and wide enough to lie behind it at
    // the middle pixel.
    Box({0, 0, 10}, Unlit(Color::red()), {4, 4, 1});
    auto glass = Unlit({0, 1, 0, 0.5f});
    glass->transparent = true;
    GameObject* q = GameObject::Create("Glass");
    q->transform()->localPosition = {0, 0, 5};
    auto* r = q->AddComponent<MeshRenderer>();
    // A quad is a single flat face, so the glass is blended once over the red.
    r->primitive = PrimitiveType::Quad;
    r->SetMaterial(glass);
    Draw();
    Rgb c = At(270, 480);
    // Half of the glass's green plus half of the red behind it: 0.5 * 255 is about 128 in each
    // channel.
    EXPECT_NEAR(c.r, 128, 3);
    EXPECT_NEAR(c.g, 128, 3);
    EXPECT_EQ(c.b, 0);
}

TEST_F(GlRender, SkyGradientAndItsRotation) {
    // SetUp chose a solid colour, which would leave the sky undrawn.
    camera->clearFlags = CameraClearFlags::Skybox;
    RenderSettings::skyTopColor = Color::blue();
    RenderSettings::skyHorizonColor = Color::black();
    RenderSettings::skyBottomColor = Color::green();
    Draw();
    // The camera looks level, so the middle row is the horizon. The view reaches only 30 degrees
    // up and down, so the edge rows need not show the full top and bottom colours; hence limits
    // rather than exact values.
    Rgb top = At(270, 0), mid = At(270, 480), bottom = At(270, 959);
    EXPECT_GT(top.b, 100);
    EXPECT_LT(top.g, 5);
    EXPECT_GT(bottom.g, 100);
    EXPECT_LT(bottom.b, 5);
    EXPECT_LT(mid.r + mid.g + mid.b, 10);

    // A panorama: the half around +z red, the other half white. Turning it half round swaps them.
    RenderSettings::skyHorizonColor = Color::white();
    auto pano = std::make_shared<Texture>();
    // Each column covers a quarter turn, so columns 1 and 2 span u from 0.25 to 0.75, the half in
    // front.
    pano->width = 4;
    pano->height = 2;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            bool front = x == 1 || x == 2;  // u around 0.5 is straight ahead (+z)
            // Red is 255 in both halves; it is the green channel that tells them apart in the
            // checks below.
            pano->rgba.insert(pano->rgba.end(), {255, static_cast<uint8_t>(front ? 0 : 255),
                                                 static_cast<uint8_t>(front ? 0 : 255), 255});
        }
    RenderSettings::skyTexture = pano;
    Draw();
    Rgb ahead = At(270, 480);
    EXPECT_GT(ahead.r, 240);
    EXPECT_LT(ahead.g, 20);
    // Half a turn puts the white columns ahead whichever way the rotation goes, so the check does
    // not depend on its direction.
    RenderSettings::skyRotation = 180;
    Draw();
    EXPECT_GT(At(270, 480).g, 235);
}

TEST_F(GlRender, ParticlesAreDrawnAsCameraFacingQuads) {
    GameObject* go = GameObject::Create("Sparks");
    go->transform()->localPosition = {0, 0, 5};
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    // With no speed and no spawn radius the particle stays at the object's position, which
    // projects to the middle pixel.
    ps->startSpeed = 0;
    ps->shapeRadius = 0;
    ps->startSize = 2;
    ps->startColor = Color::yellow();
    // A single one-particle burst, to match the count of exactly one in the stats at the end.
    ps->bursts = {{0, 1}};
    ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);  // it played when it was made
    ps->material = std::make_shared<Material>();
    ps->material->texture = std::make_shared<Texture>();
    // One opaque white texel, so the particle's start colour comes through unchanged.
    ps->material->texture->width = ps->material->texture->height = 1;
    ps->material->texture->rgba = {255, 255, 255, 255};
    Draw();
    EXPECT_EQ(At(270, 480).r, 0) << "nothing before it plays";
    ps->Play();
    Draw();
    Rgb c = At(270, 480);
    EXPECT_EQ(c.r, 255);
    EXPECT_GT(c.g, 230);
    EXPECT_EQ(backend_->stats().particles, 1);
}

TEST_F(GlRender, TexturesUploadAgainWhenTheirVersionChangesAndBadAssetsAreSkipped) {
    auto tex = std::make_shared<Texture>();
    tex->width = tex->height = 1;
    tex->rgba = {255, 0, 0, 255};
    auto m = Unlit(Color::white());
    m->texture = tex;
    Box({0, 0, 5}, m);
    Draw();
    EXPECT_EQ(At(270, 480).r, 255);
    EXPECT_NE(tex->gpuHandle, 0u);
    // New bytes under an old version number: the renderer compares version with gpuVersion, not
    // the contents, so the picture stays red.
    tex->rgba = {0, 255, 0, 255};
    Draw();
    EXPECT_EQ(At(270, 480).r, 255) << "same version: the uploaded copy is kept";
    // Whoever edits rgba has to raise the version as well, or the change never reaches GL.
    tex->version++;
    Draw();
    EXPECT_EQ(At(270, 480).g, 255);
    EXPECT_EQ(At(270, 480).r, 0);
    EXPECT_EQ(tex->gpuVersion, tex->version);

    // Too few bytes for its size: drawn without the picture instead of reading past the end.
    tex->width = 64;
    // 64 x 1 texels need 256 bytes, but rgba holds one texel at most. Without the picture the
    // material's plain white shows, so red and green are both 255.
    tex->version++;
    Draw();
    EXPECT_EQ(At(270, 480).r, 255);
    EXPECT_EQ(At(270, 480).g, 255);

    // A mesh whose indices point past its vertices is left out; the rest still draws.
    auto broken = std::make_shared<Mesh>(*Primitives::Get(PrimitiveType::Box));
    // One index out of range is enough to reject the whole mesh. The edit goes to a copy, so the
    // mesh that Primitives::Get returns stays intact.
    broken->indices.back() = 100000;
    broken->version = 1;
    // The copy also took over the original's handle; zero marks it as not uploaded, so it cannot
    // draw with the original's GL buffers.
    broken->gpuHandle = 0;
    // Nearer than the first box, so if it were drawn it would hide that box and turn the middle
    // pixel blue.
    Box({0, 0, 3}, Unlit(Color::blue()))->mesh = broken;
    Draw();
    EXPECT_EQ(At(270, 480).r, 255) << "the plain box behind, not the broken blue one";
}

TEST_F(GlRender, ScreenshotWritesAPngOfTheWindow) {
    Box({0, 0, 5}, Unlit(Color::red()));
    std::string path = testing::TempDir() + "render-shot.png";
    std::string error;
    ASSERT_TRUE(backend_->Screenshot(path, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    // Enough for the 8-byte signature, the first chunk's length and its name, 4 bytes each, then
    // the width at byte 16 and the height at byte 20.
    std::string head(24, '\0');
    in.read(head.data(), 24);
    ASSERT_EQ(head.substr(1, 3), "PNG");
    // PNG stores numbers high byte first. The casts matter where char is signed: 960 is 0x03C0,
    // and the byte C0 would otherwise extend to a negative number.
    auto be32 = [&](size_t at) {
        return (static_cast<uint8_t>(head[at]) << 24) | (static_cast<uint8_t>(head[at + 1]) << 16) |
               (static_cast<uint8_t>(head[at + 2]) << 8) | static_cast<uint8_t>(head[at + 3]);
    };
    EXPECT_EQ(be32(16), 540);
    EXPECT_EQ(be32(20), 960);
    std::remove(path.c_str());

    // A file that cannot be created must give false and an error naming the path.
    EXPECT_FALSE(backend_->Screenshot("/nonexistent-folder/shot.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

TEST_F(GlRender, UiPanelAndLabelDrawOverTheScene) {
    // Large enough to fill the view, so a pixel the UI leaves uncovered is red.
    Box({0, 0, 5}, Unlit(Color::red()), {10, 10, 1});
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvasGo->transform());
    auto* rt = panel->AddComponent<RectTransform>();
    rt->sizeDelta = {200, 100};  // canvas units: 225 x 112.5 pixels at 540 x 960
    panel->AddComponent<Image>()->color = Color::blue();
    GameObject* text = GameObject::Create("Title", panel->transform());
    auto* trt = text->AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta stretch the label over the whole panel, so
    // its centred text lands in the middle of the screen.
    trt->anchorMin = {0, 0};
    trt->anchorMax = {1, 1};
    trt->sizeDelta = {0, 0};
    auto* label = text->AddComponent<Label>();
    label->text = "SCORE 123";
    label->fontSize = 40;
    label->alignment = TextAlign::MiddleCenter;
    label->color = Color::white();
    Draw();
    // The pixels are already copied, so the UI can be cleared before the checks, and is cleared
    // even if one of them fails.
    UiSystem::Reset();

    // The panel spans x 157.5 to 382.5 and y 423.75 to 536.25. The point 165, 430 is just inside a
    // corner, away from the letters, and x 140 below is outside.
    Rgb panelEdge = At(270 - 105, 480 - 50);
    EXPECT_EQ(panelEdge.b, 255);
    EXPECT_EQ(panelEdge.r, 0) << "the panel covers the red box";
    Rgb outside = At(270 - 130, 480);
    EXPECT_EQ(outside.r, 255) << "the scene shows around the panel";
    // The blue panel has neither red nor green and the box has no green, so only letter pixels
    // pass both limits.
    int whiteish = 0;
    for (int y = 480 - 30; y < 480 + 30; ++y)
        for (int x = 270 - 100; x < 270 + 100; ++x)
            if (Rgb c = At(x, y); c.r > 200 && c.g > 200) ++whiteish;
    EXPECT_GT(whiteish, 200) << "the label's letters";
    EXPECT_GE(backend_->stats().uiBatches, 2);
}

TEST_F(GlRender, ABadWindowSizeIsRefusedWithAReason) {
    // Never opened successfully, so each call below has to cope with having no window, while the
    // suite's own window stays open.
    GlBackend other(GlBackend::Options{false, true});
    std::string error;
    EXPECT_FALSE(other.Open(0, 960, GlBackend::kDefaultTitle, &error));
    EXPECT_NE(error.find("positive"), std::string::npos) << error;
    EXPECT_FALSE(other.isOpen());
    EXPECT_FALSE(other.PollEvents());
    EXPECT_FALSE(other.Screenshot(testing::TempDir() + "never.png", &error));
    EXPECT_EQ(error, "screenshots need the window");
    other.RenderFrame();  // harmless without a window
}

TEST_F(GlRender, UiPicturesShareOneTextureAndStillShowTheirOwnPixels) {
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    // Twenty pictures, each of one colour; big enough that the shared texture fills up and starts
    // over within the frame, and one too tall for it at all.
    const int side = GlUiAtlas::kMaxHeight - 6;
    // Guards the test's premise: if the atlas constants changed so that twenty pictures fitted, no
    // reset would be needed and the check on the counter would fail for the wrong reason.
    ASSERT_GT(20 * (side + 2) * (side + 2), GlUiAtlas::kSize * GlUiAtlas::kSize);
    std::vector<Color> colours;
    for (int i = 0; i < 20; ++i) {
        auto tex = std::make_shared<Texture>();
        tex->width = side;
        // Picture 7 exceeds the height limit and so needs a texture of its own, in the midst of
        // pictures that share one.
        tex->height = i == 7 ? GlUiAtlas::kMaxHeight + 100 : side;
        // Every value stays within a byte and no two pictures match: the first is 40, 250, 30 and
        // the last 230, 22, 200.
        uint8_t r = static_cast<uint8_t>(40 + i * 10), g = static_cast<uint8_t>(250 - i * 12),
                b = static_cast<uint8_t>(i % 2 ? 200 : 30);
        for (int k = 0; k < tex->width * tex->height; ++k) tex->rgba.insert(tex->rgba.end(), {r, g, b, 255});
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = tex;
        GameObject* go = GameObject::Create("Picture", canvasGo->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = {40, 40};
        // Five columns and four rows, 80 units apart. The pictures are 40 wide, so none overlaps
        // another and each centre shows one picture only.
        rt->anchoredPosition = {static_cast<float>(i % 5) * 80.0f - 160.0f,
                                static_cast<float>(i / 5) * 80.0f - 120.0f};
        go->AddComponent<Image>()->sprite = sprite;
        colours.push_back(Color::FromRGBA8(r, g, b));
    }
    // The counter carries over from earlier frames, so the test looks for a rise, not a fixed
    // number.
    int resetsBefore = backend_->stats().uiAtlasResets;
    Draw();
    EXPECT_GT(backend_->stats().uiAtlasResets, resetsBefore);
    for (int i = 0; i < 20; ++i) {
        // Canvas units (y up from the centre) to pixels at 1.125 pixels a unit.
        int x = 270 + static_cast<int>((static_cast<float>(i % 5) * 80.0f - 160.0f) * 1.125f);
        // Minus, because canvas y grows upwards and rows grow downwards. Picture 0 at -160, -120
        // lands on pixel 90, 615.
        int y = 480 - static_cast<int>((static_cast<float>(i / 5) * 80.0f - 120.0f) * 1.125f);
        Rgb c = At(x, y);
        EXPECT_NEAR(c.r, colours[i].r * 255, 2) << "picture " << i;
        EXPECT_NEAR(c.g, colours[i].g * 255, 2) << "picture " << i;
        EXPECT_NEAR(c.b, colours[i].b * 255, 2) << "picture " << i;
    }
    // Batches count the twenty images; draw calls count what reaches GL after neighbours with the
    // same texture are merged.
    EXPECT_EQ(backend_->stats().uiBatches, 20);
    EXPECT_LT(backend_->stats().uiDrawCalls, 20) << "pictures in the shared texture draw together";
    // GL holds the pictures now, and the engine's copies are freed; the sheet started over
    // within the frame, so the pictures placed before that came back from their packed copies.
    for (Transform* child : canvasGo->transform()->children())
        EXPECT_TRUE(child->gameObject()->GetComponent<Image>()->sprite->texture->rgba.empty());
    UiSystem::Reset();
}

TEST_F(GlRender, PicturesOfHiddenPagesArePackedAndShowWhenThePageOpens) {
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    GameObject* page = GameObject::Create("Page", canvasGo->transform());
    page->AddComponent<RectTransform>()->sizeDelta = {200, 200};
    auto tex = std::make_shared<Texture>();
    tex->width = tex->height = 16;
    for (int k = 0; k < 16 * 16; ++k) tex->rgba.insert(tex->rgba.end(), {20, 200, 60, 255});
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = tex;
    page->AddComponent<Image>()->sprite = sprite;
    // Hidden before the first frame, so no draw of the picture itself can be what packs it.
    page->SetActive(false);

    // The renderer looks over the world now and then, not every frame.
    for (int frame = 0; frame < 400 && !tex->rgba.empty(); ++frame) backend_->DrawOnly();
    // The loop stops as soon as the bytes are gone; 400 frames is only the limit after which the
    // test fails.
    EXPECT_TRUE(tex->rgba.empty()) << "a picture nobody draws yet is packed too";
    page->SetActive(true);
    Draw();
    Rgb c = At(270, 480);
    // Exact equality, since packing has to give back the same bytes.
    EXPECT_EQ(c.r, 20);
    EXPECT_EQ(c.g, 200);
    EXPECT_EQ(c.b, 60);
    UiSystem::Reset();
}

TEST_F(GlRender, ABigPictureNotDrawnForAWhileLeavesGlAndComesBackWhenShown) {
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    GameObject* box = GameObject::Create("Box", canvasGo->transform());
    box->AddComponent<RectTransform>()->sizeDelta = {200, 200};
    auto tex = std::make_shared<Texture>();
    tex->width = 8;
    tex->height = GlUiAtlas::kMaxHeight + 10;  // too tall for the shared texture: one of its own
    for (int k = 0; k < tex->width * tex->height; ++k) tex->rgba.insert(tex->rgba.end(), {240, 120, 10, 255});
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = tex;
    box->AddComponent<Image>()->sprite = sprite;
    Draw();
    // Without a handle to begin with, the loop below would end at once and prove nothing.
    ASSERT_NE(tex->gpuHandle, 0u);

    box->SetActive(false);
    // Ends on the first frame that finds the handle zero; 2500 frames bounds the wait.
    for (int frame = 0; frame < 2500 && tex->gpuHandle != 0; ++frame) backend_->DrawOnly();
    EXPECT_EQ(tex->gpuHandle, 0u) << "GL's copy is freed";
    box->SetActive(true);
    Draw();
    // Showing the box must upload the picture anew, although the test never sets its bytes again
    // or raises its version.
    EXPECT_NE(tex->gpuHandle, 0u);
    Rgb c = At(270, 480);
    EXPECT_EQ(c.r, 240);
    EXPECT_EQ(c.g, 120);
    EXPECT_EQ(c.b, 10);
    UiSystem::Reset();
}

TEST_F(GlRender, UiClipRectanglesCutWhatSpillsOut) {
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    GameObject* view = GameObject::Create("Viewport", canvasGo->transform());
    view->AddComponent<RectTransform>()->sizeDelta = {100, 100};  // 112.5 pixels square
    view->AddComponent<RectMask2D>();
    GameObject* content = GameObject::Create("Content", view->transform());
    content->AddComponent<RectTransform>()->sizeDelta = {300, 300};
    content->AddComponent<Image>()->color = Color::green();
    Draw();
    UiSystem::Reset();
    EXPECT_EQ(At(270, 480).g, 255);
    // The mask reaches 56.25 pixels from the centre and the content 168.75. So 50 lies within
    // both, while 70 lies in the content alone and must show the black background.
    EXPECT_EQ(At(270 + 50, 480 - 50).g, 255);
    EXPECT_EQ(At(270 + 70, 480).g, 0) << "inside the content but outside the mask";
    EXPECT_EQ(At(270, 480 - 70).g, 0);
}

TEST_F(GlRender, FramesArePacedToTheTargetFrameRate) {
    // A second backend beside the suite's, closed again before the suite's window draws.
    GlBackend paced;  // the game's own settings: paced, shown
    std::string error;
    ASSERT_TRUE(paced.Open(200, 300, GlBackend::kDefaultTitle, &error)) << error;
    int before = Application::targetFrameRate();
    // The rate is global to the application, so the old value is kept and restored below. At 20
    // frames a second each frame takes 50 ms.
    Application::SetTargetFrameRate(20);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) paced.RenderFrame();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Application::SetTargetFrameRate(before);
    paced.Close();
    EXPECT_GE(seconds, 0.15) << "four frames at 20 per second take at least 0.2 s less the first wait";
    // Both backends share Screen, so the size of the suite's window is put back before it draws.
    Screen::SetSize(540, 960);
    Draw();  // the suite's own window draws on after the other one has gone
}

// Keeps every notice in order, so a repeated one shows up as an extra entry and not just as the
// same state.
class PauseProbe : public Behaviour<PauseProbe> {
  public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST_F(GlRender, WindowEventsBecomeEngineInputAndPauseNotices) {
    auto* probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
    // The GL context is current on the suite's window, which makes this its SDL window without the
    // backend having to expose it.
    SDL_Window* win = SDL_GL_GetCurrentWindow();
    ASSERT_NE(win, nullptr);
    Uint32 id = SDL_GetWindowID(win);
    while (SDL_PollEvent(nullptr)) backend_->PollEvents();  // whatever the server sent at start

    // Reset drops what earlier tests left held, and BeginFrame opens the frame in which GetKeyDown
    // will report the presses.
    Input::Reset();
    Input::BeginFrame();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_LEFT;
    SDL_PushEvent(&e);
    e.key.keysym.sym = SDLK_w;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so it is cleared before another member is filled; otherwise bytes of
    // the key event would remain in it.
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.windowID = id;
    e.button.x = 10;
    e.button.y = 20;
    SDL_PushEvent(&e);
    for (int finger = 0; finger < 2; ++finger) {
        e = {};
        e.type = SDL_FINGERDOWN;
        // SDL's finger ids can be any number. The engine hands out small ones instead: the mouse
        // is pointer 0 and the fingers become 1 and 2.
        e.tfinger.fingerId = 700 + finger;
        // SDL gives finger positions as fractions of the window: 0.5 * 540 = 270 and 0.25 * 960 =
        // 240, the position expected below.
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.25f;
        SDL_PushEvent(&e);
    }
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    SDL_PushEvent(&e);  // a second notice of the same change is not passed on
    // One call works through the whole queue, so the presses and the loss of focus fall in the
    // same frame.
    ASSERT_TRUE(backend_->PollEvents());

    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    const auto& events = Input::pointerEvents();
    ASSERT_EQ(events.size(), 6u) << "three pointers down, then let go as focus went";
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[0].position, (Vector2{10, 20}));
    EXPECT_EQ(events[1].pointerId, 1);
    EXPECT_EQ(events[1].position, (Vector2{270, 240}));
    EXPECT_EQ(events[2].pointerId, 2);
    EXPECT_EQ(probe->calls, std::vector<bool>{true});

    // Focus went away with the mouse and both fingers down: they are let go, or the next press
    // would find its pointer still held.
    EXPECT_EQ(Input::touchCount(), 0);
    // The releases follow the three presses, the mouse first, at the position where it was last
    // seen.
    EXPECT_EQ(events[3].type, PointerEvent::Type::Up);
    EXPECT_EQ(events[3].position, (Vector2{10, 20}));

    // The event still holds the focus-lost notice with its window id, so only the kind has to
    // change.
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 900;
    SDL_PushEvent(&e);
    // Starts a new frame, which drops the six earlier pointer events and leaves only the new press
    // to count.
    Input::BeginFrame();
    ASSERT_TRUE(backend_->PollEvents());
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].pointerId, 1) << "finger ids are free again";
    EXPECT_EQ(Input::touchCount(), 1);

    // Both arrive within one frame and must stay two events in this order, a drag and then a
    // release, rather than being merged.
    for (Uint32 type : {SDL_FINGERMOTION, SDL_FINGERUP}) {
        e = {};
        e.type = type;
        e.tfinger.fingerId = 900;
        e.tfinger.x = 0.1f;
        e.tfinger.y = 0.1f;
        SDL_PushEvent(&e);
    }
    Input::BeginFrame();
    ASSERT_TRUE(backend_->PollEvents());
    ASSERT_EQ(Input::pointerEvents().size(), 2u);
    EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Drag);
    EXPECT_EQ(Input::pointerEvents()[1].type, PointerEvent::Type::Up);
    EXPECT_EQ(Input::pointerEvents()[1].pointerId, 1);
    EXPECT_EQ(Input::touchCount(), 0);

    // Quitting only makes PollEvents return false; the window stays open for the tests that
    // follow.
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(backend_->PollEvents());
    // Leaves no key or pointer state behind for the next test.
    Input::Reset();
}

TEST_F(GlRender, WindowFollowsScreenSleepAndReportsItsNewSize) {
    // Setting the timeout only records the wish; the window takes it over during PollEvents, hence
    // a poll before each check.
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    ASSERT_TRUE(backend_->PollEvents());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Screen::SetSleepTimeout(-2);  // the system's own setting
    ASSERT_TRUE(backend_->PollEvents());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    SDL_Window* win = SDL_GL_GetCurrentWindow();
    // The X server answers a resize later, so this polls up to 200 times, 10 ms apart, until
    // Screen shows the new size. After about 2 seconds it gives up without failing; the checks
    // after the call catch that.
    auto resizeTo = [&](int w, int h) {
        SDL_SetWindowSize(win, w, h);
        for (int i = 0; i < 200 && (Screen::width() != w || Screen::height() != h); ++i) {
            SDL_Delay(10);
            backend_->PollEvents();
        }
    };
    resizeTo(600, 900);
    EXPECT_EQ(Screen::width(), 600);
    EXPECT_EQ(Screen::height(), 900);
    EXPECT_NEAR(camera->aspect(), 600.0f / 900.0f, 1e-6f);
    // The later tests draw into this same window and expect 540 x 960.
    resizeTo(540, 960);
    EXPECT_EQ(Screen::width(), 540);
}

TEST_F(GlRender, FullSceneDrawsWithoutAllocatingBatchesPerObject) {
    // Two material objects shared by all the boxes; a separate one per box would leave nothing to
    // batch.
    auto a = Unlit(Color::red()), b = Unlit(Color::green());
    for (int i = 0; i < 200; ++i) {
        MeshRenderer* r =
            Box({static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 5, 30}, i % 2 ? a : b);
        // Every third object is a sphere and every second uses the other material, so all four
        // pairs occur within each six objects: 0 is a green sphere, 1 a red box, 2 a green box and
        // 3 a red sphere.
        r->primitive = i % 3 ? PrimitiveType::Box : PrimitiveType::Sphere;
    }
    Draw();
    // Two materials times two meshes: four instanced batches for 200 objects.
    EXPECT_EQ(backend_->stats().instances, 200);
    EXPECT_LE(backend_->stats().drawCalls, 4);
}

}  // namespace
