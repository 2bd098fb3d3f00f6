// The piece-file parser: the built-in pieces load and hang together, and each kind of mistake a
// designer can make is reported with its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/run/Terrains.h"
#include "run/track/PieceData.h"

namespace {

// Checks piece text at three levels: the shipped content, one sample that uses most of the format,
// and short faulty texts. PieceData::Parse fills a PieceBundle, or returns false with a
// "file:line: message" text. The first test gets its bundle from Terrains::BuiltIn and follows
// scene codes to pieces with FindByCode, so it checks content as well as syntax. The others parse
// into a bundle of their own and share no state.
TEST(PieceData, BuiltInPiecesLoadAndCoverTheTrack) {
    std::string error;
    const PieceBundle* b = Terrains::BuiltIn(&error);
    ASSERT_NE(b, nullptr) << error;
    EXPECT_GE(b->pieces.size(), 12u);
    std::set<std::string> themes;
    // Gathered over all pieces and checked after the loop: no single piece needs all four, but the
    // set as a whole does.
    bool trains = false, water = false, tunnel = false, bridge = false;
    for (const PieceRecord& p : b->pieces) {
        SCOPED_TRACE(p.name);
        themes.insert(p.theme);
        EXPECT_FALSE(p.ground.empty()) << "a piece without ground drops the hero";
        EXPECT_TRUE(
            std::any_of(p.ground.begin(), p.ground.end(), [](const PieceShape& s) { return s.solid; }));
        // Everything stands on a lane and inside its own piece, or it would show on a neighbour.
        auto onLane = [](float x) { return x == -5 || x == 0 || x == 5; };
        // Positions are relative to the piece's centre, so a piece 40 long reaches from -20 to 20,
        // both ends included.
        auto inside = [&](float z) { return z >= -p.lengthTerrain / 2 && z <= p.lengthTerrain / 2; };
        for (const PieceObstacle& o : p.obstacles) {
            trains |= o.kind == "GroundTrain";
            EXPECT_TRUE(onLane(o.position.x) && inside(o.position.z)) << "line " << o.line;
        }
        for (const PieceItem& it : p.items)
            EXPECT_TRUE(onLane(it.position.x) && inside(it.position.z)) << "line " << it.line;
        // Checks the first and the last coin, which covers those between. Six coins from z = -15
        // with spacing 2 end at -15 + 5 * 2 = -5.
        for (const PieceCoinRow& r : p.coinRows)
            EXPECT_TRUE(onLane(r.position.x) && inside(r.position.z) &&
                        inside(r.position.z + static_cast<float>(r.count - 1) * r.spacing))
                << "line " << r.line;
        water |= p.isWaterTerrain;
        for (const PieceItem& it : p.items) {
            tunnel |= it.typeItem == PieceData::ItemKind("startTunner");
            bridge |= it.typeItem == PieceData::ItemKind("startBridge");
        }
    }
    EXPECT_EQ(themes, (std::set<std::string>{"normal", "bonus", "temple"}));
    EXPECT_TRUE(trains && water && tunnel && bridge);
    // Switching to another normal scene draws until it finds a different one, so two are needed.
    EXPECT_GE(Terrains::SceneIndexes("normal").size(), 2u);
    EXPECT_EQ(Terrains::SceneIndexes("bonus").size(), 1u);
    EXPECT_EQ(Terrains::SceneIndexes("temple").size(), 1u);
    // The special scenes as a player meets them: a ramp and a balloon on normal pieces, a bonus
    // road with a platform that gives way, and one chest per temple, on its last piece.
    auto has = [&](const std::string& code, const char* kind) {
        // A code that no piece has gives null and counts as not having the item.
        const PieceRecord* p = b->FindByCode(code);
        return p && std::any_of(p->items.begin(), p->items.end(), [&](const PieceItem& it) {
                   return it.typeItem == PieceData::ItemKind(kind);
               });
    };
    auto inScenes = [&](const char* sceneKind, auto&& test) {
        // Once a code has passed, the short circuit skips the test for the rest. A scene kind with
        // no scenes gives false.
        bool any = false;
        for (int s : Terrains::SceneIndexes(sceneKind))
            for (const std::string& code : b->scenes[s].codes) any = any || test(code);
        return any;
    };
    EXPECT_TRUE(inScenes("normal", [&](const std::string& c) { return has(c, "roadBonus"); }));
    EXPECT_TRUE(inScenes("normal", [&](const std::string& c) { return has(c, "balloon"); }));
    // The result of FindByCode is used without a null check because the parser refuses a scene
    // that names an unknown code.
    EXPECT_TRUE(inScenes("bonus", [&](const std::string& c) { return !b->FindByCode(c)->drops.empty(); }));
    for (int s : Terrains::SceneIndexes("temple")) {
        const std::vector<std::string>& codes = b->scenes[s].codes;
        // Compares both ways: the last piece must have the chest and every earlier one must not.
        for (size_t i = 0; i < codes.size(); ++i)
            EXPECT_EQ(has(codes[i], "chestTemple"), i + 1 == codes.size()) << codes[i] << " at " << i;
    }
    // The menu stands on the first piece of each normal scene.
    for (int s : Terrains::SceneIndexes("normal"))
        EXPECT_TRUE(b->FindByCode(b->scenes[s].codes[0])->supportMenu);
}

const char* kGood = R"(# a comment line
piece "Straight"   # trailing comment
	code C1
	theme normal
	length 40
	lanes 5
	substitutes 30 C2
	support-menu no
	water yes
	fog-water -3
	ground
		box 0 -0.5 0 16 1 40 color 0.5 0.5 0.5 solid
	ground
		cylinder 1 2 3 1 4 1 rotate 0 90 0 layer Extra tag Pole
	water-surface
		box 0 -1 0 16 0.1 40
	obstacle GroundTrain -5 0 10
		length 20
		show 70
		speed -0.5
		far-hide 2
		horn 80
		instead
		box 0 2 0 4 4 20 color 1 0 0 solid barrier neverFall falling front skis wall-left never-destroy
		sphere 0 1 -10 0.5 0.5 0.5 light
	drop chance 40
		box 0 -0.5 0 16 1 8 solid
		box 0 0.02 0 16 0.04 0.3
	drop
		box 5 -0.5 8 5 1 8 solid
	item magnet 5 0.5 -3 show 40 speed 1 rotate-speed 90 high instead
	coins 0 0.5 -15 6 spacing 2 arc 3 instead
piece "Other"
	code C2
scene "Main" normal
	codes C1 C2
	codes C1
)";

