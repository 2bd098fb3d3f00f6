// What the UI hands the renderer: quads, fills, fans, clip rectangles, label textures.
#include <algorithm>
#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {
// The angle of a screen point seen from a centre, in degrees counter-clockwise from +x with
// y pointing up, in [0, 360).
float AngleOf(const UiVertex& v, Vector2 centre) {
    float a = std::atan2(-(v.y - centre.y), v.x - centre.x) * kRad2Deg;
    return a < 0 ? a + 360.0f : a;
}
}  // namespace

TEST_F(UiTest, ImagesBecomeQuadsInScreenPixelsBatchedByTexture) {
    SetScreen(540, 960);
    Canvas* canvas = MakeCanvas();
    Image* a = AddImage(MakeBox("A", canvas, {0, 0}, {100, 50}));
    a->color = {1, 0, 0, 0.5f};
    AddImage(MakeBox("B", canvas, {0, 100}, {10, 10}));
    auto tex = std::make_shared<Texture>();
    tex->width = 64;
    tex->height = 32;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = tex;
    sprite->rect = {16, 0, 32, 16};
    Image* c = AddImage(MakeBox("C", canvas, {0, -100}, {10, 10}));
    c->sprite = sprite;

    UiDrawList list;
    UiSystem::BuildDrawList(list, 540, 960);
    ASSERT_EQ(list.batches.size(), 2u);  // A and B share the plain batch; C has a texture
    EXPECT_EQ(list.batches[0].indexCount, 12u);
    EXPECT_EQ(list.batches[1].texture, tex);
    ASSERT_EQ(list.vertices.size(), 12u);
    // A: 100 x 50 units around the canvas centre, at 1.125 pixels a unit; first vertex bottom left.
    EXPECT_NEAR(list.vertices[0].x, 270 - 56.25f, 1e-3f);
    EXPECT_NEAR(list.vertices[0].y, 480 + 28.125f, 1e-3f);
    EXPECT_EQ(list.vertices[0].color, (Color{1, 0, 0, 0.5f}));
    // C's texture coordinates cover the sprite's part of the texture, (0,0) at the top left.
    EXPECT_FLOAT_EQ(list.vertices[8].u, 0.25f);
    EXPECT_FLOAT_EQ(list.vertices[8].v, 0.5f);
    EXPECT_FLOAT_EQ(list.vertices[10].u, 0.75f);
    EXPECT_FLOAT_EQ(list.vertices[10].v, 0.0f);

    // Rebuilding gives the same list; a fading group scales alpha; inactive objects vanish.
    canvas->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    UiSystem::BuildDrawList(list, 540, 960);
    EXPECT_EQ(list.vertices.size(), 12u);
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.25f);
    a->gameObject()->SetActive(false);
    c->SetEnabled(false);
    UiSystem::BuildDrawList(list, 540, 960);
    EXPECT_EQ(list.vertices.size(), 4u);
}

TEST_F(UiTest, CanvasesDrawBySortingOrderThenHierarchy) {
    Canvas* top = MakeCanvas("Top", 2);
    Canvas* first = MakeCanvas("First", 0);
    Canvas* second = MakeCanvas("Second", 0);
    Image* imgs[3];
    Canvas* order[] = {top, first, second};
    for (int i = 0; i < 3; ++i) {
        imgs[i] = AddImage(MakeBox("I", order[i], {0, 0}, {10, 10}));
        imgs[i]->color = {static_cast<float>(i) / 2, 0, 0, 1};
    }
    UiDrawList list;
    UiSystem::BuildDrawList(list, 480, 800);
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].color.r, 0.5f);  // First
    EXPECT_EQ(list.vertices[4].color.r, 1.0f);  // Second
    EXPECT_EQ(list.vertices[8].color.r, 0.0f);  // Top, drawn last
}

