// Building piece templates from records. Sizes in piece files are world sizes, so a cylinder's
// height is turned into the scale of the 2-unit primitive here and nowhere else.
#include "run/track/PieceBuilder.h"

#include <iterator>
#include <map>
#include <tuple>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "run/items/GearEffects.h"
#include "run/scenes/BonusRoadDown.h"
#include "run/track/Crossroads.h"
#include "run/track/PieceSlot.h"
#include "run/track/TerrainInformation.h"
#include "state/GameLayers.h"

using namespace engine;

namespace {

PieceBuilder::ObstacleHook& ObstacleHookSlot() {
    static PieceBuilder::ObstacleHook hook;
    return hook;
}
PieceBuilder::ItemHook& ItemHookSlot() {
    static PieceBuilder::ItemHook hook;
    return hook;
}

// Pieces share one material per colour, so the renderer can batch them.
MaterialPtr MaterialFor(Color c) {
    static std::map<std::tuple<float, float, float, float>, MaterialPtr> cache;
    auto& m = cache[{c.r, c.g, c.b, c.a}];
    if (!m) {
        m = std::make_shared<Material>();
        m->name = "Piece";
        m->color = c;
        m->transparent = c.a < 1;
    }
    return m;
}

GameObject* Group(const char* name, Transform* parent) {
    GameObject* go = World::Get().CreateObject(name, parent);
    go->layer = parent->gameObject()->layer;
    return go;
}

GameObject* BuildShape(const PieceShape& s, Transform* parent, int layer, const char* name = "Shape") {
    GameObject* go = World::Get().CreateObject(name, parent);
    go->layer = s.layer.empty() ? layer : PieceBuilder::LayerFor(s.layer);
    if (!s.tag.empty()) go->tag = s.tag;
    Transform* t = go->transform();
    t->localPosition = s.position;
    t->localRotation = Quaternion::Euler(s.rotation);
    Vector3 scale = s.size;
    if (s.primitive == PrimitiveType::Cylinder) scale.y *= 0.5f;  // the primitive is 2 high
    t->localScale = scale;
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->primitive = s.primitive;
    mr->SetMaterial(MaterialFor(s.color));
    if (s.solid) {
        Collider* col = nullptr;
        if (s.primitive == PrimitiveType::Sphere) {
            col = go->AddComponent<SphereCollider>();
        } else {
            auto* box = go->AddComponent<BoxCollider>();
            if (s.primitive == PrimitiveType::Cylinder) box->size = {1, 2, 1};
            col = box;
        }
        col->isTrigger = s.trigger;
    }
    return go;
}

struct ItemLook {
    PrimitiveType primitive;
    Vector3 size;
    Color color;
    Vector3 rotation;
};

bool IsMarker(int kind) {
    // Trigger markers: next gate, tunnel and bridge ends, sound trigger.
    return kind == 15 || kind == 18 || kind == 19 || kind == 27 || kind == 30 || kind == 31;
}

// The model shown inside each item kind, in kind order (coin 0 ... endBag 32); markers show none.
ItemLook LookOf(int kind) {
    const Color gold{1.0f, 0.8f, 0.1f};
    const ItemLook none{PrimitiveType::Sphere, {1, 1, 1}, Color::white(), {}};
    const ItemLook looks[] = {
        {PrimitiveType::Cylinder, {0.9f, 0.12f, 0.9f}, gold, {90, 0, 0}},                 // coin
        {PrimitiveType::Box, {0.3f, 0.8f, 0.15f}, {0.2f, 0.9f, 1.0f}, {}},                // key
        {PrimitiveType::Box, {0.7f, 0.5f, 1.1f}, {0.9f, 0.15f, 0.15f}, {}},               // sneaker
        {PrimitiveType::Box, {1.0f, 1.0f, 0.35f}, {0.85f, 0.1f, 0.1f}, {}},               // magnet
        {PrimitiveType::Cylinder, {0.7f, 1.0f, 0.7f}, {1.0f, 0.5f, 0.1f}, {}},            // jetpack
        {PrimitiveType::Cylinder, {2.4f, 0.3f, 2.4f}, {0.2f, 0.4f, 0.95f}, {}},           // trampoline
        {PrimitiveType::Sphere, {1, 1, 1}, {0.6f, 0.2f, 0.9f}, {}},                       // xpoint
        {PrimitiveType::Box, {0.6f, 0.15f, 1.6f}, {1.0f, 0.4f, 0.7f}, {}},                // hoverboard
        {PrimitiveType::Sphere, {1, 1, 1}, {0.3f, 0.9f, 0.3f}, {}},                       // scoreBooster
        {PrimitiveType::Sphere, {1, 1, 1}, {1.0f, 0.6f, 0.2f}, {}},                       // headStart
        {PrimitiveType::Box, {1, 1, 1}, {0.55f, 0.25f, 0.8f}, {}},                        // mysteryBox
        {PrimitiveType::Box, {0.8f, 0.5f, 1.8f}, {0.25f, 0.25f, 0.3f}, {}},               // hoverbike
        {PrimitiveType::Sphere, {1.4f, 1.6f, 1.4f}, {0.95f, 0.2f, 0.3f}, {}},             // balloon
        {PrimitiveType::Box, {0.9f, 0.9f, 0.9f}, {1.0f, 0.8f, 0.15f}, {45, 45, 0}},       // missions
        {PrimitiveType::Box, {1.0f, 1.0f, 0.3f}, {0.6f, 0.35f, 0.95f}, {}},               // challenge
        none,                                                                             // nextGate
        {PrimitiveType::Box, {4.0f, 0.3f, 1.0f}, gold, {}},                               // roadBonus
        {PrimitiveType::Box, {1, 1, 1}, gold, {}},                                        // boxBonus
        none,                                                                             // startTunner
        none,                                                                             // endTunner
        {PrimitiveType::Sphere, {1, 1, 1}, {0.2f, 0.5f, 1.0f}, {}},                       // jetball
        {PrimitiveType::Cylinder, {1.2f, 0.15f, 1.2f}, {1.0f, 0.9f, 0.3f}, {90, 0, 0}},   // doubleCoin
        {PrimitiveType::Box, {1, 1, 1}, {0.85f, 0.1f, 0.05f}, {}},                        // boomTNT
        {PrimitiveType::Box, {1.6f, 0.3f, 1.6f}, {0.3f, 0.3f, 0.3f}, {}},                 // trap
        {PrimitiveType::Cylinder, {1.1f, 0.12f, 1.1f}, {0.95f, 0.3f, 0.6f}, {90, 0, 0}},  // spinWheel
        {PrimitiveType::Box, {1.4f, 1.0f, 1.0f}, {0.55f, 0.35f, 0.15f}, {}},              // chestTemple
        {PrimitiveType::Box, {4.0f, 0.6f, 3.0f}, {0.25f, 0.6f, 0.95f}, {-12, 0, 0}},      // waterRamp
        none,                                                                             // playAudio
        {PrimitiveType::Box, {1.0f, 0.1f, 2.0f}, {0.1f, 0.45f, 1.0f}, {}},                // blueArrow
        {PrimitiveType::Box, {1, 1, 1}, {0.15f, 0.15f, 0.15f}, {}},                       // secretBox
        none,                                                                             // startBridge
        none,                                                                             // endBridge
        {PrimitiveType::Cylinder, {1.6f, 0.2f, 1.6f}, {0.3f, 0.85f, 0.4f}, {}},           // endBag
    };
    static_assert(std::size(looks) == 33);
    return kind >= 0 && kind < static_cast<int>(std::size(looks)) ? looks[kind] : none;
}

// One primitive of a pick-up's model, placed inside its "Mesh" group.
struct ItemPart {
    PrimitiveType primitive;
    Vector3 position;
    Vector3 size;  // world size; a cylinder's y is its height
    Color color;
    Vector3 rotation;
};

// The power-ups a player must tell apart at a glance are built of several parts, each in colours
// of its own; the other kinds keep their one primitive. Empty for a one-primitive kind.
std::vector<ItemPart> PartsOf(int kind) {
    using P = PrimitiveType;
    const Color red{0.9f, 0.12f, 0.12f}, steel{0.82f, 0.84f, 0.88f}, dark{0.22f, 0.22f, 0.26f};
    const Color gold{1.0f, 0.8f, 0.1f}, white{0.97f, 0.97f, 0.97f};
    switch (kind) {
        case 2:  // sneaker: a red high-top on a white sole, with a white wing at its heel
            return {{P::Box, {0, -0.3f, 0.05f}, {0.55f, 0.14f, 1.15f}, white, {}},
                    {P::Box, {0, 0.02f, -0.15f}, {0.5f, 0.55f, 0.7f}, red, {}},
                    {P::Sphere, {0, -0.1f, 0.32f}, {0.5f, 0.36f, 0.6f}, red, {}},
                    {P::Box, {0, 0.05f, 0.12f}, {0.52f, 0.06f, 0.3f}, white, {25, 0, 0}},
                    {P::Box, {0.3f, 0.2f, -0.45f}, {0.06f, 0.35f, 0.5f}, white, {-30, 0, 0}},
                    {P::Box, {-0.3f, 0.2f, -0.45f}, {0.06f, 0.35f, 0.5f}, white, {-30, 0, 0}}};
        case 3:  // magnet: a red horseshoe with steel poles
            return {{P::Box, {0, -0.38f, 0}, {1.0f, 0.28f, 0.32f}, red, {}},
                    {P::Box, {-0.36f, 0.02f, 0}, {0.28f, 0.6f, 0.32f}, red, {}},
                    {P::Box, {0.36f, 0.02f, 0}, {0.28f, 0.6f, 0.32f}, red, {}},
                    {P::Box, {-0.36f, 0.42f, 0}, {0.28f, 0.22f, 0.32f}, steel, {}},
                    {P::Box, {0.36f, 0.42f, 0}, {0.28f, 0.22f, 0.32f}, steel, {}}};
        case 4:  // jetpack: twin orange tanks on a strap, nozzles and a flame below
            return {{P::Cylinder, {-0.22f, 0, 0}, {0.34f, 0.75f, 0.34f}, {1.0f, 0.5f, 0.1f}, {}},
                    {P::Cylinder, {0.22f, 0, 0}, {0.34f, 0.75f, 0.34f}, {1.0f, 0.5f, 0.1f}, {}},
                    {P::Sphere, {-0.22f, 0.38f, 0}, {0.34f, 0.3f, 0.34f}, steel, {}},
                    {P::Sphere, {0.22f, 0.38f, 0}, {0.34f, 0.3f, 0.34f}, steel, {}},
                    {P::Cylinder, {-0.22f, -0.45f, 0}, {0.22f, 0.16f, 0.22f}, dark, {}},
                    {P::Cylinder, {0.22f, -0.45f, 0}, {0.22f, 0.16f, 0.22f}, dark, {}},
                    {P::Box, {0, 0.05f, 0.14f}, {0.3f, 0.55f, 0.1f}, dark, {}},
                    {P::Sphere, {-0.22f, -0.62f, 0}, {0.16f, 0.28f, 0.16f}, {1.0f, 0.85f, 0.2f}, {}},
                    {P::Sphere, {0.22f, -0.62f, 0}, {0.16f, 0.28f, 0.16f}, {1.0f, 0.85f, 0.2f}, {}}};
        case 5:  // trampoline: a blue mat in a yellow frame on four legs, standing on the ground
            return {{P::Cylinder, {0, -0.12f, 0}, {2.5f, 0.14f, 2.5f}, {1.0f, 0.85f, 0.15f}, {}},
                    {P::Cylinder, {0, -0.06f, 0}, {2.1f, 0.06f, 2.1f}, {0.15f, 0.35f, 0.95f}, {}},
                    {P::Cylinder, {0.9f, -0.35f, 0.9f}, {0.12f, 0.35f, 0.12f}, dark, {}},
                    {P::Cylinder, {-0.9f, -0.35f, 0.9f}, {0.12f, 0.35f, 0.12f}, dark, {}},
                    {P::Cylinder, {0.9f, -0.35f, -0.9f}, {0.12f, 0.35f, 0.12f}, dark, {}},
                    {P::Cylinder, {-0.9f, -0.35f, -0.9f}, {0.12f, 0.35f, 0.12f}, dark, {}}};
        case 6:  // xpoint: a purple badge crossed by a gold X
            return {{P::Cylinder, {0, 0, 0}, {1.1f, 0.16f, 1.1f}, {0.55f, 0.15f, 0.85f}, {90, 0, 0}},
                    {P::Box, {0, 0, 0.1f}, {0.16f, 0.75f, 0.06f}, gold, {0, 0, 40}},
                    {P::Box, {0, 0, 0.1f}, {0.16f, 0.75f, 0.06f}, gold, {0, 0, -40}},
                    {P::Box, {0, 0, -0.1f}, {0.16f, 0.75f, 0.06f}, gold, {0, 0, 40}},
                    {P::Box, {0, 0, -0.1f}, {0.16f, 0.75f, 0.06f}, gold, {0, 0, -40}}};
        case 7:  // hoverboard: a pink deck with a cyan stripe and a glowing underside
            return {{P::Box, {0, 0, 0}, {0.7f, 0.12f, 1.7f}, {1.0f, 0.4f, 0.7f}, {}},
                    {P::Box, {0, 0.07f, 0}, {0.16f, 0.03f, 1.5f}, {0.3f, 0.95f, 1.0f}, {}},
                    {P::Box, {0, -0.08f, 0}, {0.6f, 0.04f, 1.4f}, {0.6f, 1.0f, 1.0f}, {}}};
        case 11:  // hoverbike: a dark green bike body, seat, bars and two glowing pods
            return {{P::Box, {0, 0, 0}, {0.6f, 0.3f, 1.6f}, {0.1f, 0.45f, 0.3f}, {}},
                    {P::Box, {0, 0.2f, -0.25f}, {0.4f, 0.12f, 0.6f}, dark, {}},
                    {P::Box, {0, 0.35f, 0.6f}, {0.08f, 0.5f, 0.08f}, steel, {-25, 0, 0}},
                    {P::Box, {0, 0.6f, 0.7f}, {0.8f, 0.07f, 0.07f}, steel, {}},
                    {P::Cylinder, {0, -0.22f, 0.55f}, {0.55f, 0.08f, 0.4f}, {0.4f, 1.0f, 0.6f}, {}},
                    {P::Cylinder, {0, -0.22f, -0.55f}, {0.55f, 0.08f, 0.4f}, {0.4f, 1.0f, 0.6f}, {}}};
        case 12:  // balloon: a red envelope with a gold band over a wicker basket on four ropes
            return {{P::Sphere, {0, 1.7f, 0}, {1.8f, 2.1f, 1.8f}, red, {}},
                    {P::Cylinder, {0, 1.75f, 0}, {1.84f, 0.3f, 1.84f}, gold, {}},
                    {P::Cylinder, {0, 0.75f, 0}, {0.5f, 0.3f, 0.5f}, red, {}},
                    {P::Box, {0.28f, 0.3f, 0.28f}, {0.04f, 0.75f, 0.04f}, dark, {}},
                    {P::Box, {-0.28f, 0.3f, 0.28f}, {0.04f, 0.75f, 0.04f}, dark, {}},
                    {P::Box, {0.28f, 0.3f, -0.28f}, {0.04f, 0.75f, 0.04f}, dark, {}},
                    {P::Box, {-0.28f, 0.3f, -0.28f}, {0.04f, 0.75f, 0.04f}, dark, {}},
                    {P::Box, {0, -0.2f, 0}, {0.7f, 0.5f, 0.7f}, {0.6f, 0.42f, 0.2f}, {}}};
        case 16:  // roadBonus: a gold ramp between violet rails, painted with chevrons
            return {{P::Box, {0, -0.1f, 0}, {4.0f, 0.2f, 3.4f}, gold, {-18, 0, 0}},
                    {P::Box, {-2.05f, -0.05f, 0}, {0.15f, 0.45f, 3.4f}, {0.55f, 0.2f, 0.75f}, {-18, 0, 0}},
                    {P::Box, {2.05f, -0.05f, 0}, {0.15f, 0.45f, 3.4f}, {0.55f, 0.2f, 0.75f}, {-18, 0, 0}},
                    {P::Box, {-0.45f, 0.02f, 0.2f}, {1.2f, 0.03f, 0.25f}, white, {-18, -35, 0}},
                    {P::Box, {0.45f, 0.02f, 0.2f}, {1.2f, 0.03f, 0.25f}, white, {-18, 35, 0}},
                    {P::Box, {-0.45f, -0.2f, -0.9f}, {1.2f, 0.03f, 0.25f}, white, {-18, -35, 0}},
                    {P::Box, {0.45f, -0.2f, -0.9f}, {1.2f, 0.03f, 0.25f}, white, {-18, 35, 0}}};
        case 20:  // jetball: a sky-blue ball girt by a white ring, with a booster behind
            return {{P::Sphere, {0, 0, 0}, {0.95f, 0.95f, 0.95f}, {0.2f, 0.65f, 1.0f}, {}},
                    {P::Cylinder, {0, 0, 0}, {1.25f, 0.1f, 1.25f}, white, {}},
                    {P::Cylinder, {0, 0, -0.5f}, {0.35f, 0.25f, 0.35f}, dark, {90, 0, 0}},
                    {P::Sphere, {0, 0, -0.7f}, {0.22f, 0.22f, 0.35f}, {1.0f, 0.5f, 0.15f}, {}}};
        case 21:  // doubleCoin: two gold coins over a green disc
            return {
                {P::Cylinder, {0, 0, -0.08f}, {1.3f, 0.06f, 1.3f}, {0.2f, 0.85f, 0.35f}, {90, 0, 0}},
                {P::Cylinder, {-0.22f, 0.05f, 0.02f}, {0.8f, 0.12f, 0.8f}, gold, {90, 0, 0}},
                {P::Cylinder, {0.22f, -0.05f, 0.1f}, {0.8f, 0.12f, 0.8f}, {1.0f, 0.9f, 0.3f}, {90, 0, 0}}};
        default:
            return {};
    }
}

// The crossroads triggers: beyond the outer lanes, as wide along the track as the cross street.
constexpr float kCrossingReach = 14;
constexpr float kCrossingWidth = 14;

// Below the height at which a falling hero ends the run.
constexpr float kLaneCountDepth = -140;

PieceItem CoinOfRow(const PieceCoinRow& row, int index) {
    PieceItem coin;
    coin.typeItem = 0;
    coin.line = row.line;
    float t = row.count > 1 ? static_cast<float>(index) / static_cast<float>(row.count - 1) : 0.5f;
    // A parabola through the row's ends: the arc of a jump over an obstacle.
    coin.position = {0, row.arc * 4 * t * (1 - t), static_cast<float>(index) * row.spacing};
    return coin;
}

GameObject* BuildCoinRow(const PieceCoinRow& row, Transform* parent) {
    GameObject* rowObject = Group("CoinRow", parent);
    rowObject->transform()->localPosition = row.position;
    for (int i = 0; i < row.count; ++i) PieceBuilder::BuildItem(CoinOfRow(row, i), rowObject->transform());
    return rowObject;
}

// The extras of an obstacle, among the piece's insteads.
std::vector<GameObject*> BuildExtras(const std::vector<PieceItem>& items,
                                     const std::vector<PieceCoinRow>& coins, Transform* insteads,
                                     Transform* coinInsteads) {
    std::vector<GameObject*> out;
    for (const PieceItem& it : items) out.push_back(PieceBuilder::BuildItem(it, insteads));
    for (const PieceCoinRow& row : coins) out.push_back(BuildCoinRow(row, coinInsteads));
    return out;
}

GameObject* BuildObstacle(const PieceObstacle& o, Transform* parent, Transform* insteads,
                          Transform* coinInsteads) {
    GameObject* go = World::Get().CreateObject(o.kind, parent);
    go->tag = o.kind;
    int barrierLayer = PieceBuilder::LayerFor("KLT-Barrier");
    go->layer = barrierLayer;
    go->transform()->localPosition = o.position;
    GameObject* lights = nullptr;
    for (const PieceShape& s : o.shapes) {
        if (s.light) continue;
        BuildShape(s, go->transform(), barrierLayer, s.solid ? "Collider" : "Shape");
    }
    for (const PieceShape& s : o.shapes) {
        if (!s.light) continue;
        if (!lights) lights = Group("Lights", go->transform());
        BuildShape(s, lights->transform(), barrierLayer, "Light");
    }
    PieceBuilder::ObstacleExtras extras;
    extras.other = BuildExtras(o.otherItems, o.otherCoins, insteads, coinInsteads);
    extras.more = BuildExtras(o.moreItems, o.moreCoins, insteads, coinInsteads);
    if (auto& hook = ObstacleHookSlot()) {
        hook(go, o, extras);
    } else {
        auto* slot = go->AddComponent<PieceSlot>();
        slot->isObstacle = true;
        slot->obstacleKind = o.kind;
        slot->percentShow = o.percentShow;
        slot->speedMove = o.speedMove;
    }
    return go;
}

}  // namespace

