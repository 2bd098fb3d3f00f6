// The gear catalogue as data: heroes, boards (hoverboards and hoverbikes), jetpacks (jetpacks,
// wings and brooms) and boats, each a one-line record of its catalogue fields and its look, and
// the placements that hang each kind of model on a hero body. The parser checks every field
// and names the line of the first error.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct GearEntry {
    std::string kind;  // "hero", "board", "jetpack" or "boat"
    std::string code;  // three digits
    float cost = 10000;
    int note = 0;
    float speed = 0;
    // Heroes.
    std::string body = "N01";
    int group = 1;
    bool male = true;
    float height = 1, width = 1;
    // Boards, jetpacks and boats.
    bool hoverbike = false;  // boards
    bool swipe = false;      // boards: their own lane-change and jump sounds
    bool wing = false, broom = false;
    // The model's shape variant ("cap", "pointed", "speedboat" ...) and its named colours.
    std::string shape;
    std::map<std::string, engine::Color> colors;
    int line = 0;

    engine::Color Color(const std::string& name, engine::Color fallback = engine::Color::white()) const;
};

struct GearPlacement {
    std::string
        model;  // board, hoverbike, jetpack, wings, broom, boat, magnet, shoeLeft, shoeRight, cable, jetball
    std::string body;
    std::string bone;
    engine::Vector3 point, angle, scale{1, 1, 1};
    int line = 0;
};

struct GearCatalogue {
    std::vector<GearEntry> entries;  // in display order
    std::vector<GearPlacement> placements;

    std::vector<const GearEntry*> OfKind(std::string_view kind) const;
    const GearEntry* Find(std::string_view kind, std::string_view code) const;
    std::vector<const GearPlacement*> PlacementsOf(std::string_view model) const;
};

class GearData {
  public:
    GearData() = delete;
    // Reads a catalogue file. On an error returns false and sets `error` to "SOURCE:LINE: what".
    static bool Parse(std::string_view text, std::string_view source, GearCatalogue& out, std::string& error);
    // The catalogue compiled into the game (parsed once); none when it does not read.
    static const GearCatalogue* BuiltIn(std::string* error = nullptr);
};
