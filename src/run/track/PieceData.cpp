// The piece-file parser: indentation gives the tree (a child line is indented deeper than its
// parent), tokens are split at white space, "quoted text" keeps its spaces and # starts a comment.
#include "run/track/PieceData.h"

#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// One line of the file that holds at least one token, with the deeper lines below it as children.
// BuildTree never stores a node without tokens, so the parsers read tokens[0], the keyword,
// without a size check.
struct Node {
    std::vector<std::string> tokens;
    int line = 0;
    // Leading characters, not columns: a tab counts as one, the same as a space. Mixing the two
    // can therefore give a line a different parent than it seems to have on screen.
    int indent = 0;
    std::vector<Node> children;
};

// Carries the first problem found up through all the nested parsers. PieceData::Parse catches it
// and turns it into the error text, so the parsers need no error returns.
struct ParseError {
    int line;
    std::string message;
};

// Being noreturn lets functions such as Choice end in a call to it without a return statement
// after it.
[[noreturn]] void Fail(int line, std::string message) {
    throw ParseError{line, std::move(message)};
}

// Splits one line into its tokens; returns false for a line that holds nothing.
bool Tokenize(std::string_view text, int line, Node& node) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // Set before the tokens are read, so blank and comment lines get a value too; it has no
    // effect, as BuildTree drops those nodes.
    node.indent = static_cast<int>(i);
    node.line = line;
    while (i < text.size()) {
        char c = text[i];
        // The carriage return counts as white space, so files with CRLF line ends give the same
        // tokens as files with LF.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // There is no escape character: the next quote always closes the text, which must end
            // on the same line. The quotes are dropped, so "" gives an empty token that still
            // counts as one.
            size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos) Fail(line, "a quoted text is not closed");
            node.tokens.emplace_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t start = i;
            // A # ends a word even without a space before it: box#1 gives just box. A quote inside
            // a word is an ordinary character, since quoting starts only at the beginning of a
            // token.
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' && text[i] != '#')
                ++i;
            node.tokens.emplace_back(text.substr(start, i - start));
        }
    }
    // False for blank and comment-only lines, so their indentation can't close an open parent.
    return !node.tokens.empty();
}

// Keeps a stack of the nodes the next line could belong under. Each line first pops the entries
// indented as deep as itself or deeper; what is left on top is its parent. With indents 0, 4, 2
// the third line pops the second and becomes another child of the first.
std::vector<Node> BuildTree(std::string_view text) {
    std::vector<Node> roots;
    std::vector<Node*> stack;  // the open ancestors of the next line
    int line = 0;
    size_t pos = 0;
    // The <= lets the loop take the text after the last line break, even when that is empty. When
    // no break is left, end is text.size(), so pos moves one past it and the loop stops.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        ++line;
        Node node;
        // Tokenize would take a NUL as an ordinary word character, so it is refused here, in
        // comments as well.
        if (text.substr(pos, end - pos).find('\0') != std::string_view::npos)
            Fail(line, "the line holds a NUL character");
        if (Tokenize(text.substr(pos, end - pos), line, node)) {
            while (!stack.empty() && stack.back()->indent >= node.indent) stack.pop_back();
            std::vector<Node>& siblings = stack.empty() ? roots : stack.back()->children;
            // Growing this vector may move its elements, but none of them is on the stack: the
            // earlier siblings were popped above. Pushing before popping would leave the stack
            // with dangling pointers.
            siblings.push_back(std::move(node));
            stack.push_back(&siblings.back());
        }
        pos = end + 1;
    }
    return roots;
}

// Reads token `index` as a finite number; `what` only words the error. from_chars ignores the
// locale, so the decimal mark is a point everywhere, and it takes no leading plus sign.
float Number(const Node& n, size_t index, std::string_view what) {
    if (index >= n.tokens.size()) Fail(n.line, "'" + n.tokens[0] + "' needs " + std::string(what));
    const std::string& t = n.tokens[index];
    float v = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole token must be used up, so 1.5m fails instead of reading as 1.5. from_chars also
    // accepts inf and nan, which the isfinite test turns away; callers can then compare values
    // without thinking of NaN.
    if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v))
        Fail(n.line, "'" + t + "' is not a number (" + std::string(what) + ")");
    return v;
}

