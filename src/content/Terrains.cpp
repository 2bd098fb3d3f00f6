// Setting up the pool carriers from the compiled-in piece data, as a scene editor would have.
#include "content/Terrains.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "run/track/CreatePoolTerrains.h"
#include "run/items/HighItemsController.h"
#include "run/track/PieceBuilder.h"

// The text is read by its length from the size symbol, so it needs no closing zero.
extern "C" const char er_embed_content_terrains[];
extern "C" const unsigned long long er_embed_content_terrains_size;

using namespace engine;

namespace Terrains {

namespace {
// Keeps the parse error beside the bundle, so later callers can still be told why the one attempt
// failed.
struct Loaded {
    PieceBundle bundle;
    std::string error;
    bool ok = false;
};
// Parses on first use and keeps the result for the process; a failure is logged that one time and
// not tried again.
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

// Returns null when the data did not parse. `error` may be null; if given, it is overwritten
// either way.
const PieceBundle* BuiltIn(std::string* error) {
    const Loaded& l = Load();
    if (error) *error = l.error;
    return l.ok ? &l.bundle : nullptr;
}

// The numbers are positions in the bundle's scene list, and CreatePoolTerrainsObject fills
// listSceneTerrain in that same order, so the two must stay in step. An unknown kind or unparsed
// data gives an empty list.
std::vector<int> SceneIndexes(std::string_view kind) {
    std::vector<int> out;
    if (const PieceBundle* b = BuiltIn())
        for (size_t i = 0; i < b->scenes.size(); ++i)
            if (b->scenes[i].kind == kind) out.push_back(static_cast<int>(i));
    return out;
}

GameObject* CreatePoolTerrainsObject(bool useLocalAsset) {
    World& world = World::Get();
    world.BeginBuild();
    GameObject* go = world.CreateObject("PoolTerrains");
    auto* pool = go->AddComponent<CreatePoolTerrains>();
    pool->useLocalAsset = useLocalAsset;
    if (const PieceBundle* b = BuiltIn()) {
        for (const PieceRecord& p : b->pieces) {
            // Name and template are pushed together, so one index means the same piece in both
            // lists. Without a bundle nothing is added, but the object is still returned.
            pool->listNameTerrain.push_back(p.name);
            pool->listTypeTerrain.emplace_back(PieceBuilder::BuildTemplate(p));
        }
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
    // Builds one item as an inactive child of the pool object, so it stays out of play until
    // something activates it.
    auto make = [&](int kind) {
        PieceItem item;
        item.typeItem = kind;
        item.heightItem = true;
        GameObject* o = PieceBuilder::BuildItem(item, go->transform());
        o->SetActive(false);
        return Ref<GameObject>(o);
    };
    // Coins get forty copies, while the other kinds below get one each.
    for (int i = 0; i < 40; ++i) pools->listCoins.push_back(make(PieceData::ItemKind("coin")));
    for (const char* kind : {"sneaker", "magnet", "jetpack", "xpoint", "hoverbike", "jetball", "doubleCoin"})
        pools->listItems.push_back(make(PieceData::ItemKind(kind)));
    world.EndBuild();
    return go;
}

}  // namespace Terrains