TEST(PieceData, ReadsEveryEntry) {
    PieceBundle b;
    std::string error;
    ASSERT_TRUE(PieceData::Parse(kGood, "good.txt", b, error)) << error;
    ASSERT_EQ(b.pieces.size(), 2u);
    const PieceRecord& p = b.pieces[0];
    EXPECT_EQ(p.name, "Straight");
    EXPECT_EQ(p.line, 2);
    EXPECT_EQ(p.codeTerrain, "C1");
    EXPECT_FLOAT_EQ(p.lengthTerrain, 40);
    EXPECT_EQ(p.lanes, 5);
    // In "substitutes 30 C2" the number is the percentage, and the codes after it form the list.
    EXPECT_EQ(p.percentRan, 30);
    EXPECT_EQ(p.listTerrainRan, std::vector<std::string>{"C2"});
    EXPECT_FALSE(p.supportMenu);
    EXPECT_TRUE(p.isWaterTerrain);
    // One entry sets two fields: giving "fog-water" at all turns the flag on, and its number
    // becomes the height.
    EXPECT_TRUE(p.fakeFogWater);
    EXPECT_FLOAT_EQ(p.highFogWater, -3);
    // The two "ground" blocks are joined into one list of shapes, in file order.
    ASSERT_EQ(p.ground.size(), 2u);
    EXPECT_TRUE(p.ground[0].solid);
    EXPECT_EQ(p.ground[1].primitive, engine::PrimitiveType::Cylinder);
    EXPECT_EQ(p.ground[1].layer, "Extra");
    EXPECT_EQ(p.ground[1].tag, "Pole");
    EXPECT_FLOAT_EQ(p.ground[1].rotation.y, 90);
    ASSERT_EQ(p.water.size(), 1u);
    ASSERT_EQ(p.obstacles.size(), 1u);
    const PieceObstacle& o = p.obstacles[0];
    EXPECT_EQ(o.kind, "GroundTrain");
    EXPECT_EQ(o.percentShow, 70);
    EXPECT_FLOAT_EQ(o.speedMove, -0.5f);
    // "horn 80" is stored in percentPlay, the same field name a drop uses for its chance.
    EXPECT_EQ(o.percentPlay, 80);
    EXPECT_TRUE(o.instead);
    ASSERT_EQ(o.shapes.size(), 2u);
    // Named options are stored as numbers: neverFall is barrier type 2 and front is falling type
    // 0.
    EXPECT_EQ(o.shapes[0].typeBarrier, 2);
    EXPECT_EQ(o.shapes[0].typeFalling, 0);
    EXPECT_TRUE(o.shapes[0].supportSkis && o.shapes[0].isWallLeft && o.shapes[0].neverDestroy);
    EXPECT_TRUE(o.shapes[1].light);
    // Unlike ground blocks, each "drop" stays an entry of its own, with its own chance and shapes.
    ASSERT_EQ(p.drops.size(), 2u);
    EXPECT_EQ(p.drops[0].percentPlay, 40);
    EXPECT_EQ(p.drops[0].shapes.size(), 2u);
    EXPECT_EQ(p.drops[1].percentPlay, 100) << "a drop starts at every landing unless it says";
    ASSERT_EQ(p.items.size(), 1u);
    // The number is the kind's position in the list of names, so "magnet" is 3.
    EXPECT_EQ(p.items[0].typeItem, 3);
    EXPECT_TRUE(p.items[0].heightItem && p.items[0].instead);
    EXPECT_FLOAT_EQ(p.items[0].speedRotate, 90);
    ASSERT_EQ(p.coinRows.size(), 1u);
    EXPECT_EQ(p.coinRows[0].count, 6);
    EXPECT_FLOAT_EQ(p.coinRows[0].arc, 3);
    EXPECT_EQ(b.pieces[1].lengthTerrain, 5) << "the default length";
    ASSERT_EQ(b.scenes.size(), 1u);
    // A second "codes" line adds to the first. Order and repeats are kept, because a scene may use
    // a piece more than once.
    EXPECT_EQ(b.scenes[0].codes, (std::vector<std::string>{"C1", "C2", "C1"}));
    // The lookup takes the full path that AssetPath makes from a piece's name; the bare name finds
    // nothing. The result points into the bundle's own vector, so it is valid only while that
    // vector is unchanged.
    EXPECT_EQ(b.LoadAsset(PieceData::AssetPath("Other")), &b.pieces[1]);
    EXPECT_EQ(b.LoadAsset("Other"), nullptr);
}