// Both bounds are included. The token is read as a float first, so 2.0 and 1e2 pass as 2 and 100
// while 2.5 fails. The range test comes before the cast, so the cast can't overflow.
int Integer(const Node& n, size_t index, std::string_view what, int lo, int hi) {
    float v = Number(n, index, what);
    if (v != std::floor(v) || v < static_cast<float>(lo) || v > static_cast<float>(hi))
        Fail(n.line, "'" + n.tokens[index] + "' is not a whole number from " + std::to_string(lo) + " to " +
                         std::to_string(hi) + " (" + std::string(what) + ")");
    return static_cast<int>(v);
}

// Uses the three tokens from `index` on. Braces evaluate from left to right, so the error names
// the first bad one.
Vector3 Vec(const Node& n, size_t index, std::string_view what) {
    return {Number(n, index, what), Number(n, index + 1, what), Number(n, index + 2, what)};
}

// The reference points into the node and lives only as long as the tree does; copy the text to
// keep it. An empty quoted token is accepted.
const std::string& Word(const Node& n, size_t index, std::string_view what) {
    if (index >= n.tokens.size()) Fail(n.line, "'" + n.tokens[0] + "' needs " + std::string(what));
    return n.tokens[index];
}

// Returns the position of the word in `names`, matched with case. Callers store that number or use
// it as an index, so the order of a list is part of its meaning.
int Choice(const Node& n, size_t index, std::string_view what, const std::vector<std::string_view>& names) {
    const std::string& w = Word(n, index, what);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == w) return static_cast<int>(i);
    std::string list;
    for (auto name : names) list += (list.empty() ? "" : ", ") + std::string(name);
    Fail(n.line, "'" + w + "' is not " + std::string(what) + " (one of " + list + ")");
}

// Reports the line of the first child, not that of the entry itself, since the child is what
// doesn't belong.
void NoChildren(const Node& n) {
    if (!n.children.empty()) Fail(n.children.front().line, "'" + n.tokens[0] + "' takes no indented lines");
}

// `count` includes the keyword. Only surplus tokens are refused here; too few are caught by Number
// or Word when they read the absent one.
void ExactCount(const Node& n, size_t count) {
    if (n.tokens.size() > count)
        Fail(n.line, "'" + n.tokens[count] + "' is not expected after '" + n.tokens[0] + "'");
}

bool YesNo(const Node& n) {
    ExactCount(n, 2);
    // "no" stands first so that index 1 means yes.
    return Choice(n, 1, "yes or no", {"no", "yes"}) == 1;
}

// ParseShape stores the index into this list and the next, so neverFall becomes 2. Reordering the
// names or inserting one changes the numbers that the rest of the program gets.
const std::vector<std::string_view> kBarrierTypes = {"normal", "alwaysFall", "neverFall", "slowSpeed"};
const std::vector<std::string_view> kFallingTypes = {"front", "back", "backScene", "policeCatch"};
// Shared by the theme of a piece and the kind of a scene, so a word added here becomes valid for
// both.
const std::vector<std::string_view> kThemes = {"normal", "bonus", "temple"};
const std::vector<std::string_view> kObstacleKinds = {"Barrier", "MonoTrain", "GroundTrain"};

bool IsShape(const std::string& word) {
    return word == "box" || word == "cylinder" || word == "sphere";
}

