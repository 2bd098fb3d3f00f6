// The gear templates (see GearModels.h).
#include "content/run/GearModels.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "content/art/GearPictures.h"
#include "content/run/CoinMagnets.h"
#include "content/run/GearData.h"
#include "content/run/HeroModel.h"
#include "content/sounds/Sounds.h"
#include "engine/core/StateDump.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "run/hero/HeroController.h"
#include "run/items/GearEffects.h"
#include "run/items/GearLooks.h"
#include "run/items/ItemAddHero.h"
#include "run/items/ModulesItems.h"
#include "run/items/PanelShowUseItem.h"
#include "run/track/PieceData.h"
#include "state/GameLayers.h"
#include "state/ListCharacterUse.h"
#include "state/Modules.h"
#include "state/gear/BoatController.h"
#include "state/gear/JetpackController.h"
#include "state/gear/SkisController.h"

using namespace engine;

namespace {

// Builds the hero, board, jetpack and boat templates out of painted primitives and puts them, with
// their icons, into the shared lists in Modules. The Build methods start from a root, copy the
// record's code, price and speed into its controller component, then add shapes, placements and
// particle effects through the small helpers at the top. Publish fills just the lists that are
// still unfilled, so it can run again, and then copies them to the registry object. DressRun
// prepares the run scene's own power-up models and slots and registers the state dump, which reads
// the live scene through Modules.
MaterialPtr Paint(Color c, const std::string& name = "Gear", bool glow = false) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = c;
    m->unlit = glow;
    m->transparent = c.a < 1;
    return m;
}

// The layer is set on the node itself, so a part made without this helper would miss the hero
// layer; Part, Bone and TemplateRoot all go through it. The position is in the parent's space.
GameObject* Node(const std::string& name, Transform* parent, Vector3 position = {}) {
    GameObject* go = World::Get().CreateObject(name, parent);
    go->layer = GameLayers::kHero;
    go->transform()->localPosition = position;
    return go;
}

GameObject* Part(const std::string& name, Transform* parent, PrimitiveType shape, Vector3 position,
                 Vector3 size, const MaterialPtr& paint, Vector3 euler = {}) {
    GameObject* go = Node(name, parent, position);
    go->transform()->localScale = size;
    go->transform()->SetLocalEulerAngles(euler);
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->primitive = shape;
    mr->SetMaterial(paint);
    return go;
}

// A bone gear hangs from: the bone and, as its first child, the point models attach under.
void Bone(const char* name, Transform* parent, Vector3 at) {
    GameObject* bone = Node(name, parent, at);
    Node(std::string(name) + "Point", bone->transform());
}

// Gives one shared base for flames, sparks and spray: 40 particles a second, each living 0.25 s,
// keep about 10 in the air. Callers get the component back to change what differs.
ParticleSystem* Flame(GameObject* go, Color c, float speed, float size) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->loop = true;
    ps->duration = 1;
    ps->startLifetime = 0.25f;
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->startColor = c;
    ps->rateOverTime = 40;
    ps->shape = ParticleShape::Cone;
    ps->shapeAngle = 12;
    ps->shapeRadius = 0.08f;
    return ps;
}

void Recolor(Transform* root, const char* partName, const MaterialPtr& paint) {
    if (Transform* t = root->FindDeep(partName))
        if (auto* mr = t->gameObject()->GetComponent<MeshRenderer>()) mr->SetMaterial(paint);
}

// The component is added even when the catalogue did not load; it then holds no placements.
// DressRun takes its presence as the sign that a model is done. One row goes in per hero body, as
// the parser allows one placement per model and body.
void AddPlacements(GameObject* model, const std::string& kind) {
    auto* add = model->AddComponent<ItemAddHero>();
    if (const GearCatalogue* cat = GearData::BuiltIn())
        for (const GearPlacement* p : cat->PlacementsOf(kind))
            add->setupItem.emplace_back(p->body, p->bone, p->point, p->angle, p->scale);
}

GameObject* TemplateRoot(const std::string& name) {
    GameObject* root = Node(name, World::Get().TemplateRoot());
    return root;
}

