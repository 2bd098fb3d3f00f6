// The gear-catalogue parser (see GearData.h). A record is one line: a kind, a code, then keys
// each followed by a fixed number of values.
#include "content/run/GearData.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

// Turns the text of the gear catalogue into typed records and answers lookups on them. Parse cuts
// each line into words, walks them with a Cursor and fills a local catalogue; the checks that span
// several records run once the last line is read. Bad input is reported through Fail, whose
// exception Parse turns into a false result and a message. BuiltIn runs this once on the text
// embedded in the program and hands out the stored result.
extern "C" const char er_embed_content_gear[];
extern "C" const unsigned long long er_embed_content_gear_size;

using namespace engine;

namespace {

struct ParseError {
    int line;
    std::string message;
};

// Ends the parse of the whole text, not just of one line, as the only catch stands around the full
// loop in Parse. Being noreturn lets YesNo end in a call to it without a return value.
[[noreturn]] void Fail(int line, std::string message) {
    throw ParseError{line, std::move(message)};
}

// Reads one line's words from left to right. It holds a reference to the words, so it must not
// outlive the vector, and the vector must not be empty because the error text in Word quotes
// tokens[0].
struct Cursor {
    const std::vector<std::string>& tokens;
    size_t at;
    int line;

    bool done() const { return at >= tokens.size(); }
    const std::string& Word(std::string_view what) {
        if (done()) Fail(line, "'" + tokens[0] + "' needs " + std::string(what));
        return tokens[at++];
    }
    float Number(std::string_view what) {
        const std::string& t = Word(what);
        float v = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // from_chars stops at the first character it can't use, so comparing p with the end
        // rejects "1.5x". It also reads "inf" and "nan", which isfinite keeps out of prices,
        // positions and scales.
        if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v))
            Fail(line, "'" + t + "' is not a number (" + std::string(what) + ")");
        return v;
    }
    int Whole(std::string_view what, int lo, int hi) {
        const std::string& t = Word(what);
        int v = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec != std::errc() || p != t.data() + t.size() || v < lo || v > hi)
            Fail(line, "'" + t + "' is not a whole number from " + std::to_string(lo) + " to " +
                           std::to_string(hi));
        return v;
    }
    bool YesNo(std::string_view what) {
        const std::string& t = Word(what);
        if (t == "yes") return true;
        if (t == "no") return false;
        Fail(line, "'" + t + "' is not yes or no (" + std::string(what) + ")");
    }
    Vector3 Triple(std::string_view what) {
        const float x = Number(what), y = Number(what), z = Number(what);
        return {x, y, z};
    }
    engine::Color Colour(std::string_view what) {
        const Vector3 c = Triple(what);
        for (float v : {c.x, c.y, c.z})
            if (v < 0 || v > 1) Fail(line, "colour parts run from 0 to 1 (" + std::string(what) + ")");
        return {c.x, c.y, c.z, 1};
    }
};

const std::set<std::string>& Shapes(const std::string& kind) {
    static const std::map<std::string, std::set<std::string>> shapes = {
        {"hero", {"cap", "beanie", "crown", "bow", "helmet", "mohawk", "headband"}},
        {"board", {"flat", "wide", "pointed", "twin", "bike"}},
        {"jetpack", {"tanks", "rocket", "wings", "broom"}},
        {"boat", {"speedboat", "canoe", "raft", "catamaran"}}};
    // at throws std::out_of_range for a kind not in the table, and Parse does not catch that type.
    // Parse checks the kind first, so a kind added to its list needs a row here too.
    return shapes.at(kind);
}

bool IsCode(const std::string& t) {
    return t.size() == 3 && std::isdigit(static_cast<unsigned char>(t[0])) &&
           std::isdigit(static_cast<unsigned char>(t[1])) && std::isdigit(static_cast<unsigned char>(t[2]));
}

