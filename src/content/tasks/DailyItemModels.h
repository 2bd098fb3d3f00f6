// DailyItemModels: the track models of the daily challenge's letters (a tile with its letter in
// blocks, so a player sees which letter an item carries) and of the daily mission's items.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace DailyItemModels {

// The letter's template (A to Z), inactive under the world's template root; nullptr for a
// character the block font lacks.
engine::GameObject* Letter(char letter);
// The template of mission item `index` (0 star, 1 bolt, 2 target, 3 crown, 4 trophy, 5 flag).
engine::GameObject* MissionItem(int index);

// The block rows of a letter, top to bottom, '#' for a block; empty for a character it lacks.
std::string_view Glyph(char letter, int row);
inline constexpr int kGlyphRows = 7;
inline constexpr int kGlyphColumns = 5;

}  // namespace DailyItemModels