// The board on the hero's back: dressed as the board in use, shown by CheckUseSkis.
void BackBoard(GameObject* hero, Transform* hips) {
    // Slung across the back, narrow enough that the shirt shows around it.
    GameObject* back = Part("MeshShowSkis", hips, PrimitiveType::Box, {0.1f, 0.4f, -0.26f},
                            {0.28f, 0.95f, 0.05f}, Paint({0.2f, 0.6f, 0.95f}), {0, 0, 28});
    GameObject* dress = Node("ChangeMesh", back->transform());
    auto* looks = dress->AddComponent<ChangeMeshHoverboard>();
    // Holds one look per catalogue board, keyed by code, each a box in that board's deck colour.
    // The secret boards are not in the catalogue and so have no look here.
    if (const GearCatalogue* cat = GearData::BuiltIn())
        for (const GearEntry* b : cat->OfKind("board"))
            looks->listHoverboard.push_back({b->code, nullptr, PrimitiveType::Box, Paint(b->Color("deck"))});
    auto* check = hero->AddComponent<CheckUseSkis>();
    // The result of FindDeep is used without a test, so the BoneFeet bone has to exist before this
    // runs. BuildHero makes it just before the call.
    check->boneControllSkis = hero->transform()->FindDeep("BoneFeetPoint")->gameObject();
    check->meshShowSkis = back;
}

// The cap comes with the hero model and is only recoloured; the other shapes are built here after
// it is hidden. They take the hat colour, except the mohawk, which takes the hair colour.
void Hat(const GearEntry& e, Transform* head, bool male) {
    const MaterialPtr hat = Paint(e.Color("hat", {0.9f, 0.3f, 0.2f}), "Hat");
    const MaterialPtr hair = Paint(e.Color("hair", {0.3f, 0.2f, 0.1f}), "Hair");
    // The hero model's cap stays only for the cap.
    if (e.shape != "cap")
        if (Transform* cap = head->FindDeep("Cap")) cap->gameObject()->SetActive(false);
    // This hair is added whatever the shape, so a change to its size has to be checked against
    // each hat: the top is 0.53 wide, under a beanie of 0.56 and a helmet of 0.6.
    if (!male) {
        Part("HairBack", head, PrimitiveType::Box, {0, -0.12f, -0.2f}, {0.5f, 0.55f, 0.14f}, hair);
        Part("HairTop", head, PrimitiveType::Sphere, {0, 0.1f, -0.04f}, {0.53f, 0.36f, 0.53f}, hair);
    }
    if (e.shape == "beanie") {
        Part("Beanie", head, PrimitiveType::Sphere, {0, 0.14f, 0}, {0.56f, 0.42f, 0.56f}, hat);
        Part("Pompom", head, PrimitiveType::Sphere, {0, 0.38f, 0}, {0.14f, 0.14f, 0.14f}, Paint({1, 1, 1}));
    } else if (e.shape == "crown") {
        Part("Crown", head, PrimitiveType::Cylinder, {0, 0.3f, 0}, {0.38f, 0.12f, 0.38f}, hat);
        for (float x : {-0.13f, 0.0f, 0.13f})
            Part("Jewel", head, PrimitiveType::Sphere, {x, 0.44f, 0.1f}, {0.08f, 0.08f, 0.08f},
                 Paint({0.9f, 0.1f, 0.3f}));
    } else if (e.shape == "bow") {
        Part("BowL", head, PrimitiveType::Sphere, {-0.12f, 0.3f, -0.05f}, {0.18f, 0.12f, 0.1f}, hat);
        Part("BowR", head, PrimitiveType::Sphere, {0.12f, 0.3f, -0.05f}, {0.18f, 0.12f, 0.1f}, hat);
        Part("BowKnot", head, PrimitiveType::Sphere, {0, 0.3f, -0.05f}, {0.08f, 0.08f, 0.08f}, hat);
    } else if (e.shape == "helmet") {
        Part("Helmet", head, PrimitiveType::Sphere, {0, 0.08f, 0}, {0.6f, 0.52f, 0.6f}, hat);
        Part("Visor", head, PrimitiveType::Box, {0, 0.02f, 0.24f}, {0.44f, 0.14f, 0.08f},
             Paint({0.2f, 0.3f, 0.45f, 0.8f}));
    } else if (e.shape == "mohawk") {
        Part("Mohawk", head, PrimitiveType::Box, {0, 0.3f, -0.02f}, {0.08f, 0.2f, 0.44f}, hair);
    } else if (e.shape == "headband") {
        Part("Headband", head, PrimitiveType::Cylinder, {0, 0.12f, 0}, {0.53f, 0.05f, 0.53f}, hat);
    } else {
        Recolor(head, "Cap", hat);
    }
}

}  // namespace