// Reads keys in any order until the words run out. The kind must already be set in the entry,
// since it decides which shapes and keys are allowed. A key left out keeps the default from
// GearEntry.
void ReadEntry(Cursor& c, GearEntry& e) {
    std::set<std::string> seen;
    while (!c.done()) {
        const std::string key = c.Word("a key");
        // "color" may come many times, once per colour name, and its own branch catches a repeated
        // name. Every other key goes into the set, where a failed insert means a repeat.
        if (key != "color" && !seen.insert(key).second) Fail(c.line, "'" + key + "' is given twice");
        if (key == "cost") {
            e.cost = c.Number("a price");
            if (e.cost < 0) Fail(c.line, "a price is not below 0");
        } else if (key == "note") {
            e.note = c.Whole("a description row", 0, 99);
        } else if (key == "speed") {
            e.speed = c.Number("a speed fraction");
            if (e.speed < 0 || e.speed > 1) Fail(c.line, "a speed fraction runs from 0 to 1");
        } else if (key == "shape") {
            e.shape = c.Word("a shape");
            if (!Shapes(e.kind).count(e.shape)) Fail(c.line, "'" + e.shape + "' is no " + e.kind + " shape");
        } else if (key == "color") {
            const std::string name = c.Word("a colour name");
            if (e.colors.count(name)) Fail(c.line, "colour '" + name + "' is given twice");
            e.colors[name] = c.Colour("a colour");
        } else if (e.kind == "hero" && key == "body") {
            e.body = c.Word("a body code");
        } else if (e.kind == "hero" && key == "group") {
            e.group = c.Whole("a group", 1, 9);
        } else if (e.kind == "hero" && key == "male") {
            e.male = c.YesNo("male");
        } else if (e.kind == "hero" && key == "build") {
            e.height = c.Number("a height factor");
            e.width = c.Number("a width factor");
            if (e.height < 0.85f || e.height > 1.1f || e.width < 0.8f || e.width > 1.25f)
                Fail(c.line, "a build keeps the height from 0.85 to 1.1 and the width from 0.8 to 1.25");
        } else if (e.kind == "board" && key == "hoverbike") {
            e.hoverbike = c.YesNo("hoverbike");
        } else if (e.kind == "board" && key == "swipe") {
            e.swipe = c.YesNo("swipe");
        } else {
            Fail(c.line, "unknown " + e.kind + " key '" + key + "'");
        }
    }
    if (e.shape.empty()) Fail(c.line, "a " + e.kind + " needs a shape");
    if (e.kind == "jetpack") {
        e.wing = e.shape == "wings";
        e.broom = e.shape == "broom";
    }
    // This waits until all keys are read because shape and hoverbike may come in either order. A
    // board with shape bike and no hoverbike key fails, as does one with "hoverbike yes" and shape
    // flat.
    if (e.kind == "board" && e.hoverbike != (e.shape == "bike"))
        Fail(c.line, "a hoverbike, and only a hoverbike, has the bike shape");
}

}  // namespace

engine::Color GearEntry::Color(const std::string& name, engine::Color fallback) const {
    auto it = colors.find(name);
    return it == colors.end() ? fallback : it->second;
}

// The pointers lead into entries, so they hold only while that vector is neither changed nor
// destroyed. File order is kept.
std::vector<const GearEntry*> GearCatalogue::OfKind(std::string_view kind) const {
    std::vector<const GearEntry*> out;
    for (const GearEntry& e : entries)
        if (e.kind == kind) out.push_back(&e);
    return out;
}

const GearEntry* GearCatalogue::Find(std::string_view kind, std::string_view code) const {
    for (const GearEntry& e : entries)
        if (e.kind == kind && e.code == code) return &e;
    return nullptr;
}

std::vector<const GearPlacement*> GearCatalogue::PlacementsOf(std::string_view model) const {
    std::vector<const GearPlacement*> out;
    for (const GearPlacement& p : placements)
        if (p.model == model) out.push_back(&p);
    return out;
}