// Tokens 1 to 3 are the position, 4 to 6 the size, and options follow from 7 in any order. The
// caller must have checked the keyword with IsShape, because any word other than box or cylinder
// ends up as a sphere. `inObstacle` opens the options that only obstacle shapes have; elsewhere
// they fail as unknown.
PieceShape ParseShape(const Node& n, bool inObstacle) {
    NoChildren(n);
    PieceShape s;
    s.line = n.line;
    s.primitive = n.tokens[0] == "box"        ? PrimitiveType::Box
                  : n.tokens[0] == "cylinder" ? PrimitiveType::Cylinder
                                              : PrimitiveType::Sphere;
    s.position = Vec(n, 1, "a position x y z");
    s.size = Vec(n, 4, "a size x y z");
    if (s.size.x <= 0 || s.size.y <= 0 || s.size.z <= 0) Fail(n.line, "a shape's size must be above 0");
    // Each branch moves i past its keyword and its values. In "box 0 1 2 3 4 5 color 1 0 0 solid",
    // color is token 7, its values are 8 to 10, and i goes to 11, where solid is read. A new
    // option that doesn't advance i would loop forever.
    for (size_t i = 7; i < n.tokens.size();) {
        const std::string& key = n.tokens[i];
        if (key == "color") {
            s.color = {Number(n, i + 1, "a colour r g b"), Number(n, i + 2, "a colour r g b"),
                       Number(n, i + 3, "a colour r g b")};
            for (float c : {s.color.r, s.color.g, s.color.b})
                if (c < 0 || c > 1) Fail(n.line, "colour parts run from 0 to 1");
            i += 4;
        } else if (key == "rotate") {
            s.rotation = Vec(n, i + 1, "a rotation x y z");
            i += 4;
        } else if (key == "solid") {
            s.solid = true;
            ++i;
        } else if (key == "trigger") {
            // A trigger is marked solid as well, so code that tests only `solid`, such as the
            // count in ParseDrop, includes triggers.
            s.solid = s.trigger = true;
            ++i;
        } else if (key == "layer" || key == "tag") {
            (key == "layer" ? s.layer : s.tag) = Word(n, i + 1, "a name");
            i += 2;
        } else if (inObstacle && key == "light") {
            s.light = true;
            ++i;
        } else if (inObstacle && key == "livery") {
            s.livery = true;
            ++i;
        } else if (inObstacle && key == "barrier") {
            s.typeBarrier = Choice(n, i + 1, "a barrier type", kBarrierTypes);
            i += 2;
        } else if (inObstacle && key == "falling") {
            s.typeFalling = Choice(n, i + 1, "a falling type", kFallingTypes);
            i += 2;
        } else if (inObstacle && key == "skis") {
            s.supportSkis = true;
            ++i;
        } else if (inObstacle && key == "wall-left") {
            s.isWallLeft = true;
            ++i;
        } else if (inObstacle && key == "wall-right") {
            s.isWallRight = true;
            ++i;
        } else if (inObstacle && key == "never-destroy") {
            s.neverDestroy = true;
            ++i;
        } else {
            Fail(n.line, "unknown shape option '" + key + "'");
        }
    }
    return s;
}

// For blocks whose heading is a lone keyword. An empty block gives an empty list; a caller that
// needs shapes has to check, as the crossroads entry does.
std::vector<PieceShape> ParseShapeBlock(const Node& n) {
    ExactCount(n, 1);
    std::vector<PieceShape> out;
    for (const Node& c : n.children) {
        if (!IsShape(c.tokens[0]))
            Fail(c.line, "'" + c.tokens[0] + "' is not a shape (box, cylinder or sphere)");
        out.push_back(ParseShape(c, false));
    }
    return out;
}

// Layout: item, kind, x, y, z, then options from token 5. Serves items placed directly in a piece
// as well as those under an obstacle's other or more.
PieceItem ParseItem(const Node& n) {
    NoChildren(n);
    PieceItem it;
    it.line = n.line;
    const std::string& kind = Word(n, 1, "an item kind");
    // Stored as the index into ItemKindNames; a negative result means the word is not in that
    // list.
    it.typeItem = PieceData::ItemKind(kind);
    if (it.typeItem < 0) Fail(n.line, "'" + kind + "' is not an item kind");
    it.position = Vec(n, 2, "a position x y z");
    for (size_t i = 5; i < n.tokens.size();) {
        const std::string& key = n.tokens[i];
        if (key == "show") {
            it.percentShow = Integer(n, i + 1, "a chance in percent", 0, 100);
            i += 2;
        } else if (key == "speed") {
            it.speedMove = Number(n, i + 1, "a speed");
            i += 2;
        } else if (key == "rotate-speed") {
            it.speedRotate = Number(n, i + 1, "a speed in degrees per second");
            i += 2;
        } else if (key == "high") {
            it.heightItem = true;
            ++i;
        } else if (key == "instead") {
            it.instead = true;
            ++i;
        } else {
            Fail(n.line, "unknown item option '" + key + "'");
        }
    }
    return it;
}

// Layout: coins, x, y, z, count, then options from token 5. The row is kept as count, spacing and
// arc; no coin positions are worked out here.
PieceCoinRow ParseCoins(const Node& n) {
    NoChildren(n);
    PieceCoinRow r;
    r.line = n.line;
    r.position = Vec(n, 1, "a position x y z");
    r.count = Integer(n, 4, "a coin count", 1, 200);
    for (size_t i = 5; i < n.tokens.size();) {
        const std::string& key = n.tokens[i];
        if (key == "spacing") {
            r.spacing = Number(n, i + 1, "a spacing");
            if (r.spacing <= 0) Fail(n.line, "the coin spacing must be above 0");
            i += 2;
        } else if (key == "arc") {
            r.arc = Number(n, i + 1, "a height");
            i += 2;
        } else if (key == "instead") {
            r.instead = true;
            ++i;
        } else {
            Fail(n.line, "unknown coin-row option '" + key + "'");
        }
    }
    return r;
}

