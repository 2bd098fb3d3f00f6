// Builds the interface-text table from the group files compiled into the game.
#include "texts/AllLanguages.h"

#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "texts/TextData.h"

using namespace engine;

// The group files, embedded by the build as NUL-terminated arrays.
extern "C" const char er_embed_texts_menus[];
extern "C" const char er_embed_texts_run[];
extern "C" const char er_embed_texts_boards[];
extern "C" const char er_embed_texts_shop[];
extern "C" const char er_embed_texts_extra[];

namespace {

// Holds the finished lists behind the accessors. AllFields.inc is expanded here with one member
// per field: one string per language for plain and joined fields, and a list of such lists for
// item fields.
struct Table {
    std::vector<SpritePtr> listIconLang;
    std::vector<FontPtr> listFontLangA;
    std::vector<FontPtr> listFontLangB;
    std::vector<bool> listSupport;
    std::vector<std::string> listLanguage;
    std::vector<std::string> listLangShort;
#define ER_TEXT_FIELD(name) std::vector<std::string> name;
#define ER_ITEM_FIELD(name) std::vector<std::vector<std::string>> name;
#define ER_JOINED_FIELD(name) std::vector<std::string> name;
#include "texts/AllFields.inc"
#undef ER_TEXT_FIELD
#undef ER_ITEM_FIELD
#undef ER_JOINED_FIELD
    std::vector<std::string> problems;
};

// Lists the fields in the sequence of AllFields.inc. Build() includes the same file to take the
// entries back by position, so both expansions must see the same fields in the same order.
std::vector<TextData::Field> DeclaredFields() {
    using K = TextData::Kind;
    return {
#define ER_TEXT_FIELD(name) {#name, K::Plain},
#define ER_ITEM_FIELD(name) {#name, K::Item},
#define ER_JOINED_FIELD(name) {#name, K::Joined},
#include "texts/AllFields.inc"
#undef ER_TEXT_FIELD
#undef ER_ITEM_FIELD
#undef ER_JOINED_FIELD
    };
}

// strlen finds the length, which relies on the terminating NUL of each array. The sequence matters
// for duplicates: TextData::Build keeps the first block of a plain or joined field.
std::vector<TextData::Source> EmbeddedSources() {
    std::vector<TextData::Source> s;
    auto add = [&](const char* origin, const char* data) {
        s.push_back({origin, {data, std::strlen(data)}});
    };
    add("menus.txt", er_embed_texts_menus);
    add("run.txt", er_embed_texts_run);
    add("boards.txt", er_embed_texts_boards);
    add("shop.txt", er_embed_texts_shop);
    add("extra.txt", er_embed_texts_extra);
    return s;
}

// Puts the number between the two pieces of each language: "Get " and " coins" with 300 give "Get
// 300 coins". It needs as many tails as texts, which TextData::Build provides for joined fields.
std::vector<std::string> Join(const TextData::Entry& e, const std::string& number) {
    std::vector<std::string> out;
    out.reserve(e.texts.size());
    for (size_t i = 0; i < e.texts.size(); ++i) out.push_back(e.texts[i] + number + e.tails[i]);
    return out;
}

Table Build() {
    Table t;
    // These three lists share one index with the texts, so they must change together: index 2 is
    // "Français" and "FR".
    t.listSupport.assign(TextData::kLanguageCount, true);
    t.listLanguage = {"English", "Русский", "Français", "Deutsche", "Español",   "Português",
                      "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};
    t.listLangShort = {"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};

    TextData::Result r = TextData::Build(DeclaredFields(), EmbeddedSources());
    // Taken once: a later change of the invitation bonus does not rewrite the note.
    const std::string bonus = std::to_string(AllLanguages::coinBonusInvite);
    // Steps through the entries in step with the include below; each field takes exactly one, in
    // declaration order.
    size_t i = 0;
#define ER_TEXT_FIELD(name) t.name = std::move(r.entries[i++].texts);
#define ER_ITEM_FIELD(name) t.name = std::move(r.entries[i++].items);
#define ER_JOINED_FIELD(name) t.name = Join(r.entries[i++], bonus);
#include "texts/AllFields.inc"
#undef ER_TEXT_FIELD
#undef ER_ITEM_FIELD
#undef ER_JOINED_FIELD

    // Logged before the move on the next line empties the list.
    for (const std::string& p : r.problems) Debug::LogError("interface texts: " + p);
    t.problems = std::move(r.problems);
    return t;
}

// Every accessor goes through here, so whichever is called first builds the table. A
// coinBonusInvite set after that call no longer reaches the joined texts.
Table& Get() {
    static Table table = Build();
    return table;
}

}  // namespace

// The references returned here and below point into the static table, so they stay valid while the
// program runs, though SetAssetLists replaces the contents of the icon and font lists.
const std::vector<SpritePtr>& AllLanguages::listIconLang() {
    return Get().listIconLang;
}
const std::vector<FontPtr>& AllLanguages::listFontLangA() {
    return Get().listFontLangA;
}
const std::vector<FontPtr>& AllLanguages::listFontLangB() {
    return Get().listFontLangB;
}
const std::vector<bool>& AllLanguages::listSupport() {
    return Get().listSupport;
}
const std::vector<std::string>& AllLanguages::listLanguage() {
    return Get().listLanguage;
}
const std::vector<std::string>& AllLanguages::listLangShort() {
    return Get().listLangShort;
}

// Defines one accessor per field, matching the declarations that the header expands from the same
// list.
#define ER_TEXT_FIELD(name)                                \
    const std::vector<std::string>& AllLanguages::name() { \
        return Get().name;                                 \
    }
#define ER_ITEM_FIELD(name)                                             \
    const std::vector<std::vector<std::string>>& AllLanguages::name() { \
        return Get().name;                                              \
    }
// By now the number is already inside the text, so a joined field reads like a plain one.
#define ER_JOINED_FIELD(name) ER_TEXT_FIELD(name)
#include "texts/AllFields.inc"
#undef ER_TEXT_FIELD
#undef ER_ITEM_FIELD
#undef ER_JOINED_FIELD

// If nothing was read before, this call itself builds the texts and so fixes the bonus they name.
void AllLanguages::SetAssetLists(std::vector<SpritePtr> icons, std::vector<FontPtr> fontsA,
                                 std::vector<FontPtr> fontsB) {
    Table& t = Get();
    t.listIconLang = std::move(icons);
    t.listFontLangA = std::move(fontsA);
    t.listFontLangB = std::move(fontsB);
}

// Asking for the problems also builds the table, so the answer is complete even as the first call.
const std::vector<std::string>& AllLanguages::BuildProblems() {
    return Get().problems;
}