// Starts from the shared hero model, then gives it the record's values, colours, build, headgear
// and bones. The model must carry a HeroController, as it is used without a test. Without a Hips
// part the hero gets its values and face colour but no bones or back board.
GameObject* GearModels::BuildHero(const GearEntry& e) {
    GameObject* root = HeroModel::BuildTemplate(e.code, e.group);
    Transform* rt = root->transform();
    auto* hero = root->GetComponent<HeroController>();
    hero->idHero = e.code;
    hero->codeBody = e.body;
    hero->costHero = e.cost;
    hero->groupHero = e.group;
    hero->noteHero = e.note;
    hero->maleHero = e.male;
    hero->speedPercent = e.speed;

    const MaterialPtr skin = Paint(e.Color("skin", {0.95f, 0.78f, 0.62f}), "Skin");
    Recolor(rt, "Face", skin);
    if (Transform* hips = rt->FindDeep("Hips")) {
        // Width is used for both x and z, so a hero gets thicker as it gets wider. Everything
        // under the hips is scaled with them: at height 1.1 the back bone, 0.35 up, sits 0.385
        // above the hips. BoneFeet hangs from the root and keeps its place.
        hips->localScale = {e.width, e.height, e.width};
        // Sleeves and trousers may occur on several limbs, so they can't go through Recolor, which
        // paints a single part by name. This walks the children of each child of the hips and
        // looks no deeper.
        for (int i = 0; i < hips->childCount(); ++i) {
            Transform* part = hips->GetChild(i);
            for (int k = 0; k < part->childCount(); ++k) {
                auto* mr = part->GetChild(k)->gameObject()->GetComponent<MeshRenderer>();
                if (!mr) continue;
                const std::string& n = part->GetChild(k)->gameObject()->name();
                if (n == "Sleeve") mr->SetMaterial(skin);
                if (n == "Trouser")
                    mr->SetMaterial(Paint(e.Color("trousers", {0.2f, 0.2f, 0.3f}), "Trousers"));
            }
        }
        Recolor(rt, "Torso", Paint(e.Color("shirt", {0.15f, 0.45f, 0.95f}), "Shirt"));
        if (Transform* head = hips->FindDeep("Head")) Hat(e, head, e.male);
        // The bones gear hangs from.
        Bone("BoneBack", hips, {0, 0.35f, -0.3f});
        Bone("BoneSeat", hips, {0, -0.15f, 0});
        if (Transform* arm = hips->FindDeep("ArmR")) Bone("BoneHandR", arm, {0, -0.7f, 0.05f});
        if (Transform* leg = hips->FindDeep("LegL")) Bone("BoneFootL", leg, {0, -0.9f, 0});
        if (Transform* leg = hips->FindDeep("LegR")) Bone("BoneFootR", leg, {0, -0.9f, 0});
        Bone("BoneFeet", rt, {0, 0, 0});
        BackBoard(root, hips);
    }
    return root;
}