// The heading holds exactly kind and position; everything else comes from child lines. Shapes,
// items and coin rows add up, while a setting such as speed that is given twice keeps its last
// value, unlike the single entries of a piece.
PieceObstacle ParseObstacle(const Node& n) {
    PieceObstacle o;
    o.line = n.line;
    o.kind = kObstacleKinds[Choice(n, 1, "an obstacle kind", kObstacleKinds)];
    o.position = Vec(n, 2, "a position x y z");
    ExactCount(n, 5);
    for (const Node& c : n.children) {
        const std::string& key = c.tokens[0];
        if (IsShape(key)) {
            // Keeps file order, which the template's children follow.
            o.shapes.push_back(ParseShape(c, true));
            continue;
        }
        if (key == "other" || key == "more") {
            // What shows in place of the obstacle, or with it.
            ExactCount(c, 1);
            // Both blocks have the same grammar, so the references only pick the target lists.
            // Repeated blocks append to them.
            auto& items = key == "other" ? o.otherItems : o.moreItems;
            auto& coins = key == "other" ? o.otherCoins : o.moreCoins;
            for (const Node& g : c.children) {
                if (g.tokens[0] == "item") {
                    items.push_back(ParseItem(g));
                } else if (g.tokens[0] == "coins") {
                    coins.push_back(ParseCoins(g));
                } else {
                    Fail(g.line, "'" + g.tokens[0] + "' is not an item or a coin row");
                }
            }
            continue;
        }
        // Shapes and the other and more blocks have left the loop body by now. What remains are
        // one-line settings: instead stands alone, and the rest take one value, which is why the
        // count of 2 can be checked before the key is known.
        NoChildren(c);
        if (key == "instead") {
            ExactCount(c, 1);
            o.instead = true;
            continue;
        }
        ExactCount(c, 2);
        if (key == "length") {
            o.length = Number(c, 1, "a length");
            if (o.length <= 0) Fail(c.line, "an obstacle's length must be above 0");
        } else if (key == "show") {
            o.percentShow = Integer(c, 1, "a chance in percent", 0, 100);
        } else if (key == "speed") {
            o.speedMove = Number(c, 1, "a speed");
        } else if (key == "far-hide") {
            o.farMoreHide = Number(c, 1, "a distance");
        } else if (key == "horn") {
            o.percentPlay = Integer(c, 1, "a chance in percent", 0, 100);
        } else {
            Fail(c.line, "unknown obstacle entry '" + key + "'");
        }
    }
    if (o.shapes.empty()) Fail(n.line, "an obstacle needs at least one shape");
    return o;
}

// "drop [chance N]" and its shapes, exactly one of them solid (what the hero stands on).
PieceDrop ParseDrop(const Node& n) {
    PieceDrop d;
    d.line = n.line;
    // Either drop alone or drop chance N. With "drop chance" the count check passes, and Integer
    // then reports the absent number.
    if (n.tokens.size() != 1) {
        ExactCount(n, 3);
        if (n.tokens[1] != "chance") Fail(n.line, "unknown drop option '" + n.tokens[1] + "'");
        d.percentPlay = Integer(n, 2, "a chance in percent", 0, 100);
    }
    for (const Node& c : n.children) {
        if (!IsShape(c.tokens[0]))
            Fail(c.line, "'" + c.tokens[0] + "' is not a shape (box, cylinder or sphere)");
        d.shapes.push_back(ParseShape(c, false));
    }
    // Counted after all shapes are read, so the solid one may stand anywhere in the block. An
    // empty drop fails here too, with a count of 0.
    int solid = 0;
    for (const PieceShape& s : d.shapes) solid += s.solid ? 1 : 0;
    if (solid != 1) Fail(n.line, "a drop needs exactly one solid shape to stand on");
    return d;
}