TEST(PieceData, ItemKindsFollowTheirOrder) {
    // Kinds are stored by position, 0 to 32. Inserting a name anywhere but at the end would shift
    // the numbers of those after it, which the checks at the start, middle and end would show.
    EXPECT_EQ(PieceData::ItemKindNames().size(), 33u);
    EXPECT_EQ(PieceData::ItemKind("coin"), 0);
    EXPECT_EQ(PieceData::ItemKind("nextGate"), 15);
    EXPECT_EQ(PieceData::ItemKind("endBag"), 32);
    // Names are case-sensitive, and -1 marks an unknown one.
    EXPECT_EQ(PieceData::ItemKind("Coin"), -1);
}

// A faulty text and the start of the message it must give. The expected part may stop early, as
// "colour parts" does, which leaves the rest of the wording free.
struct BadCase {
    const char* text;
    const char* expected;  // "bad.txt:LINE: ..." prefix and a word of the message
};

TEST(PieceData, ErrorsNameTheirLine) {
    const BadCase cases[] = {
        {"piece \"A\"\n\tcode A\n\tcolour red\n", "bad.txt:3: unknown piece entry 'colour'"},
        {"piece \"A\"\n\tcode A\n\tobstacle Barrier 0 0 0\n\t\tbox 0 0 0 1 1 1 solid\n\t\tother\n\t\t\tbox 0 "
         "0 0 1 1 1\n",
         "bad.txt:6: 'box' is not an item or a coin row"},
        {"piece \"A\"\n\tcode A\n\tlength ten\n", "bad.txt:3: 'ten' is not a number"},
        {"piece \"A\"\n\tcode A\n\tlength -4\n", "bad.txt:3: a piece's length must be above 0"},
        {"piece \"A\"\n\tcode A\n\tlanes 6\n", "bad.txt:3: '6' is not a whole number from 3 to 5"},
        {"piece \"A\"\n\tcode A\n\tlength 1e99\n", "bad.txt:3: '1e99' is not a number"},
        {"piece \"A\"\n\tlength 4\n", "bad.txt:1: piece 'A' has no code"},
        {"piece \"A\"\n\tcode A\n\tcode B\n", "bad.txt:3: 'code' is given twice"},
        {"piece \"A\"\n\tcode A\npiece \"A\"\n\tcode B\n", "bad.txt:3: piece 'A' is given twice"},
        {"piece \"A\"\n\tcode A\npiece \"B\"\n\tcode A\n", "bad.txt:3: code 'A' is used by two pieces"},
        {"piece \"A\n", "bad.txt:1: a quoted text is not closed"},
        {"  piece \"A\"\n", "bad.txt:1: a piece or scene must not be indented"},
        {"\n\nrocket 1\n", "bad.txt:3: unknown entry 'rocket'"},
        {"piece \"A\"\n\tcode A\n\tground\n\t\tcube 0 0 0 1 1 1\n", "bad.txt:4: 'cube' is not a shape"},
        {"piece \"A\"\n\tcode A\n\tground\n\t\tbox 0 0 0 1 1\n", "bad.txt:4: 'box' needs a size x y z"},
        {"piece \"A\"\n\tcode A\n\tground\n\t\tbox 0 0 0 1 0 1\n",
         "bad.txt:4: a shape's size must be above 0"},
        {"piece \"A\"\n\tcode A\n\tground\n\t\tbox 0 0 0 1 1 1 color 2 0 0\n", "bad.txt:4: colour parts"},
        {"piece \"A\"\n\tcode A\n\tground\n\t\tbox 0 0 0 1 1 1 light\n",
         "bad.txt:4: unknown shape option 'light'"},
        {"piece \"A\"\n\tcode A\n\tobstacle Truck 0 0 0\n\t\tbox 0 0 0 1 1 1\n",
         "bad.txt:3: 'Truck' is not an obstacle kind"},
        {"piece \"A\"\n\tcode A\n\tobstacle Barrier 0 0 0\n\t\tlength 2\n",
         "bad.txt:3: an obstacle needs at least one shape"},
        {"piece \"A\"\n\tcode A\n\tobstacle Barrier 0 0 0\n\t\tbox 0 0 0 1 1 1 barrier soft\n",
         "bad.txt:4: 'soft' is not a barrier type"},
        {"piece \"A\"\n\tcode A\n\tobstacle Barrier 0 0 0\n\t\tshow 101\n\t\tbox 0 0 0 1 1 1\n",
         "bad.txt:4: '101' is not a whole number from 0 to 100"},
        {"piece \"A\"\n\tcode A\n\titem rocket 0 0 0\n", "bad.txt:3: 'rocket' is not an item kind"},
        {"piece \"A\"\n\tcode A\n\titem coin 0 0 0 glow\n", "bad.txt:3: unknown item option 'glow'"},
        {"piece \"A\"\n\tcode A\n\tcoins 0 0 0 0\n", "bad.txt:3: '0' is not a whole number from 1 to 200"},
        {"piece \"A\"\n\tcode A\n\tsupport-menu maybe\n", "bad.txt:3: 'maybe' is not yes or no"},
        {"piece \"A\"\n\tcode A\n\tsubstitutes 20\n", "bad.txt:3: 'substitutes' needs at least one code"},
        {"piece \"A\"\n\tcode A\n\tsubstitutes 20 Z\n", "bad.txt:1: piece 'A' may be replaced by code 'Z'"},
        {"scene \"S\" normal\n\tcodes A\npiece \"A\"\n\tcode B\n", "bad.txt:1: scene 'S' names code 'A'"},
        {"scene \"S\" sideways\n\tcodes A\n", "bad.txt:1: 'sideways' is not a scene kind"},
        {"scene \"S\" normal\n", "bad.txt:1: scene 'S' has no codes"},
        {"piece \"A\"\n\tcode A\n\tlength 4\n\t\tbox 0 0 0 1 1 1\n",
         "bad.txt:4: 'length' takes no indented lines"},
        {"piece \"A\" extra\n", "bad.txt:1: 'extra' is not expected after 'piece'"},
        {"piece \"A\"\n\tcode A\n\tdrop\n\t\tbox 0 0 0 1 1 1\n",
         "bad.txt:3: a drop needs exactly one solid shape"},
        {"piece \"A\"\n\tcode A\n\tdrop\n\t\tbox 0 0 0 1 1 1 solid\n\t\tbox 0 0 1 1 1 1 solid\n",
         "bad.txt:3: a drop needs exactly one solid shape"},
        {"piece \"A\"\n\tcode A\n\tdrop often 5\n\t\tbox 0 0 0 1 1 1 solid\n",
         "bad.txt:3: unknown drop option 'often'"},
        {"piece \"A\"\n\tcode A\n\tdrop chance 120\n\t\tbox 0 0 0 1 1 1 solid\n",
         "bad.txt:3: '120' is not a whole number from 0 to 100"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.text);
        PieceBundle b;
        // The bundle starts with a piece in it, so the emptiness check below shows that a failed
        // parse clears earlier content and does not merely add nothing.
        b.pieces.emplace_back();
        std::string error;
        EXPECT_FALSE(PieceData::Parse(c.text, "bad.txt", b, error));
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
        EXPECT_TRUE(b.pieces.empty()) << "nothing half-read is kept";
    }
}

TEST(PieceData, EmptyAndBinaryInput) {
    PieceBundle b;
    std::string error;
    // Text without entries is valid and gives an empty bundle, so a caller that needs pieces has
    // to check for them itself.
    EXPECT_TRUE(PieceData::Parse("", "empty.txt", b, error));
    EXPECT_TRUE(b.pieces.empty());
    // The line of spaces counts as blank and must not raise the indentation error.
    EXPECT_TRUE(PieceData::Parse("# only a comment\n\n   \n", "empty.txt", b, error));
    // The explicit length keeps the NUL, where a plain C string would end before it. The first
    // line takes 10 characters, and the tab, "code A" and the NUL take 8 more, which makes 18.
    std::string binary("piece \"A\"\n\tcode A\0\x01\xff", 18);
    EXPECT_FALSE(PieceData::Parse(binary, "bin.txt", b, error));
    EXPECT_EQ(error, "bin.txt:2: the line holds a NUL character");
}

}  // namespace