void PieceBuilder::SetObstacleHook(ObstacleHook hook) {
    ObstacleHookSlot() = std::move(hook);
}
void PieceBuilder::SetItemHook(ItemHook hook) {
    ItemHookSlot() = std::move(hook);
}

int PieceBuilder::LayerFor(const std::string& name) {
    GameLayers::Register();
    int layer = LayerMask::NameToLayer(name);
    if (layer >= 0) return layer;
    // Layers 0 to 7 are the engine's own; content names the rest.
    for (int i = 8; i < LayerMask::kMaxLayers; ++i)
        if (LayerMask::LayerToName(i).empty()) {
            LayerMask::SetLayerName(i, name);
            return i;
        }
    Debug::LogError("No free layer is left for '" + name + "'; the default layer is used");
    return 0;
}

GameObject* PieceBuilder::BuildItem(const PieceItem& item, Transform* parent) {
    const std::string& kindName = PieceData::ItemKindNames().at(static_cast<size_t>(item.typeItem));
    GameObject* go = World::Get().CreateObject(kindName, parent);
    go->transform()->localPosition = item.position;
    if (IsMarker(item.typeItem)) {
        // Spans every lane and a jump's height, so the hero cannot pass it unnoticed.
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {26, 10, 1};
        box->center = {0, 4, 0};
        box->isTrigger = true;
    } else {
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->radius = 0.7f;
        sphere->center = {0, 0.5f, 0};
        sphere->isTrigger = true;
        const std::vector<ItemPart> parts = PartsOf(item.typeItem);
        if (parts.empty()) {
            ItemLook look = LookOf(item.typeItem);
            PieceShape mesh;
            mesh.primitive = look.primitive;
            mesh.position = {0, 0.5f, 0};
            mesh.size = look.size;
            mesh.rotation = look.rotation;
            mesh.color = look.color;
            BuildShape(mesh, go->transform(), go->layer, "Mesh");
        } else {
            // The group turns as one about its upright axis; the parts keep their own angles.
            GameObject* mesh = Group("Mesh", go->transform());
            mesh->transform()->localPosition = {0, 0.5f, 0};
            for (const ItemPart& part : parts) {
                PieceShape shape;
                shape.primitive = part.primitive;
                shape.position = part.position;
                shape.size = part.size;
                shape.rotation = part.rotation;
                shape.color = part.color;
                BuildShape(shape, mesh->transform(), go->layer, "Part");
            }
        }
    }
    // Hoverbike content exists only where the game switches it on.
    if (item.typeItem == PieceData::ItemKind("hoverbike")) go->AddComponent<TurnOffHoverbike>();
    if (auto& hook = ItemHookSlot()) {
        hook(go, item);
    } else {
        auto* slot = go->AddComponent<PieceSlot>();
        slot->typeItem = item.typeItem;
        slot->percentShow = item.percentShow;
        slot->speedMove = item.speedMove;
        slot->heightItem = item.heightItem;
    }
    return go;
}

