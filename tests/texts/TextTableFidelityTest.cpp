// Pins entries whose oddities a tidy-minded edit of a data file would silently "fix": stray and
// trailing blanks, glued words, look-alike characters, and the templates that the per-item
// pattern checks compare every other item against (a drifting template drags the checks along).
// Also checks the declaration order of the groups, which decides what a field must hold.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "texts/AllLanguages.h"

namespace {

using Texts = std::vector<std::string>;
enum Lang { EN, RU, FR, DE, ES, PT, AR, JA, KO, ZH, VI };
constexpr int kLanguages = 11;

struct Row {
    const char* name;
    const Texts& texts;
};

// Every plain and joined field in declaration order.
std::vector<Row> DeclaredPlainFields() {
    return {
#define ER_TEXT_FIELD(n) {#n, AllLanguages::n()},
#define ER_ITEM_FIELD(n)
#define ER_JOINED_FIELD(n) {#n, AllLanguages::n()},
#include "texts/AllFields.inc"
#undef ER_TEXT_FIELD
#undef ER_ITEM_FIELD
#undef ER_JOINED_FIELD
    };
}

TEST(TextTableFidelity, EntriesWithStrayBlanksAndOddCharactersStayAsTheyAre) {
    struct Case {
        const Texts& row;
        int lang;
        const char* text;
    };
    const Case cases[] = {
        // Three dots become one ellipsis character, with blanks inside the phrase.
        {AllLanguages::menuWaitMoment(), JA, "しばらくお 待ち 下さい…"},
        {AllLanguages::menuGetFree(), PT, "Obtenhachaves grátis, Hoverboard"},
        {AllLanguages::menuChallenge(), FR, "DEFI"},
        {AllLanguages::menuNoteShare(), ZH,
         "在您的面子 书页面上与您 的朋友分享此游戏， 以免费解锁 <color=green>Louis</color>。"},
        {AllLanguages::menuNoteInvite(), FR,
         "Envoie des invitations à tes amis <color=green>(300 pièces/ ami)</color>. Plus tu invitesd'amis, plus "
         "tu aurasde pièces de monnaie."},
        {AllLanguages::menuNoteInvite(), PT,
         "Envie convites para seus amigos <color=green>(300 diamantes/ amigo)</color>. Quanto mais amigos você "
         "convidar,mais diamantes você receberá."},
        {AllLanguages::menuNoteRate(), AR, "مساعدتنا على <color=green>تحسين</color>اللعبة."},
        {AllLanguages::menuDetailWeekReward(), VI,
         "Bạn nhận được <color=#00F4FFFF>?</color> kim cương trong cuộc thi thê giới hàng tuần."},
        {AllLanguages::menuNoteMissions(), EN,
         "While running, you will see different items on your way. Pick them up, if you collect the neccessary "
         "number, you will be rewarded with the gift as shown above."},
        {AllLanguages::playUseHoverboard(), EN, "Double tap to\nfor <color=lime>HOVERBOARD</color>"},
        {AllLanguages::shopUpgrades(), KO, "업 그레 이드"},
        {AllLanguages::shopJetBall(), FR, "BALLOONE"},
        {AllLanguages::shopSneaker(), PT, "MOCHILA A JATO"},
        {AllLanguages::shopHeadStart(), ES, "COMIENZAPRIMERO"},
        // A curly apostrophe next to a straight one.
        {AllLanguages::shopDetailHeadstart(), FR, "Te permet d'utiliser l’HOVERBIKE à tout moment."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.row[c.lang], c.text);
}

TEST(TextTableFidelity, PatternTemplatesKeepTheirExactBlanks) {
    const auto& hero = AllLanguages::heroInfoHero();
    ASSERT_GE(hero.size(), 2u);
    // The Arabic profile lines end in a blank before their line break; the last one does not.
    EXPECT_EQ(hero[0][AR],
              "الاسم: Blaze\nذكر \nBriton\n16 سنة \nالطول: 175 سم \nالوزن: 56 كجم \nالهوايات: Footbal");
    EXPECT_EQ(hero[1][AR],
              "الاسم: Sophia\nأنثى \nBrazilian\n16 سنة \nالطول: 152 سم \nالوزن: 45 كجم \nالهوايات: Surfing");
    EXPECT_EQ(hero[0][JA], "名前：Blaze\n男性\nBriton\n16 歳\n身長：175 cm\n体重：56 kg\n趣味： Footbal");
    EXPECT_EQ(hero[0][KO], "이름 : Blaze\n남성\nBriton\n16 세\n높이 : 175 cm\n무게 : 56 kg\n취미 : Footbal");
    EXPECT_EQ(hero[0][PT], "Nome: Blaze\nMale\nBriton\n16 years\nAltura: 175 cm\nPeso: 56 kg\nPassatempos: Footbal");
    EXPECT_EQ(hero[1][ZH], "姓名：Sophia\n女性\nBrazilian\n16岁\n身高：152 厘米\n体重：45 公斤\n爱好： Surfing");

    const Texts& board = AllLanguages::heroInfoHoverboard().at(0);
    EXPECT_EQ(board[AR], "Tourister 2000\nالطول: 75 سم \nالعرض: 24 سم \nالوزن: 2.0 كجم");
    EXPECT_EQ(board[KO], "Tourister 2000\n길이: 75 cm\n너비: 24 cm\n무게: 2.0 kg");
    const Texts& boat = AllLanguages::heroInfoBoat().at(0);
    EXPECT_EQ(boat[RU], "Crawdad\nДлина: 260 cm\nШирина: 80 cm\nВес: 24 kg");
    EXPECT_EQ(boat[AR], "Crawdad\nالطول: 260 سم \nالعرض: 80 سم \nالوزن: 24 كجم");
}

TEST(TextTableFidelity, GroupsAreDeclaredInTheirOrderAndTheirFollowersOnlyDifferInRussian) {
    const std::vector<Row> fields = DeclaredPlainFields();
    // Each group's fields sit together, the groups in this order; what follows notifi... has no prefix
    // of its own.
    const std::vector<std::vector<std::string>> groups = {
        {"menu"}, {"play"}, {"hero"}, {"top", "rank"}, {"shop"}, {"other"}, {"notifi"}};
    auto groupOf = [&](const std::string& name) {
        for (size_t g = 0; g < groups.size(); ++g)
            for (const std::string& prefix : groups[g])
                // "shop2xMultiplier" is a shop field; "notificationSettingsText" is not a notifi one.
                if (name.starts_with(prefix) && !std::islower(static_cast<unsigned char>(name[prefix.size()])))
                    return g;
        return groups.size();
    };
    size_t current = 0;
    for (const Row& f : fields) {
        const size_t g = groupOf(f.name);
        EXPECT_GE(g, current) << f.name << " is declared after a later group";
        if (g > current) current = g;
    }
    EXPECT_EQ(std::string(fields.front().name), "menuWaitMoment");

    // The prize pages' two double texts are translated for those pages.
    const std::set<std::string> translated = {"textDoublePrize", "textDoubleReward"};
    bool afterNotifi = false;
    int followers = 0;
    for (const Row& f : fields) {
        if (groupOf(f.name) == groups.size() - 1) {
            afterNotifi = true;
            continue;
        }
        if (!afterNotifi) continue;
        ++followers;
        EXPECT_NE(f.texts[RU], f.texts[EN]) << f.name;
        if (translated.contains(f.name)) continue;
        for (int l = FR; l < kLanguages; ++l) EXPECT_EQ(f.texts[l], f.texts[EN]) << f.name << " in " << l;
    }
    EXPECT_GT(followers, 0);
}

}  // namespace