GameObject* GearModels::BuildBoard(const GearEntry& e) {
    GameObject* root = TemplateRoot("Board" + e.code);
    Transform* rt = root->transform();
    const MaterialPtr deck = Paint(e.Color("deck"), "Deck"), trim = Paint(e.Color("trim"), "Trim");
    const Color glowColor = e.Color("glow", {0.4f, 1, 1});
    const MaterialPtr glow = Paint(glowColor, "Glow", true);
    auto* rec = root->AddComponent<SkisController>();
    rec->idSkis = e.code;
    rec->costSkis = e.cost;
    rec->noteSkis = e.note;
    rec->speedPercent = e.speed;
    rec->isHoverbike = e.hoverbike;
    rec->haveSwipe = e.swipe;
    if (e.swipe) {
        // Builds the whole clip map just to pick four sounds, so it is done only for a board that
        // has its own swipes. A key missing from the map gives an empty clip.
        const Sounds::ClipMap clips = Sounds::Build();
        auto clip = [&clips](const char* key) {
            auto it = clips.find(key);
            return it == clips.end() ? AudioClipPtr{} : it->second;
        };
        rec->swipeLeft = clip("boardSwipeLeft");
        rec->swipeRight = clip("boardSwipeRight");
        rec->swipeUp = clip("boardSwipeUp");
        rec->swipeDown = clip("boardSwipeDown");
    }
    // The name must be one of the model kinds the parser requires placements for; a misspelt one
    // would give an empty list with no error.
    AddPlacements(root, e.hoverbike ? "hoverbike" : "board");
    // A ride sweeps up the coins it jumps over.
    CoinMagnets::Add(root, TypeMagnet::hoverboard);

    if (e.hoverbike) {
        Part("Body", rt, PrimitiveType::Box, {0, 0.35f, 0}, {0.8f, 0.35f, 2.2f}, deck);
        Part("Seat", rt, PrimitiveType::Box, {0, 0.6f, -0.3f}, {0.5f, 0.15f, 0.8f},
             Paint({0.15f, 0.15f, 0.18f}));
        Part("Fork", rt, PrimitiveType::Box, {0, 0.9f, 0.85f}, {0.1f, 0.7f, 0.1f}, trim, {-25, 0, 0});
        Part("Bars", rt, PrimitiveType::Box, {0, 1.25f, 1.0f}, {0.9f, 0.08f, 0.08f}, trim);
        Part("PodFront", rt, PrimitiveType::Cylinder, {0, 0.15f, 0.8f}, {0.7f, 0.08f, 0.5f}, glow);
        Part("PodBack", rt, PrimitiveType::Cylinder, {0, 0.15f, -0.8f}, {0.7f, 0.08f, 0.5f}, glow);
    } else {
        // Cross sizes follow from this width. At 0.8 the rails of a twin sit at -0.24 and 0.24 and
        // the glow is 0.72 wide; for a wide board the glow grows to 0.9.
        const float width = e.shape == "wide" ? 1.0f : 0.8f;
        Part("Deck", rt, PrimitiveType::Box, {0, 0.1f, 0}, {width, 0.1f, 2.1f}, deck);
        if (e.shape == "twin") {
            Part("RailL", rt, PrimitiveType::Box, {-width * 0.3f, 0.16f, 0}, {0.08f, 0.03f, 1.9f}, trim);
            Part("RailR", rt, PrimitiveType::Box, {width * 0.3f, 0.16f, 0}, {0.08f, 0.03f, 1.9f}, trim);
        } else {
            Part("Stripe", rt, PrimitiveType::Box, {0, 0.16f, 0}, {0.16f, 0.03f, 1.9f}, trim);
        }
        // The nose is a 0.56 square turned by 45 degrees. Its half diagonal is about 0.4, which
        // matches half the deck's 0.8 width and puts the tip near z = 1.5, while the deck ends at
        // 1.05.
        if (e.shape == "pointed")
            Part("Nose", rt, PrimitiveType::Box, {0, 0.1f, 1.1f}, {width * 0.7f, 0.1f, width * 0.7f}, deck,
                 {0, 45, 0});
        Part("Glow", rt, PrimitiveType::Box, {0, 0.03f, 0}, {width * 0.9f, 0.03f, 1.8f}, glow);
    }
    // The boost flames at the tail and the sparks on each side.
    GameObject* flame = Node("Flame", rt, {0, 0.15f, -1.15f});
    flame->transform()->SetLocalEulerAngles({0, 180, 0});
    Flame(flame, {1, 0.6f, 0.2f, 0.9f}, 2, 0.25f);
    auto* flames = root->AddComponent<PlayFlameSkis>();
    flames->listFrames.push_back({flame, 2, 9});
    auto* sparks = root->AddComponent<PlaySparksSkis>();
    for (bool left : {true, false}) {
        GameObject* side = Node(left ? "SparksLeft" : "SparksRight", rt, {left ? -0.5f : 0.5f, 0.1f, 0});
        side->transform()->SetLocalEulerAngles({0, left ? -90.0f : 90.0f, 0});
        ParticleSystem* ps = Flame(side, {1, 0.9f, 0.4f, 1}, 4, 0.12f);
        // Undoes the steady stream that Flame sets up. Nothing is emitted until something plays
        // the system, and each play gives one burst of 12 particles at its start.
        ps->loop = false;
        ps->playOnAwake = false;
        ps->rateOverTime = 0;
        ps->bursts.push_back({0.0f, 12});
        ps->duration = 0.3f;
        (left ? sparks->parLeft : sparks->parRight) = ps;
    }
    return root;
}

// Writes by hand what the parser makes for the other boards, so nothing checks these values: the
// shape must be one BuildBoard knows. Codes 901 and 902 must stay out of the catalogue file, where
// the parser would accept them, since Publish tells icons apart by code. Any number but 1 gives
// the night board.
GearEntry GearModels::SecretBoardEntry(int which) {
    GearEntry e;
    e.kind = "board";
    e.cost = 0;
    e.speed = 0.1f;
    if (which == 1) {
        e.code = "901";
        e.shape = "wide";
        e.colors = {
            {"deck", {1.0f, 0.78f, 0.1f}}, {"trim", {0.85f, 0.05f, 0.2f}}, {"glow", {1.0f, 0.95f, 0.5f}}};
    } else {
        e.code = "902";
        e.shape = "pointed";
        e.colors = {
            {"deck", {0.08f, 0.06f, 0.14f}}, {"trim", {0.3f, 1.0f, 0.9f}}, {"glow", {0.75f, 0.3f, 1.0f}}};
    }
    return e;
}