// The walk keeps what a canvas holds between frames: each kind of change to the hierarchy is
// seen by the next frame's drawing.
TEST_F(UiTest, TheDrawingFollowsEveryChangeOfTheHierarchy) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 1);
    Image* a = AddImage(MakeBox("A", low, {0, 0}, {10, 10}));
    Image* b = AddImage(MakeBox("B", low, {0, 0}, {10, 10}));
    a->color = {0.25f, 0, 0, 1};
    b->color = {0.5f, 0, 0, 1};
    UiDrawList list;
    auto reds = [&] {
        UiSystem::BuildDrawList(list, 480, 800);
        std::vector<float> out;
        for (size_t i = 0; i < list.vertices.size(); i += 4) out.push_back(list.vertices[i].color.r);
        return out;
    };
    EXPECT_EQ(reds(), (std::vector<float>{0.25f, 0.5f}));
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(reds(), (std::vector<float>{0.5f, 0.25f}));
    Image* c = AddImage(MakeBox("C", high, {0, 0}, {10, 10}));
    c->color = {1, 0, 0, 1};
    EXPECT_EQ(reds(), (std::vector<float>{0.5f, 0.25f, 1}));
    high->sortingOrder = -1;
    EXPECT_EQ(reds(), (std::vector<float>{1, 0.5f, 0.25f}));
    b->transform()->SetParent(high->transform(), false);
    EXPECT_EQ(reds(), (std::vector<float>{1, 0.5f, 0.25f}));
    high->sortingOrder = 1;
    EXPECT_EQ(reds(), (std::vector<float>{0.25f, 1, 0.5f}));
    // A mask added to a drawn element clips its children from then on.
    Image* inner = AddImage(MakeBox("Inner", a, {20, 0}, {10, 10}));
    UiSystem::BuildDrawList(list, 480, 800);
    EXPECT_EQ(list.vertices.size(), 16u);
    a->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    UiSystem::BuildDrawList(list, 480, 800);
    ASSERT_EQ(list.vertices.size(), 12u);  // the mask's own graphic hidden, the child clipped
    EXPECT_TRUE(list.batches[0].clip);
    World::Get().Destroy(inner->gameObject());
    World::Get().Step(0.0);
    EXPECT_EQ(reds(), (std::vector<float>{1, 0.5f}));
}

TEST_F(UiTest, PartialFillsCutTheQuad) {
    Canvas* canvas = MakeCanvas();
    Image* bar = AddImage(MakeBox("Bar", canvas, {0, 0}, {200, 20}));  // x 140..340
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    UiDrawList list;
    UiSystem::BuildDrawList(list, 480, 800);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_NEAR(list.vertices[0].x, 140, 1e-3f);
    EXPECT_NEAR(list.vertices[2].x, 190, 1e-3f);
    EXPECT_NEAR(list.vertices[2].u, 0.25f, 1e-5f);
    bar->fillOrigin = Image::kOriginRight;
    UiSystem::BuildDrawList(list, 480, 800);
    EXPECT_NEAR(list.vertices[0].x, 290, 1e-3f);
    EXPECT_NEAR(list.vertices[0].u, 0.75f, 1e-5f);
    bar->fillAmount = 0;
    UiSystem::BuildDrawList(list, 480, 800);
    EXPECT_TRUE(list.vertices.empty());
    EXPECT_TRUE(list.batches.empty());
}

