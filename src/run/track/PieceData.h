// Terrain pieces as data: the records a designer writes in a plain-text piece file (the built-in
// pieces and the downloaded terrain bundle share the format) and the parser that reads them.
// A piece file is only ever data: nothing in it is run, and every error names its line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

// One primitive of a piece: a box, cylinder or sphere with a colour, optionally solid.
struct PieceShape {
    engine::PrimitiveType primitive = engine::PrimitiveType::Box;
    engine::Vector3 position;
    engine::Vector3 size = engine::Vector3::one();
    engine::Vector3 rotation;  // Euler degrees
    engine::Color color = engine::Color::white();
    bool solid = false;    // carries a collider
    bool trigger = false;  // the collider only reports
    bool light = false;    // an obstacle's headlight: shown when the horn sounds
    bool livery = false;   // a wagon body that takes a random train livery each pass
    std::string layer;     // empty: the layer of its group
    std::string tag;       // empty: "Untagged"
    // What the hero reads on contact with a solid shape of an obstacle.
    int typeBarrier = 0;  // normal, alwaysFall, neverFall, slowSpeed
    int typeFalling = 1;  // front, back, backScene, policeCatch
    bool supportSkis = false;
    bool isWallLeft = false;
    bool isWallRight = false;
    bool neverDestroy = false;
    int line = 0;
};

// A pick-up or trigger marker at one point.
struct PieceItem {
    int typeItem = 0;  // index of the item kind (coin 0 ... endBag 32)
    engine::Vector3 position;
    int percentShow = 100;
    float speedMove = 0;
    float speedRotate = 50;
    bool heightItem = false;
    bool instead = false;
    int line = 0;
};

// A row of coins, optionally lifted in an arc (over an obstacle or along a jump).
struct PieceCoinRow {
    engine::Vector3 position;  // the first coin
    int count = 1;
    float spacing = 3;  // along z
    float arc = 0;      // extra height at the middle of the row
    bool instead = false;
    int line = 0;
};

// An obstacle or train: a group of shapes moved and shown as one.
struct PieceObstacle {
    std::string kind = "Barrier";  // the group's tag: "Barrier", "MonoTrain" or "GroundTrain"
    engine::Vector3 position;
    float length = 1;
    int percentShow = 100;
    float speedMove = 0;
    float farMoreHide = 0;
    int percentPlay = 100;
    bool instead = false;  // hidden when the piece is laid; shown by play
    std::vector<PieceShape> shapes;
    // Pick-ups shown in place of the obstacle when it does not show, and together with it when
    // it does; placed like the piece's own (positions in the piece).
    std::vector<PieceItem> otherItems, moreItems;
    std::vector<PieceCoinRow> otherCoins, moreCoins;
    int line = 0;
};

// A stretch of the bonus road that gives way under the hero: it sinks, comes back up and drops
// away (its one solid shape carries the contact; all its shapes move together).
struct PieceDrop {
    int percentPlay = 100;  // chance that a landing starts it
    std::vector<PieceShape> shapes;
    int line = 0;
};

struct PieceRecord {
    std::string name;
    std::string codeTerrain = "A00";
    std::string theme;  // "normal", "bonus" or "temple"
    float lengthTerrain = 5;
    int lanes = 3;
    std::vector<std::string> listTerrainRan;
    int percentRan = 0;
    bool supportMenu = true;
    bool isWaterTerrain = false;
    bool fakeFogWater = false;
    float highFogWater = -2.5f;
    std::vector<PieceShape> ground;    // track surfaces, on "KLT-Terrain"
    std::vector<PieceShape> scenery;   // always shown
    std::vector<PieceShape> twoSide;   // hidden at the lowest graphics setting
    std::vector<PieceShape> water;     // the water surface, hidden when effects are reduced
    std::vector<PieceShape> crossing;  // a crossroads: the part that turns with the world
    std::vector<PieceDrop> drops;      // platforms that drop away, on "KLT-Terrain"
    std::vector<PieceObstacle> obstacles;
    std::vector<PieceItem> items;
    std::vector<PieceCoinRow> coinRows;
    int line = 0;
};

// One terrain scene: its kind and the codes of its pieces in track order.
struct PieceScene {
    std::string name;
    std::string kind = "normal";  // "normal", "bonus" or "temple"
    std::vector<std::string> codes;
    int line = 0;
};

struct PieceBundle {
    std::vector<PieceRecord> pieces;
    std::vector<PieceScene> scenes;

    const PieceRecord* FindByName(std::string_view name) const;
    const PieceRecord* FindByCode(std::string_view code) const;
    // A piece by the asset path the pool asks for ("Assets/.../Prefabs/" + name + ".prefab").
    const PieceRecord* LoadAsset(std::string_view assetPath) const;
};

class PieceData {
  public:
    static constexpr std::string_view kAssetPrefix = "Assets/ResourcesOnline/TerrainsData/Prefabs/";
    static constexpr std::string_view kAssetSuffix = ".prefab";
    static std::string AssetPath(std::string_view name);

    // Reads a piece file. On an error returns false and sets `error` to "SOURCE:LINE: what".
    static bool Parse(std::string_view text, std::string_view source, PieceBundle& out, std::string& error);

    // Item kinds by their names in piece files ("coin", "nextGate", ...); -1 when unknown.
    static int ItemKind(std::string_view name);
    static const std::vector<std::string>& ItemKindNames();
};