GameObject* GearModels::BuildSecretBoard(int which) {
    const GearEntry e = SecretBoardEntry(which);
    GameObject* root = BuildBoard(e);
    root->SetName("BoardSecret" + std::to_string(which));
    Transform* rt = root->transform();
    if (which == 1) {
        // The golden board: ruby studs down its deck and a pair of small wings at its tail.
        const MaterialPtr ruby = Paint({0.85f, 0.05f, 0.2f}, "Ruby", true);
        for (float z : {-0.6f, 0.0f, 0.6f})
            Part("Stud", rt, PrimitiveType::Sphere, {0, 0.2f, z}, {0.16f, 0.1f, 0.16f}, ruby);
        const MaterialPtr feather = Paint({1, 1, 1}, "Wing");
        Part("WingL", rt, PrimitiveType::Box, {-0.6f, 0.25f, -0.75f}, {0.5f, 0.05f, 0.35f}, feather,
             {0, 25, 20});
        Part("WingR", rt, PrimitiveType::Box, {0.6f, 0.25f, -0.75f}, {0.5f, 0.05f, 0.35f}, feather,
             {0, -25, -20});
    } else {
        // The night board: a rainbow of three stripes on a black deck and twin violet fins.
        const Color bands[] = {{1.0f, 0.25f, 0.25f}, {0.3f, 1.0f, 0.4f}, {0.3f, 0.5f, 1.0f}};
        // The bands sit at x = -0.2, 0 and 0.2. The middle one lies over the trim stripe that
        // BuildBoard put on the deck: its top is at 0.185 and the stripe's at 0.175, so it shows
        // above it.
        for (int i = 0; i < 3; ++i)
            Part("Band", rt, PrimitiveType::Box, {-0.2f + 0.2f * static_cast<float>(i), 0.17f, 0},
                 {0.08f, 0.03f, 1.7f}, Paint(bands[i], "Band", true));
        const MaterialPtr fin = Paint({0.75f, 0.3f, 1.0f}, "Fin", true);
        Part("FinL", rt, PrimitiveType::Box, {-0.3f, 0.35f, -0.85f}, {0.05f, 0.4f, 0.3f}, fin, {-20, 0, 0});
        Part("FinR", rt, PrimitiveType::Box, {0.3f, 0.35f, -0.85f}, {0.05f, 0.4f, 0.3f}, fin, {-20, 0, 0});
    }
    return root;
}

GameObject* GearModels::BuildJetpack(const GearEntry& e) {
    GameObject* root = TemplateRoot("Jetpack" + e.code);
    Transform* rt = root->transform();
    const MaterialPtr body = Paint(e.Color("body"), "Body"), trim = Paint(e.Color("trim"), "Trim");
    auto* rec = root->AddComponent<JetpackController>();
    rec->idJetpack = e.code;
    rec->costJetpack = e.cost;
    rec->noteJetpack = e.note;
    rec->speedPercent = e.speed;
    rec->isWing = e.wing;
    rec->isBroom = e.broom;
    // The parser sets both flags from the shape, so at most one is true. The parts below are
    // chosen by the same tests in the same order, broom, then wing, then jetpack, so model and
    // placement agree.
    AddPlacements(root, e.broom ? "broom" : e.wing ? "wings" : "jetpack");
    auto* effects = root->AddComponent<TurnOffJectpackEffect>();
    // Each flame is also entered in the effects list; one made by calling Flame alone would be
    // left out of it. The life is cut from 0.25 to 0.18 s, so at speed 4 a particle travels about
    // 0.7 instead of 1.
    auto flame = [&](Vector3 at) {
        GameObject* f = Node("Flame", rt, at);
        f->transform()->SetLocalEulerAngles({-90, 0, 0});
        ParticleSystem* ps = Flame(f, {1, 0.55f, 0.15f, 0.9f}, 4, 0.18f);
        ps->startLifetime = 0.18f;
        effects->listEffect.emplace_back(f);
    };
    if (e.broom) {
        Part("Stick", rt, PrimitiveType::Cylinder, {0, 0, 0.2f}, {0.08f, 1.1f, 0.08f}, body, {90, 0, 0});
        Part("Bristles", rt, PrimitiveType::Cylinder, {0, 0, -1.05f}, {0.35f, 0.3f, 0.35f}, trim, {90, 0, 0});
        Part("Band", rt, PrimitiveType::Cylinder, {0, 0, -0.72f}, {0.16f, 0.05f, 0.16f},
             Paint({0.8f, 0.7f, 0.2f}), {90, 0, 0});
        flame({0, 0, -1.4f});
    } else if (e.wing) {
        Part("WingL", rt, PrimitiveType::Box, {-0.7f, 0.2f, 0}, {1.2f, 0.5f, 0.06f}, body, {0, 0, 20});
        Part("WingR", rt, PrimitiveType::Box, {0.7f, 0.2f, 0}, {1.2f, 0.5f, 0.06f}, body, {0, 0, -20});
        Part("TipL", rt, PrimitiveType::Box, {-1.25f, 0.42f, 0}, {0.3f, 0.3f, 0.07f}, trim, {0, 0, 20});
        Part("TipR", rt, PrimitiveType::Box, {1.25f, 0.42f, 0}, {0.3f, 0.3f, 0.07f}, trim, {0, 0, -20});
        Part("Harness", rt, PrimitiveType::Box, {0, 0, 0}, {0.3f, 0.5f, 0.15f}, trim);
        flame({0, -0.35f, 0});
    } else {
        // The rocket's taller tanks need higher caps: the tank goes from 0.35 to 0.45 and the
        // cap's centre from 0.36 to 0.5, so change the pairs together. Each of the two tanks has
        // its own flame.
        const bool rocket = e.shape == "rocket";
        for (float x : {-0.22f, 0.22f}) {
            Part("Tank", rt, PrimitiveType::Cylinder, {x, 0, 0}, {0.3f, rocket ? 0.45f : 0.35f, 0.3f}, body);
            Part("Cap", rt, PrimitiveType::Sphere, {x, rocket ? 0.5f : 0.36f, 0},
                 {0.3f, rocket ? 0.4f : 0.3f, 0.3f}, rocket ? trim : body);
            Part("Nozzle", rt, PrimitiveType::Cylinder, {x, -0.42f, 0}, {0.2f, 0.08f, 0.2f},
                 Paint({0.25f, 0.25f, 0.28f}));
            flame({x, -0.55f, 0});
        }
        Part("Strap", rt, PrimitiveType::Box, {0, 0.05f, 0.05f}, {0.26f, 0.5f, 0.12f}, trim);
    }
    return root;
}

