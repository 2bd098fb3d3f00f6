// The table of every interface text in the 11 interface languages, plus the language list and
// the per-language fonts and flag icons. Read as AllLanguages::field()[Modules::indexLanguage]
// (per-item fields: field()[item][Modules::indexLanguage]). The first read of anything builds
// the whole table from the texts compiled into the game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"

class AllLanguages {
  public:
    AllLanguages() = delete;

    // Empty until the start-up registry hands over the scene's lists.
    // The invitation bonus the invite texts name, read once as the texts are built (the state
    // holder calls it Modules::coinBonusInvite).
    static inline int coinBonusInvite = 300;

    static const std::vector<engine::SpritePtr>& listIconLang();
    static const std::vector<engine::FontPtr>& listFontLangA();
    static const std::vector<engine::FontPtr>& listFontLangB();

    static const std::vector<bool>& listSupport();
    static const std::vector<std::string>& listLanguage();
    static const std::vector<std::string>& listLangShort();

#define ER_TEXT_FIELD(name) static const std::vector<std::string>& name();
#define ER_ITEM_FIELD(name) static const std::vector<std::vector<std::string>>& name();
#define ER_JOINED_FIELD(name) static const std::vector<std::string>& name();
#include "texts/AllFields.inc"
#undef ER_TEXT_FIELD
#undef ER_ITEM_FIELD
#undef ER_JOINED_FIELD

    // The start-up registry's one hand-over of the scene's flag icons and fonts.
    static void SetAssetLists(std::vector<engine::SpritePtr> icons, std::vector<engine::FontPtr> fontsA,
                              std::vector<engine::FontPtr> fontsB);

    // Faults found in the text data while the table was built (each also went to stderr).
    static const std::vector<std::string>& BuildProblems();
};
