// The daily challenge's letter tiles and the daily mission's item models (see DailyItemModels.h).
#include "content/tasks/DailyItemModels.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// A 5 by 7 block font, capitals only (the challenge catalogue's letters).
constexpr std::array<std::array<std::string_view, DailyItemModels::kGlyphRows>, 26> kFont = {{
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},  // B
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},  // C
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},  // D
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},  // F
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"},  // G
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // H
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},  // I
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},  // J
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},  // K
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
    {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"},  // N
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},  // P
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},  // Q
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},  // S
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // U
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."},  // W
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"},  // X
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},  // Y
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // Z
}};

// Letter derives the tile, the rim and the bar positions from this one size. Five columns give a
// letter 0.85 wide and seven rows give one 1.19 high.
constexpr float kBlock = 0.17f;  // one block of the font
constexpr float kLift = 0.5f;    // models stand at the height the items' own meshes do

// Each call makes a new material, so the callers below hold the result in a function-level static
// and share it between templates. The emission is the colour scaled by `glow`, with its alpha
// fixed at 1.
MaterialPtr Paint(const std::string& name, Color color, float glow) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = color;
    m->emission = {color.r * glow, color.g * glow, color.b * glow, 1};
    return m;
}

// Position, size and angles (in degrees) are local to `parent`. Parts placed under a Template
// group therefore inherit its lift, and a part at y 0 sits 0.5 above the root.
GameObject* Part(const char* name, Transform* parent, PrimitiveType shape, Vector3 position, Vector3 size,
                 const MaterialPtr& paint, Vector3 angles = {}) {
    GameObject* go = World::Get().CreateObject(name, parent);
    go->transform()->localPosition = position;
    go->transform()->localScale = size;
    go->transform()->localRotation = Quaternion::Euler(angles);
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->primitive = shape;
    mr->SetMaterial(paint);
    return go;
}

// An inactive template root holding a "Mesh" group, as the items' own models do.
Transform* Template(const std::string& name) {
    // Returns the group and not the root, because parts are added to the group. The root is
    // switched off before anything hangs under it, so a half-built model is never shown.
    GameObject* root = World::Get().CreateObject(name, World::Get().TemplateRoot());
    root->SetActive(false);
    GameObject* mesh = World::Get().CreateObject("Mesh", root->transform());
    mesh->transform()->localPosition = {0, kLift, 0};
    return mesh->transform();
}

// Valid only for the transform Template returned, whose parent is the template root. The parent is
// not checked for null.
GameObject* RootOf(Transform* mesh) {
    return mesh->parent()->gameObject();
}

}  // namespace

// The range check protects both table lookups. An empty view is also how Letter learns that a
// character has no glyph, which includes lower case letters. For 'C' and row 2 the lookup is
// kFont[2][2], "#....".
std::string_view DailyItemModels::Glyph(char letter, int row) {
    if (letter < 'A' || letter > 'Z' || row < 0 || row >= kGlyphRows) return {};
    return kFont[static_cast<size_t>(letter - 'A')][static_cast<size_t>(row)];
}

GameObject* DailyItemModels::Letter(char letter) {
    // Tested before Template runs, so a character without a glyph leaves no empty template behind
    // in the world.
    if (Glyph(letter, 0).empty()) return nullptr;
    static const MaterialPtr tile = Paint("LetterTile", Color::FromRGBA8(112, 56, 210), 0.25f);
    static const MaterialPtr rim = Paint("LetterRim", Color::FromRGBA8(255, 255, 255), 0.3f);
    static const MaterialPtr ink = Paint("LetterInk", Color::FromRGBA8(255, 226, 40), 0.6f);
    Transform* mesh = Template(std::string("Letter") + letter);
    const float width = kBlock * kGlyphColumns, height = kBlock * kGlyphRows;
    // The rim is 0.12 wider and higher than the tile but 0.08 thinner. It shows as a 0.06 border
    // round the edge, while the tile stands 0.04 proud of it on both faces.
    Part("Rim", mesh, PrimitiveType::Box, {0, 0.15f, 0}, {width + 0.38f, height + 0.38f, 0.18f}, rim);
    Part("Tile", mesh, PrimitiveType::Box, {0, 0.15f, 0}, {width + 0.26f, height + 0.26f, 0.26f}, tile);
    // Each run of blocks in a row is one bar, standing out of both faces of the tile.
    for (int row = 0; row < kGlyphRows; ++row) {
        const std::string_view line = Glyph(letter, row);
        // Row 0 is the top row. Centres run from 0.66 for row 0 through 0.15 for row 3, level with
        // the tile's centre, down to -0.36 for row 6.
        const float y = 0.15f + height / 2 - kBlock * (static_cast<float>(row) + 0.5f);
        // The header has no increment: a gap moves `col` on by one, and a bar moves it to the
        // bar's end.
        for (int col = 0; col < kGlyphColumns;) {
            if (line[static_cast<size_t>(col)] != '#') {
                ++col;
                continue;
            }
            // `end` stops one past the run's last block, so `end - col` is the bar's length in
            // blocks. The bound is tested before the character, which keeps the index inside the
            // row.
            int end = col;
            while (end < kGlyphColumns && line[static_cast<size_t>(end)] == '#') ++end;
            // The bar's centre lies midway between its two edges. For "####." the run is 0 to 4,
            // so x is -0.425 + 0.17 * 2 = -0.085 and the bar is 0.68 wide.
            const float x = -width / 2 + kBlock * (static_cast<float>(col + end) / 2);
            Part("Block", mesh, PrimitiveType::Box, {x, y, 0},
                 {kBlock * static_cast<float>(end - col), kBlock, 0.4f}, ink);
            col = end;
        }
    }
    return RootOf(mesh);
}

