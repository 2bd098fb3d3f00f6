// The gear catalogue as shipped: the records the state relies on, every record's fields, each
// model's look and bones, and the parser's checks on a broken file.
#include <gtest/gtest.h>

#include <set>

#include "content/run/GearData.h"
#include "content/run/GearModels.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "state/gear/BoatController.h"
#include "state/gear/JetpackController.h"
#include "state/gear/SkisController.h"
#include "run/hero/HeroController.h"
#include "run/items/ItemAddHero.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A catalogue that fails to load marks the running test as failed and gives an empty one, so
// callers can go on without a null check. The empty one is static because a reference to it is
// returned.
const GearCatalogue& Catalogue() {
    std::string error;
    const GearCatalogue* cat = GearData::BuiltIn(&error);
    if (!cat) ADD_FAILURE() << error;
    static const GearCatalogue empty;
    return cat ? *cat : empty;
}

// Repeated codes are kept, so the size of the result is the number of records of that kind.
std::vector<std::string> Codes(std::string_view kind) {
    std::vector<std::string> out;
    for (const GearEntry* e : Catalogue().OfKind(kind)) out.push_back(e->code);
    return out;
}

// The colours of a model's parts, as a signature of its look.
std::multiset<std::string> Look(GameObject* model) {
    // A multiset ignores the order of the parts but keeps repeats: two models with the same parts
    // are equal, while one with an extra identical wheel is not.
    std::multiset<std::string> parts;
    // `true` takes in inactive parts as well, so pieces hidden at the start still count towards
    // the look.
    for (MeshRenderer* mr : model->GetComponentsInChildren<MeshRenderer>(true)) {
        // A part without a material counts as white.
        const Color c = mr->material() ? mr->material()->color : Color::white();
        // Name, primitive number and colour in whole hundredths, cut off and not rounded. A part
        // "hull" with primitive 3 and colour 0.5, 0.25, 1 gives "hull3:50,25,100". Position and
        // size are left out, so models that differ only in those count as alike.
        parts.insert(mr->gameObject()->name() + std::to_string(static_cast<int>(mr->primitive)) + ":" +
                     std::to_string(static_cast<int>(c.r * 100)) + "," +
                     std::to_string(static_cast<int>(c.g * 100)) + "," +
                     std::to_string(static_cast<int>(c.b * 100)));
    }
    return parts;
}

class GearCatalogueTest : public EngineTest {
  protected:
    // The state in Modules is static and outlives a test, so the defaults are put back before each
    // one. The base class is set up first.
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
    }
};

TEST_F(GearCatalogueTest, HoldsTheKindsInTheirNumbersWithTheCodesTheStateReliesOn) {
    EXPECT_EQ(Codes("hero").size(), 7u);
    EXPECT_EQ(Codes("board").size(), 20u);
    EXPECT_EQ(Codes("jetpack").size(), 8u);
    EXPECT_EQ(Codes("boat").size(), 16u);
    const GearCatalogue& cat = Catalogue();
    // Defaults and trials of the state holder.
    for (const auto& [kind, code] :
         std::vector<std::pair<const char*, std::string>>{{"hero", Modules::codeHeroUse},
                                                          {"board", Modules::codeSkisUse},
                                                          {"jetpack", Modules::codeJetpackUse},
                                                          {"boat", Modules::codeBoatUse},
                                                          {"board", "007"},
                                                          {"board", "008"},
                                                          {"board", "011"},
                                                          {"board", "015"},
                                                          {"jetpack", "008"},
                                                          {"hero", "001"},
                                                          {"hero", "002"},
                                                          {"hero", "003"},
                                                          {"hero", "006"}})
        EXPECT_NE(cat.Find(kind, code), nullptr) << kind << " " << code;
    // Every listed id must be a board marked as a hoverbike. The count compared further down
    // covers the other direction: a marked board absent from the list would make the two numbers
    // differ.
    for (const std::string& code : Modules::listIDSkisHover) {
        ASSERT_NE(cat.Find("board", code), nullptr) << code;
        EXPECT_TRUE(cat.Find("board", code)->hoverbike) << code;
    }
    int hoverbikes = 0, brooms = 0, wings = 0;
    // The flags are added as 0 or 1, so each sum is the number of marked records.
    for (const GearEntry* b : cat.OfKind("board")) hoverbikes += b->hoverbike;
    for (const GearEntry* j : cat.OfKind("jetpack")) brooms += j->broom, wings += j->wing;
    EXPECT_EQ(hoverbikes, static_cast<int>(Modules::listIDSkisHover.size()));
    EXPECT_GT(brooms, 0);
    EXPECT_GT(wings, 0);
    // Both hero groups exist, the second's first hero after the first's.
    std::set<int> groups;
    for (const GearEntry* h : cat.OfKind("hero")) groups.insert(h->group);
    EXPECT_EQ(groups, (std::set<int>{1, 2}));
}

