// Setting up the pool carriers from the compiled-in piece data, as a scene editor would have.
#include "content/run/Terrains.h"

#include "content/run/BonusScenes.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "run/hero/RunBarriers.h"
#include "run/items/HighItemsController.h"
#include "run/track/CreatePoolTerrains.h"
#include "run/track/PieceBuilder.h"

// The compiled-in piece text is parsed once into a single bundle, and the piece and scene
// functions here read it through BuiltIn. CreatePoolTerrainsObject turns its records into
// templates and its scenes into code lists, while SceneIndexes returns positions in that same
// scene list. A failed parse does not stop the build: the terrain carrier is still made, only with
// empty lists. CreatePoolOthersObject takes nothing from the bundle, so its coins and items are
// made either way.
extern "C" const char er_embed_content_terrains[];
extern "C" const unsigned long long er_embed_content_terrains_size;

using namespace engine;

namespace Terrains {

namespace {
struct Loaded {
    PieceBundle bundle;
    std::string error;
    bool ok = false;
};
// The static is filled on the first call and kept for the rest of the program. A failure is kept
// too, so it is logged once and never retried.
const Loaded& Load() {
    static const Loaded loaded = [] {
        Loaded l;
        l.ok = PieceData::Parse(std::string_view(er_embed_content_terrains, er_embed_content_terrains_size),
                                "terrains.txt", l.bundle, l.error);
        if (!l.ok) Debug::LogError("The built-in terrain pieces do not load: " + l.error);
        return l;
    }();
    return loaded;
}
}  // namespace

const PieceBundle* BuiltIn(std::string* error) {
    const Loaded& l = Load();
    // Written on success as well, so text left from an earlier call does not linger in the
    // caller's string.
    if (error) *error = l.error;
    return l.ok ? &l.bundle : nullptr;
}

// With scenes of the kinds normal, bonus, normal, asking for "normal" gives {0, 2}. An unknown
// kind, or a bundle that did not parse, gives an empty list.
std::vector<int> SceneIndexes(std::string_view kind) {
    std::vector<int> out;
    if (const PieceBundle* b = BuiltIn())
        for (size_t i = 0; i < b->scenes.size(); ++i)
            if (b->scenes[i].kind == kind) out.push_back(static_cast<int>(i));
    return out;
}

void InstallObstacles() {
    // A two-note horn, low and a little sour, as a train's should be.
    static const AudioClipPtr horn = [] {
        Synth::Buffer b =
            Synth::Chord(Synth::Wave::Saw, {61, 65}, 1.0f, Synth::Envelope{0.01f, 0.05f, 0.8f, 0.1f});
        Synth::LowPass(b, 1400);
        Synth::Declick(b);
        // The level is set last because the low-pass before it changes the peak.
        Synth::Normalize(b, 0.85f);
        return Synth::ToClip("audioHorn", b);
    }();
    RunBarriers::Install(horn);
}

std::vector<MaterialPtr> TrainLiveries() {
    const Color colours[] = {{0.8f, 0.2f, 0.15f}, {0.15f, 0.45f, 0.8f},  {0.2f, 0.6f, 0.3f},
                             {0.85f, 0.6f, 0.1f}, {0.55f, 0.25f, 0.65f}, {0.9f, 0.9f, 0.88f}};
    std::vector<MaterialPtr> out;
    // Each call makes new materials, all under one name, so only the colour tells them apart.
    for (const Color& c : colours) {
        auto m = std::make_shared<Material>();
        m->name = "TrainLivery";
        m->color = c;
        out.push_back(std::move(m));
    }
    return out;
}

GameObject* BuildFogWater(Transform* parent) {
    GameObject* go = GameObject::Create("FakeFogWater", parent);
    // Wide and long enough to fill the water's view from the run's camera.
    go->transform()->localPosition = {0, -2.5f, 70};
    go->transform()->localScale = {90, 0.02f, 220};
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->primitive = PrimitiveType::Box;
    auto m = std::make_shared<Material>();
    m->name = "FogWater";
    m->color = Color{0.85f, 0.9f, 0.95f, 0.35f};
    m->transparent = true;
    mr->SetMaterial(m);
    go->SetActive(false);
    return go;
}

GameObject* CreatePoolTerrainsObject(bool useLocalAsset) {
    World& world = World::Get();
    world.BeginBuild();
    GameObject* go = world.CreateObject("PoolTerrains");
    auto* pool = go->AddComponent<CreatePoolTerrains>();
    pool->useLocalAsset = useLocalAsset;
    if (const PieceBundle* b = BuiltIn()) {
        for (const PieceRecord& p : b->pieces) {
            // Name and template are added in the same pass, so one index fits both lists.
            pool->listNameTerrain.push_back(p.name);
            GameObject* piece = PieceBuilder::BuildTemplate(p);
            BonusScenes::DressChests(piece);
            pool->listTypeTerrain.emplace_back(piece);
        }
        // Bundle order is kept, so an index from SceneIndexes picks the same scene here.
        for (const PieceScene& s : b->scenes) pool->listSceneTerrain.emplace_back(s.codes);
    }
    world.EndBuild();
    return go;
}

GameObject* CreatePoolOthersObject() {
    World& world = World::Get();
    world.BeginBuild();
    GameObject* go = world.CreateObject("PoolOthers");
    auto* pools = go->AddComponent<HighItemsController>();
    // Makes one hidden item under the carrier, marked as a height item.
    auto make = [&](int kind) {
        PieceItem item;
        item.typeItem = kind;
        item.heightItem = true;
        GameObject* o = PieceBuilder::BuildItem(item, go->transform());
        o->SetActive(false);
        return Ref<GameObject>(o);
    };
    for (int i = 0; i < 40; ++i) pools->listCoins.push_back(make(PieceData::ItemKind("coin")));
    for (const char* kind : {"sneaker", "magnet", "jetpack", "xpoint", "hoverbike", "jetball", "doubleCoin"})
        pools->listItems.push_back(make(PieceData::ItemKind(kind)));
    world.EndBuild();
    return go;
}

}  // namespace Terrains