// Entries may come in any order. Block entries are handled first; the rest are one-line settings
// that share the NoChildren check. Substitute codes are only stored here, since the pieces they
// name may follow later in the file.
PieceRecord ParsePiece(const Node& n) {
    PieceRecord p;
    p.line = n.line;
    p.name = Word(n, 1, "a name");
    ExactCount(n, 2);
    std::set<std::string> seen;
    for (const Node& c : n.children) {
        const std::string& key = c.tokens[0];
        bool repeatable = key == "obstacle" || key == "item" || key == "coins" || key == "ground" ||
                          key == "scenery" || key == "two-side" || key == "water-surface" || key == "drop";
        // insert gives false for a key already present. Repeatable keys skip the insert, so `seen`
        // holds just the single entries, which the check for code at the end relies on. A new
        // entry that may be repeated must be added to the list above.
        if (!repeatable && !seen.insert(key).second) Fail(c.line, "'" + key + "' is given twice");
        if (key == "ground") {
            auto shapes = ParseShapeBlock(c);
            // Appended, so several ground blocks in one piece join into one list; scenery,
            // two-side and water-surface do the same.
            p.ground.insert(p.ground.end(), shapes.begin(), shapes.end());
        } else if (key == "scenery") {
            auto shapes = ParseShapeBlock(c);
            p.scenery.insert(p.scenery.end(), shapes.begin(), shapes.end());
        } else if (key == "two-side") {
            auto shapes = ParseShapeBlock(c);
            p.twoSide.insert(p.twoSide.end(), shapes.begin(), shapes.end());
        } else if (key == "water-surface") {
            auto shapes = ParseShapeBlock(c);
            p.water.insert(p.water.end(), shapes.begin(), shapes.end());
        } else if (key == "crossroads") {
            p.crossing = ParseShapeBlock(c);
            if (p.crossing.empty()) Fail(c.line, "a crossroads needs the shapes that turn");
        } else if (key == "drop") {
            p.drops.push_back(ParseDrop(c));
        } else if (key == "obstacle") {
            p.obstacles.push_back(ParseObstacle(c));
        } else if (key == "item") {
            p.items.push_back(ParseItem(c));
        } else if (key == "coins") {
            p.coinRows.push_back(ParseCoins(c));
        } else {
            NoChildren(c);
            if (key == "code") {
                p.codeTerrain = Word(c, 1, "a code");
                ExactCount(c, 2);
            } else if (key == "theme") {
                p.theme = kThemes[Choice(c, 1, "a theme", kThemes)];
                ExactCount(c, 2);
            } else if (key == "length") {
                p.lengthTerrain = Number(c, 1, "a length");
                ExactCount(c, 2);
                if (p.lengthTerrain <= 0) Fail(c.line, "a piece's length must be above 0");
            } else if (key == "lanes") {
                p.lanes = Integer(c, 1, "a lane count", 3, 5);
                ExactCount(c, 2);
            } else if (key == "substitutes") {
                // In "substitutes 30 A B", 30 is the chance and the list becomes A and B. The size
                // check must stay ahead of the assign, which starts two tokens in.
                p.percentRan = Integer(c, 1, "a chance in percent", 0, 100);
                if (c.tokens.size() < 3)
                    Fail(c.line, "'substitutes' needs at least one code after the chance");
                p.listTerrainRan.assign(c.tokens.begin() + 2, c.tokens.end());
            } else if (key == "support-menu") {
                p.supportMenu = YesNo(c);
            } else if (key == "water") {
                p.isWaterTerrain = YesNo(c);
            } else if (key == "fog-water") {
                // Giving the entry at all turns the fog on; its value is the height, not a yes or
                // no.
                p.fakeFogWater = true;
                p.highFogWater = Number(c, 1, "a height");
                ExactCount(c, 2);
            } else {
                Fail(c.line, "unknown piece entry '" + key + "'");
            }
        }
    }
    // The code is the one required entry: scenes and substitutes refer to pieces by it, so there
    // is no default for it.
    if (!seen.count("code")) Fail(n.line, "piece '" + p.name + "' has no code");
    return p;
}

// Several codes lines join into one list in file order, and a code listed twice stays twice.
// Whether the codes exist is checked later in Parse.
PieceScene ParseScene(const Node& n) {
    PieceScene s;
    s.line = n.line;
    s.name = Word(n, 1, "a name");
    s.kind = kThemes[Choice(n, 2, "a scene kind", kThemes)];
    ExactCount(n, 3);
    for (const Node& c : n.children) {
        NoChildren(c);
        if (c.tokens[0] != "codes") Fail(c.line, "unknown scene entry '" + c.tokens[0] + "'");
        s.codes.insert(s.codes.end(), c.tokens.begin() + 1, c.tokens.end());
    }
    if (s.codes.empty()) Fail(n.line, "scene '" + s.name + "' has no codes");
    return s;
}

}  // namespace