// A crossroads: the streets and corners that swing round as the world turns, and on each side
// a trigger that a sideways swipe's ray meets while the hero stands in the crossing.
static void BuildCrossing(const PieceRecord& p, GameObject* root, TerrainInformation* info) {
    GameObject* turning = Group("Crossroads", root->transform());
    for (const PieceShape& s : p.crossing) BuildShape(s, turning->transform(), 0);
    info->objectRotate = turning;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* go =
            World::Get().CreateObject(side < 0 ? "CrossroadsLeft" : "CrossroadsRight", root->transform());
        go->transform()->localPosition = {side * kCrossingReach, 2, 0};
        go->transform()->localScale = {2, 4, kCrossingWidth};
        go->AddComponent<BoxCollider>()->isTrigger = true;
        go->AddComponent<Crossroads>()->terrainCrossroads = root;
    }
}

GameObject* PieceBuilder::BuildTemplate(const PieceRecord& p) {
    World& world = World::Get();
    GameObject* root = world.CreateObject(p.name, world.TemplateRoot());
    Transform* rt = root->transform();
    auto* info = root->AddComponent<TerrainInformation>();
    info->codeTerrain = p.codeTerrain;
    info->lengthTerrain = p.lengthTerrain;
    info->listTerrainRan = p.listTerrainRan;
    info->percentRan = p.percentRan;
    info->supportMenu = p.supportMenu;
    info->isWaterTerrain = p.isWaterTerrain;
    info->fakeFogWater = p.fakeFogWater;
    info->highFogWater = p.highFogWater;

    int terrainLayer = LayerFor("KLT-Terrain");
    GameObject* ground = Group("Ground", rt);
    ground->layer = terrainLayer;
    for (const PieceShape& s : p.ground) BuildShape(s, ground->transform(), terrainLayer);
    for (const PieceDrop& d : p.drops) {
        // The group moves; its one solid shape feels the landing and holds the drop's state.
        GameObject* drop = Group("DropPlatform", ground->transform());
        drop->layer = terrainLayer;
        for (const PieceShape& s : d.shapes) {
            GameObject* shape = BuildShape(s, drop->transform(), terrainLayer);
            if (!s.solid) continue;
            auto* down = shape->AddComponent<BonusRoadDown>();
            down->parentTran = drop;
            down->percentPlay = d.percentPlay;
        }
    }
    {
        // The hero counts the lanes from the x scale of the lowest collider under the centre
        // lane: an unseen slab far below the world's floor carries the piece's count (15, 20 or
        // 25 wide for 3, 4 or 5 lanes), whatever the width of the visible ground.
        GameObject* lanes = world.CreateObject("LaneCount", ground->transform());
        lanes->layer = 0;
        lanes->transform()->localPosition = {0, kLaneCountDepth, 0};
        lanes->transform()->localScale = {5.0f * static_cast<float>(p.lanes), 1, p.lengthTerrain};
        lanes->AddComponent<BoxCollider>();
    }
    GameObject* scenery = Group("Scenery", rt);
    for (const PieceShape& s : p.scenery) BuildShape(s, scenery->transform(), 0);
    if (!p.twoSide.empty()) {
        GameObject* twoSide = Group("TwoSide", rt);
        for (const PieceShape& s : p.twoSide) BuildShape(s, twoSide->transform(), 0);
        info->objectTwoSide = twoSide;
    }
    if (!p.water.empty()) {
        GameObject* water = Group("Water", rt);
        water->layer = terrainLayer;
        for (const PieceShape& s : p.water) {
            PieceShape surface = s;
            if (surface.tag.empty()) surface.tag = "WaterSurface";
            BuildShape(surface, water->transform(), terrainLayer);
        }
        info->objectWater = water;
    }

    if (!p.crossing.empty()) BuildCrossing(p, root, info);

    GameObject* displays = Group("Displays", rt);
    GameObject* insteads = Group("Insteads", rt);
    GameObject* coinDisplays = Group("CoinDisplays", rt);
    GameObject* coinInsteads = Group("CoinInsteads", rt);
    for (const PieceObstacle& o : p.obstacles)
        BuildObstacle(o, (o.instead ? insteads : displays)->transform(), insteads->transform(),
                      coinInsteads->transform());
    for (const PieceItem& it : p.items) BuildItem(it, (it.instead ? insteads : displays)->transform());
    info->containDisplays = displays;
    info->containInsteads = insteads;

    for (const PieceCoinRow& row : p.coinRows)
        BuildCoinRow(row, (row.instead ? coinInsteads : coinDisplays)->transform());
    info->coinDisplays = coinDisplays;
    info->coinInsteads = coinInsteads;
    return root;
}