GameObject* GearModels::BuildBoat(const GearEntry& e) {
    GameObject* root = TemplateRoot("Boat" + e.code);
    Transform* rt = root->transform();
    const MaterialPtr hull = Paint(e.Color("hull"), "Hull"), deck = Paint(e.Color("deck"), "Deck"),
                      trim = Paint(e.Color("trim"), "Trim");
    auto* rec = root->AddComponent<BoatController>();
    rec->idBoat = e.code;
    rec->costBoat = e.cost;
    rec->noteBoat = e.note;
    rec->speedPercent = e.speed;
    AddPlacements(root, "boat");
    if (e.shape == "catamaran") {
        for (float x : {-0.7f, 0.7f}) {
            Part("Float", rt, PrimitiveType::Capsule, {x, 0.2f, 0}, {0.45f, 1.5f, 0.45f}, hull, {90, 0, 0});
        }
        Part("Deck", rt, PrimitiveType::Box, {0, 0.45f, 0}, {1.8f, 0.1f, 2.2f}, deck);
        Part("Sail", rt, PrimitiveType::Box, {0, 1.6f, -0.2f}, {0.05f, 2.0f, 1.2f}, trim);
    } else if (e.shape == "raft") {
        for (int i = 0; i < 5; ++i)
            Part("Log", rt, PrimitiveType::Cylinder, {-0.8f + 0.4f * i, 0.2f, 0}, {0.38f, 1.3f, 0.38f}, hull,
                 {90, 0, 0});
        Part("Flag", rt, PrimitiveType::Box, {0.7f, 1.2f, -1.0f}, {0.04f, 0.4f, 0.6f}, trim);
        Part("Pole", rt, PrimitiveType::Cylinder, {0.7f, 0.8f, -1.25f}, {0.06f, 0.7f, 0.06f}, deck);
    } else if (e.shape == "canoe") {
        Part("Hull", rt, PrimitiveType::Capsule, {0, 0.25f, 0}, {0.9f, 1.6f, 0.5f}, hull, {90, 0, 0});
        Part("Inside", rt, PrimitiveType::Box, {0, 0.42f, 0}, {0.6f, 0.06f, 2.2f}, deck);
        Part("Stripe", rt, PrimitiveType::Box, {0, 0.3f, 0}, {0.92f, 0.08f, 2.6f}, trim);
    } else {
        Part("Hull", rt, PrimitiveType::Box, {0, 0.25f, -0.2f}, {1.3f, 0.5f, 2.4f}, hull);
        // The bow is a 0.92 square turned by 45 degrees, about 1.3 from corner to corner, which
        // equals the hull's width. Its centre is at the hull's front edge (-0.2 + 1.2 = 1.0), so
        // half of it is hidden in the hull and the tip reaches about 1.65.
        Part("Bow", rt, PrimitiveType::Box, {0, 0.25f, 1.0f}, {0.92f, 0.5f, 0.92f}, hull, {0, 45, 0});
        Part("Deck", rt, PrimitiveType::Box, {0, 0.52f, -0.2f}, {1.1f, 0.06f, 2.2f}, deck);
        Part("Screen", rt, PrimitiveType::Box, {0, 0.8f, 0.6f}, {0.9f, 0.4f, 0.05f},
             Paint({0.6f, 0.85f, 1, 0.6f}), {-20, 0, 0});
        // At 1.32 against the hull's 1.3 it stands out by 0.01 on each side; at an equal width the
        // faces would coincide and flicker.
        Part("Stripe", rt, PrimitiveType::Box, {0, 0.3f, -0.2f}, {1.32f, 0.1f, 2.2f}, trim);
    }
    // Shared by the four shapes: the canoe and the raft carry the motor and its spray too, so its
    // place has to suit each hull.
    Part("Motor", rt, PrimitiveType::Box, {0, 0.45f, -1.5f}, {0.4f, 0.6f, 0.35f}, Paint({0.2f, 0.2f, 0.22f}));
    GameObject* sparks = Node("Sparks", rt, {0, 0.05f, -1.6f});
    sparks->transform()->SetLocalEulerAngles({-30, 180, 0});
    ParticleSystem* spray = Flame(sparks, {0.85f, 0.95f, 1, 0.85f}, 4, 0.3f);
    spray->startLifetime = 0.5f;
    spray->shapeAngle = 30;
    spray->gravityModifier = 0.5f;
    root->AddComponent<PlaySparksBoat>()->containSparks = sparks;
    return root;
}