TEST_F(GearCatalogueTest, EveryTemplateCarriesItsRecordPlacementsAndALookOfItsOwn) {
    const GearCatalogue& cat = Catalogue();
    // Shared by all kinds, so a boat may not look like a board either.
    std::set<std::multiset<std::string>> looks;
    for (const GearEntry& e : cat.entries) {
        // Each kind has its own builder, and whatever is not a hero, board or jetpack is built as
        // a boat. A new kind needs its own branch here and in the checks below.
        GameObject* model = e.kind == "hero"      ? GearModels::BuildHero(e)
                            : e.kind == "board"   ? GearModels::BuildBoard(e)
                            : e.kind == "jetpack" ? GearModels::BuildJetpack(e)
                                                  : GearModels::BuildBoat(e);
        ASSERT_NE(model, nullptr) << e.kind << e.code;
        // `second` is false when an equal look is already in the set, so the message names the
        // later of the two models.
        EXPECT_TRUE(looks.insert(Look(model)).second) << e.kind << " " << e.code << " looks like another";
        if (e.kind == "hero") {
            auto* hero = model->GetComponent<HeroController>();
            EXPECT_EQ(hero->idHero, e.code);
            EXPECT_EQ(hero->codeBody, e.body);
            EXPECT_EQ(hero->groupHero, e.group);
            EXPECT_EQ(hero->maleHero, e.male);
            // Every bone the placements name, each with the point models hang from.
            for (const GearPlacement& p : cat.placements) {
                // Placements are listed per body, and a hero needs only the bones named for its
                // own.
                if (p.body != e.body) continue;
                // Searches the whole tree below the model, as bones may sit several levels down.
                Transform* bone = model->transform()->FindDeep(p.bone);
                ASSERT_NE(bone, nullptr) << e.code << " lacks " << p.bone;
                EXPECT_GT(bone->childCount(), 0) << p.bone;
            }
            // The rest concerns gear that is put on a hero, so heroes stop here.
            continue;
        }
        const auto* add = model->GetComponent<ItemAddHero>();
        ASSERT_NE(add, nullptr);
        // Any hero may use any gear, so each piece needs a placement for the body of every hero,
        // not just for the default one.
        for (const GearEntry* h : cat.OfKind("hero"))
            EXPECT_NE(add->Find(h->body), nullptr) << e.kind << e.code << " on body " << h->body;
        if (e.kind == "board") {
            const auto* r = model->GetComponent<SkisController>();
            EXPECT_EQ(r->idSkis, e.code);
            EXPECT_EQ(r->isHoverbike, e.hoverbike);
            // Compared with a small tolerance for rounding, unlike the codes and flags, which must
            // match exactly.
            EXPECT_FLOAT_EQ(r->costSkis, e.cost);
        } else if (e.kind == "jetpack") {
            const auto* r = model->GetComponent<JetpackController>();
            EXPECT_EQ(r->idJetpack, e.code);
            EXPECT_EQ(r->isBroom, e.broom);
            EXPECT_EQ(r->isWing, e.wing);
        } else {
            EXPECT_EQ(model->GetComponent<BoatController>()->idBoat, e.code);
        }
    }
}

TEST_F(GearCatalogueTest, PublishingFillsTheGearListsAndIconsOnce) {
    // The list sizes below are the record counts of the catalogue: 7 heroes, 20 boards, 8 jetpacks
    // and 16 boats.
    GearModels::Publish();
    EXPECT_EQ(Modules::listHeroUse.size(), 7u);
    EXPECT_EQ(Modules::listSkisUse.size(), 20u);
    EXPECT_EQ(Modules::listJetpackUse.size(), 8u);
    EXPECT_EQ(Modules::listBoatUse.size(), 16u);
    EXPECT_EQ(Modules::listIcon.size(), 22u);  // the catalogue's boards and the two secret-box boards
    EXPECT_EQ(Modules::listIconJetpacks.size(), 8u);
    EXPECT_GE(Modules::listIconItem.size(), 8u);
    // An entry with an icon but no texture fails too, and the code in the message tells which one.
    for (const auto& icon : Modules::listIcon) EXPECT_TRUE(icon.icon && icon.icon->texture) << icon.code;
    GearModels::Publish();
    // A second call must replace or skip, not append; appending would give 40 boards here.
    EXPECT_EQ(Modules::listSkisUse.size(), 20u);
}

TEST_F(GearCatalogueTest, ABrokenFileNamesItsLine) {
    // Each text is paired with a part of the message it must cause. The number between the colons
    // is the line, counted from 1, so the repeated hero is reported at 2, where the repeat stands.
    // The missing placement has no number in its expected text: it is about a record that is
    // absent, not about a line that is wrong.
    const std::pair<const char*, const char*> broken[] = {
        {"hero 001 shape cap\nhero 001 shape cap\n", ":2: hero 001 is listed twice"},
        {"board 01 shape flat\n", ":1: '01' is not a three-digit code"},
        {"board 001 shape flat hoverbike yes\n", ":1: a hoverbike, and only a hoverbike"},
        {"boat 001 shape canoe color hull 2 0 0\n", ":1: colour parts run from 0 to 1"},
        {"jetpack 001 shape tanks wheels 4\n", ":1: unknown jetpack key 'wheels'"},
        {"jetpack 001 cost 5\n", ":1: a jetpack needs a shape"},
        {"hero 001 group 2 shape cap\n", ":1: group 2 comes before group 1"},
        {"hero 001 shape cap\n", "board has no placement for body N01"},
        {"place board N01 BoneFeet 0 0 0 0 0 0\n", ":1: 'place' needs a scale"},
        {"sled 001\n", ":1: 'sled' is not a record"},
    };
    for (auto [text, message] : broken) {
        // Fresh for each case, so neither records nor a message from the case before can make this
        // one pass.
        GearCatalogue out;
        std::string error;
        EXPECT_FALSE(GearData::Parse(text, "test.txt", out, error)) << text;
        // Looks for the fragment anywhere in the message, which leaves the wording around it free
        // to change.
        EXPECT_NE(error.find(message), std::string::npos) << text << " gave " << error;
    }
}

}  // namespace