TEST_F(UiTest, SlicedImagesKeepTheirBorderAndStretchTheRest) {
    Canvas* canvas = MakeCanvas();
    // The right half of an 80 x 40 texture, with a different border on every side.
    auto tex = std::make_shared<Texture>();
    tex->width = 80;
    tex->height = 40;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = tex;
    sprite->rect = {40, 0, 40, 40};
    const float border[4] = {8, 4, 12, 16};  // left, bottom, right, top
    std::copy(border, border + 4, sprite->border);
    RectTransform* rt = MakeBox("Panel", canvas, {0, 0}, {200, 100});
    Image* panel = AddImage(rt);
    panel->sprite = sprite;
    panel->type = ImageType::Sliced;

    struct Case {
        const char* what;
        Vector2 size;
        float pixelsPerUnit;
        bool fillCenter;
        float xs[4], ys[4];  // screen pixels, left to right and bottom to top
        size_t indices;
    } cases[] = {
        {"the border as drawn", {200, 100}, 1, true, {140, 148, 328, 340}, {450, 446, 366, 350}, 54},
        {"a wider box, the same border", {300, 100}, 1, true, {90, 98, 378, 390}, {450, 446, 366, 350}, 54},
        {"two units a pixel", {200, 100}, 0.5f, true, {140, 156, 316, 340}, {450, 442, 382, 350}, 54},
        {"the middle left out", {200, 100}, 1, false, {140, 148, 328, 340}, {450, 446, 366, 350}, 48},
        // 20 units of border across 10: both sides shrink by half and meet; only corners remain.
        {"too small for the border", {10, 10}, 1, true, {235, 239, 239, 245}, {405, 403, 403, 395}, 24},
    };
    UiDrawList list;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt->sizeDelta = c.size;
        panel->pixelsPerUnit = c.pixelsPerUnit;
        panel->fillCenter = c.fillCenter;
        UiSystem::BuildDrawList(list, 480, 800);
        ASSERT_EQ(list.vertices.size(), 16u);
        EXPECT_EQ(list.indices.size(), c.indices);
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(list.vertices[j * 4 + i].x, c.xs[i], 1e-3f) << i << "," << j;
                EXPECT_NEAR(list.vertices[j * 4 + i].y, c.ys[j], 1e-3f) << i << "," << j;
            }
        }
        // The texture is cut at the sprite's own border, within its part of the texture.
        const float us[4] = {0.5f, 0.6f, 0.85f, 1}, vs[4] = {1, 0.9f, 0.4f, 0};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(list.vertices[k].u, us[k], 1e-5f);
            EXPECT_NEAR(list.vertices[k * 4].v, vs[k], 1e-5f);
        }
    }

    // The middle cell is the one left out: no triangle has a point inside the inner rectangle
    // that is not on its edge.
    panel->fillCenter = false;
    panel->pixelsPerUnit = 1;
    rt->sizeDelta = {200, 100};
    UiSystem::BuildDrawList(list, 480, 800);
    for (size_t t = 0; t < list.indices.size(); t += 3) {
        float cx = 0, cy = 0;
        for (size_t k = 0; k < 3; ++k) {
            cx += list.vertices[list.indices[t + k]].x / 3;
            cy += list.vertices[list.indices[t + k]].y / 3;
        }
        EXPECT_FALSE(cx > 148 && cx < 328 && cy > 366 && cy < 446) << "triangle " << t / 3;
    }

    // Without a border there is nothing to keep: one quad, as a simple image.
    std::fill(sprite->border, sprite->border + 4, 0.0f);
    UiSystem::BuildDrawList(list, 480, 800);
    EXPECT_EQ(list.vertices.size(), 4u);
}