// Does nothing when the catalogue failed to load, so the lists and the secret boards stay as they
// were. A second call adds no duplicates, since each list and board is tested first.
void GearModels::Publish() {
    const GearCatalogue* cat = GearData::BuiltIn();
    if (!cat) return;
    // A list can have entries that hold no object, so its size does not tell whether it is usable.
    // One live entry is enough to count it as filled.
    auto any = [](const Modules::ObjectList& list) {
        for (const auto& entry : list)
            if (entry) return true;
        return false;
    };
    if (!any(Modules::listHeroUse))
        for (const GearEntry* e : cat->OfKind("hero")) Modules::listHeroUse.emplace_back(BuildHero(*e));
    if (!any(Modules::listSkisUse))
        for (const GearEntry* e : cat->OfKind("board")) Modules::listSkisUse.emplace_back(BuildBoard(*e));
    if (!any(Modules::listJetpackUse))
        for (const GearEntry* e : cat->OfKind("jetpack"))
            Modules::listJetpackUse.emplace_back(BuildJetpack(*e));
    if (!any(Modules::listBoatUse))
        for (const GearEntry* e : cat->OfKind("boat")) Modules::listBoatUse.emplace_back(BuildBoat(*e));
    // This must run before the secret boards add their icons below. Were they first, the list
    // would not be empty and the catalogue boards would get no icons.
    if (Modules::listIcon.empty())
        for (const GearEntry* e : cat->OfKind("board"))
            Modules::listIcon.push_back({e->code, GearPictures::BoardIcon(*e)});
    if (Modules::listIconJetpacks.empty())
        for (const GearEntry* e : cat->OfKind("jetpack"))
            Modules::listIconJetpacks.push_back({e->code, GearPictures::JetpackIcon(*e)});
    if (Modules::listIconItem.empty()) Modules::listIconItem = GearPictures::PowerUpIcons();
    // The two boards a secret box can grant: not in the catalogue, so not for sale, but with
    // their icons among the boards' for the ride's slot.
    for (int which : {1, 2}) {
        Modules::ObjectRef& board = which == 1 ? Modules::hoverSecretBox1 : Modules::hoverSecretBox2;
        if (!board) board = BuildSecretBoard(which);
        const GearEntry e = SecretBoardEntry(which);
        // Compares codes because the list outlives one call: on a second call the secret icons are
        // already there.
        const bool listed = std::any_of(Modules::listIcon.begin(), Modules::listIcon.end(),
                                        [&](const IconHoverBuy& icon) { return icon.code == e.code; });
        if (!listed) Modules::listIcon.push_back({e.code, GearPictures::BoardIcon(e)});
    }
    // The registry kept across scene loads carries the same lists.
    if (GameObject* go = GameObject::Find("ListCharacterUse"))
        if (auto* registry = go->GetComponent<ListCharacterUse>()) {
            // Copied after the lists above are filled, so the secret boards' icons are included. A
            // list the registry already holds is kept, so what it first received stays.
            if (registry->listHeroUse.empty()) registry->listHeroUse = Modules::listHeroUse;
            if (registry->listSkisUse.empty()) registry->listSkisUse = Modules::listSkisUse;
            if (registry->listJetpackUse.empty()) registry->listJetpackUse = Modules::listJetpackUse;
            if (registry->listBoatUse.empty()) registry->listBoatUse = Modules::listBoatUse;
            if (registry->listIcon.empty()) registry->listIcon = Modules::listIcon;
            if (registry->listIconJetpacks.empty()) registry->listIconJetpacks = Modules::listIconJetpacks;
        }
}