bool GearData::Parse(std::string_view text, std::string_view source, GearCatalogue& out, std::string& error) {
    static const std::set<std::string> kinds = {"hero", "board", "jetpack", "boat"};
    static const std::set<std::string> models = {"board",     "hoverbike", "jetpack", "wings",
                                                 "broom",     "boat",      "magnet",  "shoeLeft",
                                                 "shoeRight", "cable",     "jetball"};
    // Everything is gathered here and moved to `out` only at the end, so a failed parse leaves the
    // caller's catalogue as it was.
    GearCatalogue result;
    int line = 0;
    try {
        std::istringstream in{std::string(text)};
        std::string raw;
        while (std::getline(in, raw)) {
            ++line;
            // A hash cuts the line even in the middle of a word, so no value can contain one.
            // Blank and comment lines have been counted already, which keeps the reported line
            // numbers true to the file.
            if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
            std::istringstream words(raw);
            std::vector<std::string> tokens;
            for (std::string w; words >> w;) tokens.push_back(w);
            if (tokens.empty()) continue;
            Cursor c{tokens, 1, line};
            const std::string& head = tokens[0];
            if (head == "place") {
                GearPlacement p;
                p.line = line;
                p.model = c.Word("a model kind");
                if (!models.count(p.model)) Fail(line, "'" + p.model + "' is no model kind");
                p.body = c.Word("a body code");
                p.bone = c.Word("a bone name");
                p.point = c.Triple("a position");
                p.angle = c.Triple("an angle");
                p.scale = c.Triple("a scale");
                if (!c.done()) Fail(line, "'" + tokens[c.at] + "' is not expected after a placement");
                for (const GearPlacement& q : result.placements)
                    if (q.model == p.model && q.body == p.body)
                        Fail(line, p.model + " already has a placement for body " + p.body);
                result.placements.push_back(std::move(p));
                continue;
            }
            if (!kinds.count(head))
                Fail(line, "'" + head + "' is not a record (hero, board, jetpack, boat, place)");
            GearEntry e;
            e.kind = head;
            e.line = line;
            e.code = c.Word("a code");
            if (!IsCode(e.code)) Fail(line, "'" + e.code + "' is not a three-digit code");
            if (result.Find(e.kind, e.code)) Fail(line, e.kind + " " + e.code + " is listed twice");
            ReadEntry(c, e);
            result.entries.push_back(std::move(e));
        }
        // Heroes are grouped from 1 without gaps, each group's first hero after the one before.
        int highest = 0;
        for (const GearEntry* h : result.OfKind("hero")) {
            // Groups 1, 1, 2, 1, 3 pass, as a hero may return to an earlier group. Groups 1 then 3
            // fail: highest is 1, and 3 is above 2. Starting from 0 forces the first hero into
            // group 1.
            if (h->group > highest + 1)
                Fail(h->line, "group " + std::to_string(h->group) + " comes before group " +
                                  std::to_string(highest + 1));
            highest = std::max(highest, h->group);
        }
        // Every model a catalogue record makes can be hung on every hero body.
        std::set<std::string> bodies;
        for (const GearEntry* h : result.OfKind("hero")) bodies.insert(h->body);
        for (const std::string& model : models)
            for (const std::string& body : bodies) {
                bool found = false;
                for (const GearPlacement& p : result.placements)
                    found = found || (p.model == model && p.body == body);
                // A missing record has no line of its own, so the error carries the number of the
                // last line read. With two hero bodies the eleven models need 22 placements. With
                // no heroes there is nothing to check, so an empty text parses as an empty
                // catalogue.
                if (!found) Fail(line, model + " has no placement for body " + body);
            }
    } catch (const ParseError& e) {
        error = std::string(source) + ":" + std::to_string(e.line) + ": " + e.message;
        return false;
    }
    out = std::move(result);
    return true;
}

const GearCatalogue* GearData::BuiltIn(std::string* error) {
    struct Loaded {
        GearCatalogue catalogue;
        std::string error;
        bool ok = false;
    };
    // A static local is initialised once, so a failure is logged once and later calls return the
    // stored message. The catalogue lives until the program ends.
    static const Loaded loaded = [] {
        Loaded l;
        l.ok = GearData::Parse(std::string_view(er_embed_content_gear, er_embed_content_gear_size),
                               "gear.txt", l.catalogue, l.error);
        if (!l.ok) Debug::LogError("The gear catalogue does not load: " + l.error);
        return l;
    }();
    if (error) *error = loaded.error;
    return loaded.ok ? &loaded.catalogue : nullptr;
}