TEST_F(UiTest, RadialFillIsAFanFromTheCentre) {
    Canvas* canvas = MakeCanvas();
    // Not square: angles are measured in the box's own proportions.
    Image* clock = AddImage(MakeBox("Clock", canvas, {0, 0}, {200, 100}));
    clock->type = ImageType::Filled;
    clock->fillMethod = FillMethod::Radial360;
    const Vector2 centre{240, 400};
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        size_t vertices;  // centre, start, corners passed, end
        float startDeg, endDeg;
    } cases[] = {
        {Image::kRadialTop, true, 0.5f, 5, 90, 270},
        {Image::kRadialTop, true, 0.125f, 3, 90, 26.565f},  // the top right corner of a 2:1 box
        {Image::kRadialTop, false, 0.25f, 4, 90, 180},
        {Image::kRadialBottom, true, 0.75f, 6, 270, 0},
        {Image::kRadialRight, false, 0.1f, 3, 0,
         36},  // under 45: no corner, a 36-degree hand on a 1:1 square
        {Image::kRadialLeft, true, 1.0f, 7, 180, 180},
    };
    UiDrawList list;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.origin) + (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount));
        clock->fillOrigin = c.origin;
        clock->fillClockwise = c.clockwise;
        clock->fillAmount = c.amount;
        UiSystem::BuildDrawList(list, 480, 800);
        ASSERT_EQ(list.vertices.size(), c.vertices);
        EXPECT_EQ(list.indices.size(), (c.vertices - 2) * 3);
        EXPECT_NEAR(list.vertices[0].x, centre.x, 1e-3f);
        EXPECT_NEAR(list.vertices[0].y, centre.y, 1e-3f);
        EXPECT_NEAR(AngleOf(list.vertices[1], centre), c.startDeg, 0.01f);
        if (c.origin == Image::kRadialRight) {
            // 36 degrees in the normalised square: y/x on the screen is tan(36) * 50/100.
            const UiVertex& e = list.vertices.back();
            EXPECT_NEAR(-(e.y - centre.y) / (e.x - centre.x), std::tan(36 * kDeg2Rad) * 0.5f, 1e-4f);
            EXPECT_NEAR(e.x, 340, 1e-3f);
        } else {
            float end = AngleOf(list.vertices.back(), centre);
            EXPECT_NEAR(std::fmod(end + 360.0f, 360.0f), std::fmod(c.endDeg + 360.0f, 360.0f), 0.01f);
        }
        // Every point of the fan lies on the box.
        for (const UiVertex& v : list.vertices) {
            EXPECT_GE(v.x, 140 - 1e-3f);
            EXPECT_LE(v.x, 340 + 1e-3f);
            EXPECT_GE(v.y, 350 - 1e-3f);
            EXPECT_LE(v.y, 450 + 1e-3f);
        }
    }
}

TEST_F(UiTest, MasksClipTheirChildrenAndNestedMasksIntersect) {
    Canvas* canvas = MakeCanvas();
    RectTransform* outer = MakeBox("Outer", canvas, {0, 0}, {200, 200});  // screen 140..340 x 300..500
    Image* outerImage = AddImage(outer);
    outer->gameObject()->AddComponent<Mask>();
    RectTransform* inner = MakeRect("Inner", outer, {0.5f, 0}, {1.5f, 1}, {0, 0}, {0, 0});  // 240..440
    inner->gameObject()->AddComponent<RectMask2D>();
    Image* deep = AddImage(MakeRect("Deep", inner, {0, 0}, {1, 1}, {0, 0}, {0, 0}));
    Image* direct = AddImage(MakeBox("Direct", outer, {0, 0}, {400, 20}));
    (void)deep;
    (void)direct;

    UiDrawList list;
    UiSystem::BuildDrawList(list, 480, 800);
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_FALSE(list.batches[0].clip);  // the mask's own graphic
    EXPECT_TRUE(list.batches[1].clip);   // Deep: both masks
    EXPECT_EQ(list.batches[1].clipRect, (Rect{240, 300, 100, 200}));
    EXPECT_TRUE(list.batches[2].clip);  // Direct: the outer mask only
    EXPECT_EQ(list.batches[2].clipRect, (Rect{140, 300, 200, 200}));

    // Pointers outside a mask do not reach what it clips away.
    EXPECT_EQ(UiSystem::RaycastTopmost({420, 400}), nullptr);
    EXPECT_EQ(UiSystem::RaycastTopmost({300, 400}), direct->gameObject());
    EXPECT_EQ(UiSystem::RaycastTopmost({300, 350}), deep->gameObject());

    outer->GetComponent<Mask>()->showMaskGraphic = false;
    UiSystem::BuildDrawList(list, 480, 800);
    EXPECT_EQ(list.batches.size(), 2u);
    EXPECT_TRUE(list.batches[0].clip);
    (void)outerImage;
}