namespace {

// An index past the names is written as its number. That includes a negative kind, which turns
// into a huge size_t: -1 gives "-1".
std::string KindName(TypeItems kind) {
    const auto& names = PieceData::ItemKindNames();
    const auto i = static_cast<size_t>(kind);
    return i < names.size() ? names[i] : std::to_string(static_cast<int>(kind));
}

// Adds to a shared state document and reads everything through Modules at the time of the call. It
// keeps no pointers between calls, so it does not depend on the scene in which it was registered.
// With no slot container or hero it writes empty lists.
void DumpPowerUps(nlohmann::json& j) {
    nlohmann::json slots = nlohmann::json::array();
    if (GameObject* container = Modules::containMesItems.get()) {
        Transform* t = container->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            GameObject* go = t->GetChild(i)->gameObject();
            auto* slot = go->GetComponent<PanelShowUseItem>();
            if (!slot || !go->activeInHierarchy()) continue;
            slots.push_back({{"kind", KindName(slot->codeItemNow)},
                             {"numberSlot", slot->numberSlot},
                             {"totalTime", slot->TotalTime()},
                             {"stepsLeft", slot->StepsLeft()},
                             {"closing", slot->RemovingPanel()}});
        }
    }
    j["powerUps"] = slots;

    nlohmann::json models = nlohmann::json::array();
    if (GameObject* hero = Modules::mainCharacter.get())
        for (const char* name :
             {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable", "JetBall"})
            if (GameObject* model = Modules::GetModelUseItem(hero->transform(), name)) {
                std::string code;
                if (auto* board = model->GetComponent<SkisController>()) code = board->idSkis;
                if (auto* boat = model->GetComponent<BoatController>()) code = boat->idBoat;
                if (auto* jet = model->GetComponent<JetpackController>()) code = jet->idJetpack;
                nlohmann::json entry = {{"name", name}, {"code", code}, {"shown", model->activeSelf()}};
                // The true asks for hidden children as well, so the spray is found while it is
                // switched off. A model without one gets no sparks key.
                if (auto* spray = model->GetComponentInChildren<PlaySparksBoat>(true))
                    if (GameObject* sparks = spray->containSparks.get())
                        entry["sparks"] = sparks->activeSelf();
                models.push_back(entry);
            }
    // Something else may have written to "run" already, so an existing object is kept and just
    // added to. Anything else is replaced, as the keyed writes below would throw on an array or a
    // string.
    if (!j.contains("run") || !j["run"].is_object()) j["run"] = nlohmann::json::object();
    j["run"]["heroModels"] = models;
    j["run"]["allowUseHoverbike"] = Modules::allowUseHoverbike;
    j["run"]["boardCrashesTaken"] = HeroController::countRebornSkis;
    j["run"]["useJumper"] = Modules::useJumper;
    j["run"]["useCable"] = Modules::useCable;
    j["run"]["useJetBall"] = Modules::useJetBall;
    j["run"]["usePower"] = Modules::usePower;
    j["run"]["useXPoint"] = Modules::useXPoint;
    j["run"]["useDouble"] = Modules::useDouble;
}

}  // namespace

// Expects the run scene to be built already: it looks parts up by name and passes over those it
// can't find, with no message. Either root may be null.
void GearModels::DressRun(GameObject* world, GameObject* canvas) {
    auto find = [](GameObject* root, const char* name) -> GameObject* {
        Transform* t = root ? root->transform()->FindDeep(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    // The power-up models hang from the bones the catalogue names.
    const std::pair<const char*, const char*> worn[] = {{"ShoeLeft", "shoeLeft"},
                                                        {"ShoeRight", "shoeRight"},
                                                        {"Magnet", "magnet"},
                                                        {"Cable", "cable"},
                                                        {"JetBall", "jetball"}};
    for (auto [name, kind] : worn)
        if (GameObject* go = find(world, name); go && !go->GetComponent<ItemAddHero>())
            AddPlacements(go, kind);
    // Publish makes the same test, so whichever runs first fills the icons. Here they are made
    // even if the catalogue failed to load.
    if (Modules::listIconItem.empty()) Modules::listIconItem = GearPictures::PowerUpIcons();
    // The slots' two columns sit at x = -490 and 250 in the slots' own units: the container is
    // scaled so both columns fit on the screen, each slot hanging from its left edge.
    if (GameObject* items = find(canvas, "ContainMesItems"))
        items->transform()->localScale = {0.48f, 0.48f, 1};
    for (const char* name : {"PanelShowEatItemsLeft", "PanelShowEatItemsRight"})
        if (GameObject* slot = find(canvas, name))
            if (auto* rect = slot->GetComponent<RectTransform>()) rect->pivot = {0, 0.5f};
    StateDump::Register("powerUps", DumpPowerUps);
}