// Never returns null: an index outside 0 to 4, negative ones included, gets the flag. Each call
// builds another template, so callers should keep the result instead of asking again.
GameObject* DailyItemModels::MissionItem(int index) {
    static const MaterialPtr gold = Paint("MissionGold", Color::FromRGBA8(255, 200, 40), 0.35f);
    static const MaterialPtr red = Paint("MissionRed", Color::FromRGBA8(230, 50, 50), 0.3f);
    static const MaterialPtr white = Paint("MissionWhite", Color::FromRGBA8(250, 250, 250), 0.3f);
    static const MaterialPtr blue = Paint("MissionBlue", Color::FromRGBA8(60, 150, 255), 0.35f);
    static const MaterialPtr wood = Paint("MissionPole", Color::FromRGBA8(120, 90, 60), 0.1f);
    Transform* mesh = Template("MissionItem" + std::to_string(index));
    switch (index) {
        case 0:  // star: five arms round a hub
            // The quarter turn about x lays the cylinder's axis along z, so its round face looks
            // forward. The discs of the target are turned the same way.
            Part("Hub", mesh, PrimitiveType::Cylinder, {0, 0, 0}, {0.45f, 0.1f, 0.45f}, gold, {90, 0, 0});
            for (int arm = 0; arm < 5; ++arm)
                Part("Arm", mesh, PrimitiveType::Box, {0, 0, 0}, {0.26f, 1.0f, 0.16f}, gold,
                     {0, 0, 72.0f * static_cast<float>(arm)});
            break;
        case 1:  // bolt: a zig-zag of three bars
            Part("Top", mesh, PrimitiveType::Box, {0.12f, 0.3f, 0}, {0.22f, 0.55f, 0.16f}, blue, {0, 0, -25});
            Part("Middle", mesh, PrimitiveType::Box, {0, 0, 0}, {0.5f, 0.16f, 0.16f}, blue, {0, 0, -15});
            Part("Bottom", mesh, PrimitiveType::Box, {-0.12f, -0.3f, 0}, {0.22f, 0.55f, 0.16f}, blue,
                 {0, 0, -25});
            break;
        case 2:  // target: rings one in front of the other
            Part("Outer", mesh, PrimitiveType::Cylinder, {0, 0, 0}, {0.95f, 0.08f, 0.95f}, red, {90, 0, 0});
            // The discs share one centre, and each smaller one is thicker: 0.08, 0.12, then 0.16.
            // That lets it show on both sides of the larger disc and keeps their faces from lying
            // in the same plane.
            Part("Ring", mesh, PrimitiveType::Cylinder, {0, 0, 0}, {0.66f, 0.12f, 0.66f}, white, {90, 0, 0});
            Part("Inner", mesh, PrimitiveType::Cylinder, {0, 0, 0}, {0.36f, 0.16f, 0.36f}, red, {90, 0, 0});
            break;
        case 3:  // crown: a band, three points and their jewels
            Part("Band", mesh, PrimitiveType::Box, {0, -0.2f, 0}, {0.9f, 0.3f, 0.3f}, gold);
            // Turned by 45 degrees, the box stands on a corner and its upper tip reaches about
            // 0.05 + 0.156 = 0.206. The jewel centred at 0.25 with radius 0.07 therefore overlaps
            // the tip instead of floating.
            for (float x : {-0.32f, 0.0f, 0.32f}) {
                Part("Point", mesh, PrimitiveType::Box, {x, 0.05f, 0}, {0.22f, 0.22f, 0.22f}, gold,
                     {0, 0, 45});
                Part("Jewel", mesh, PrimitiveType::Sphere, {x, 0.25f, 0}, {0.14f, 0.14f, 0.14f}, red);
            }
            break;
        case 4:  // trophy: cup, handles, stem and foot
            Part("Cup", mesh, PrimitiveType::Cylinder, {0, 0.2f, 0}, {0.5f, 0.25f, 0.5f}, gold);
            Part("HandleLeft", mesh, PrimitiveType::Box, {-0.3f, 0.2f, 0}, {0.1f, 0.3f, 0.1f}, gold);
            Part("HandleRight", mesh, PrimitiveType::Box, {0.3f, 0.2f, 0}, {0.1f, 0.3f, 0.1f}, gold);
            Part("Stem", mesh, PrimitiveType::Cylinder, {0, -0.15f, 0}, {0.12f, 0.15f, 0.12f}, gold);
            Part("Foot", mesh, PrimitiveType::Box, {0, -0.35f, 0}, {0.45f, 0.1f, 0.3f}, gold);
            break;
        default:  // flag: a pole and its cloth
            Part("Pole", mesh, PrimitiveType::Cylinder, {-0.3f, 0, 0}, {0.07f, 0.5f, 0.07f}, wood);
            // The cloth's left edge is at 0.05 - 0.325 = -0.275, inside the pole's width of 0.07
            // round x -0.3, so the two join without a gap.
            Part("Cloth", mesh, PrimitiveType::Box, {0.05f, 0.22f, 0}, {0.65f, 0.42f, 0.06f}, red);
            break;
    }
    return RootOf(mesh);
}