const std::vector<std::string>& PieceData::ItemKindNames() {
    // The position of a name is its number: coin is 0, key 1, sneaker 2. Add new names at the end,
    // or the numbers of the later kinds shift.
    static const std::vector<std::string> names = {
        "coin",       "key",          "sneaker",     "magnet",     "jetpack",     "trampoline", "xpoint",
        "hoverboard", "scoreBooster", "headStart",   "mysteryBox", "hoverbike",   "balloon",    "missions",
        "challenge",  "nextGate",     "roadBonus",   "boxBonus",   "startTunner", "endTunner",  "jetball",
        "doubleCoin", "boomTNT",      "trap",        "spinWheel",  "chestTemple", "waterRamp",  "playAudio",
        "blueArrow",  "secretBox",    "startBridge", "endBridge",  "endBag"};
    return names;
}

// The match is exact, including case. Gives -1 for an unknown name, so test the result before
// using it as an index.
int PieceData::ItemKind(std::string_view name) {
    const auto& names = ItemKindNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// The reverse of PieceBundle::LoadAsset; both must use the same prefix and suffix, or a path built
// here no longer finds its piece.
std::string PieceData::AssetPath(std::string_view name) {
    return std::string(kAssetPrefix) + std::string(name) + std::string(kAssetSuffix);
}

// Stops at the first problem. On success `out` holds the whole file and `error` is empty; on
// failure `out` is empty and `error` reads source:line: message. Only ParseError is caught, so
// other exceptions, such as running out of memory, pass through to the caller.
bool PieceData::Parse(std::string_view text, std::string_view source, PieceBundle& out, std::string& error) {
    out = {};
    try {
        std::vector<Node> roots = BuildTree(text);
        std::set<std::string> names, codes;
        for (const Node& n : roots) {
            // BuildTree makes a root of a line that has no parent, even an indented one, so the
            // check has to be made here.
            if (n.indent > 0) Fail(n.line, "a piece or scene must not be indented");
            const std::string& key = n.tokens[0];
            if (key == "piece") {
                PieceRecord p = ParsePiece(n);
                // Both inserts must come before the move below, which leaves the strings of `p` in
                // an unspecified state. Names and codes are unique across the text, so the lookups
                // by name and by code have one possible match.
                if (!names.insert(p.name).second) Fail(n.line, "piece '" + p.name + "' is given twice");
                if (!codes.insert(p.codeTerrain).second)
                    Fail(n.line, "code '" + p.codeTerrain + "' is used by two pieces");
                out.pieces.push_back(std::move(p));
            } else if (key == "scene") {
                out.scenes.push_back(ParseScene(n));
            } else {
                Fail(n.line, "unknown entry '" + key + "' (piece or scene)");
            }
        }
        // Codes are checked once every piece is known, so scenes may come first in a file.
        for (const PieceScene& s : out.scenes)
            for (const std::string& code : s.codes)
                if (!codes.count(code))
                    Fail(s.line, "scene '" + s.name + "' names code '" + code + "', which no piece has");
        // The error points at the line of the piece heading, since the record keeps only the codes
        // and not the line they stood on. A piece may list its own code.
        for (const PieceRecord& p : out.pieces)
            for (const std::string& code : p.listTerrainRan)
                if (!codes.count(code))
                    Fail(p.line,
                         "piece '" + p.name + "' may be replaced by code '" + code + "', which no piece has");
    } catch (const ParseError& e) {
        // Pieces read before the error are dropped, so a caller never gets half a file.
        out = {};
        error = std::string(source) + ":" + std::to_string(e.line) + ": " + e.message;
        return false;
    }
    error.clear();
    return true;
}

// The pointer leads into `pieces`: it ends with the bundle, and changing that vector can
// invalidate it. Null when no piece has the name.
const PieceRecord* PieceBundle::FindByName(std::string_view name) const {
    for (const PieceRecord& p : pieces)
        if (p.name == name) return &p;
    return nullptr;
}

// A linear search like FindByName, with the same limits on how long the pointer lasts.
const PieceRecord* PieceBundle::FindByCode(std::string_view code) const {
    for (const PieceRecord& p : pieces)
        if (p.codeTerrain == code) return &p;
    return nullptr;
}

// Takes a path as AssetPath builds it and looks up the name between prefix and suffix. Null means
// either a path of another form or a name that no piece has; the caller can't tell which.
const PieceRecord* PieceBundle::LoadAsset(std::string_view assetPath) const {
    if (!assetPath.starts_with(PieceData::kAssetPrefix) || !assetPath.ends_with(PieceData::kAssetSuffix))
        return nullptr;
    assetPath.remove_prefix(PieceData::kAssetPrefix.size());
    assetPath.remove_suffix(PieceData::kAssetSuffix.size());
    return FindByName(assetPath);
}