TEST_F(UiTest, LabelSizesGrowWithTheirText) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeBox("Label", canvas, {0, 0}, {120, 40});
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->fontSize = 20;
    label->text = "Go";
    float w1 = label->preferredWidth(), h1 = label->preferredHeight();
    label->text = "Go go go go";
    float w2 = label->preferredWidth();
    EXPECT_GT(w1, 0.0f);
    EXPECT_GT(w2, w1 * 2);
    EXPECT_NEAR(label->preferredHeight(), h1, 0.5f);
    label->text = "Go\ngo";
    EXPECT_GT(label->preferredHeight(), h1 * 1.8f);
    // Wrapped to its 120-unit width, a long line takes several lines; unwrapped it stays one.
    label->text = "one two three four five six seven eight nine ten";
    float wrapped = label->preferredHeight();
    EXPECT_GT(wrapped, h1 * 2.5f);
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_NEAR(label->preferredHeight(), h1, 0.5f);
    // Sizes are in canvas units whatever the screen.
    float w = label->preferredWidth();
    SetScreen(960, 1600);
    EXPECT_NEAR(label->preferredWidth(), w, 0.01f);
    // Tags are read, not measured.
    label->text = "<color=red>Go</color>";
    EXPECT_NEAR(label->preferredWidth(), w1, 0.01f);
}

TEST_F(UiTest, ALabelRasterisesOnlyWhenItChanges) {
    SetScreen(540, 960);
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeBox("Label", canvas, {0, 0}, {200, 40});
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->text = "Score 10";
    label->alignment = TextAlign::MiddleCenter;
    UiDrawList list;
    UiSystem::BuildDrawList(list, 540, 960);
    ASSERT_EQ(list.batches.size(), 1u);
    ASSERT_TRUE(list.batches[0].texture);
    // Drawn at the screen's resolution (200 x 40 units are 225 x 45 pixels), only as large as
    // the text, and centred in the box as the alignment says.
    const int texW = list.batches[0].texture->width;
    EXPECT_GT(texW, 30);
    EXPECT_LT(texW, 150);
    EXPECT_GT(list.batches[0].texture->height, 10);
    EXPECT_LE(list.batches[0].texture->height, 45);
    EXPECT_NEAR(list.vertices[2].x - list.vertices[0].x, texW, 0.01f);
    EXPECT_NEAR((list.vertices[2].x + list.vertices[0].x) / 2, 270, 1.0f);
    UiSystem::BuildDrawList(list, 540, 960);
    EXPECT_EQ(label->rasterCount(), 1);
    label->color.a = 0.3f;  // a fade goes on the vertices
    UiSystem::BuildDrawList(list, 540, 960);
    EXPECT_EQ(label->rasterCount(), 1);
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.3f);
    label->text = "Score 11";
    UiSystem::BuildDrawList(list, 540, 960);
    EXPECT_EQ(label->rasterCount(), 2);
    rt->sizeDelta = {300, 40};
    UiSystem::BuildDrawList(list, 540, 960);
    EXPECT_EQ(label->rasterCount(), 3);
    label->text.clear();
    UiSystem::BuildDrawList(list, 540, 960);
    EXPECT_TRUE(list.batches.empty());

    // Overflowing text gets a box as large as the text, placed by the alignment.
    label->text = "A much longer line than the box";
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    rt->sizeDelta = {20, 40};
    UiSystem::BuildDrawList(list, 540, 960);
    float width = list.vertices[2].x - list.vertices[0].x;
    EXPECT_GT(width, 100.0f);
    EXPECT_NEAR((list.vertices[2].x + list.vertices[0].x) / 2, 270, 1.0f);
}

TEST_F(UiTest, ARawImageShowsItsTexture) {
    Canvas* canvas = MakeCanvas();
    auto* raw = MakeBox("Avatar", canvas, {0, 0}, {64, 64})->gameObject()->AddComponent<RawImage>();
    raw->texture = std::make_shared<Texture>();
    raw->uvRect = {0, 0, 0.5f, 1};
    UiDrawList list;
    UiSystem::BuildDrawList(list, 480, 800);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, raw->texture);
    EXPECT_FLOAT_EQ(list.vertices[2].u, 0.5f);
}
