// The all-time tier page's objects (see RankPage.h).
#include "content/online/RankPage.h"

#include "content/online/BoardPageUi.h"
#include "content/online/BoardPictures.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menus/display/EffectUpScore.h"
#include "menus/pages/MenuPages.h"
#include "online/ButtonLike.h"
#include "online/pages/PageRank.h"
#include "online/pages/TextLoading.h"
#include "texts/MessageTexts.h"

using namespace engine;
using BoardPageUi::Pic;
using BoardPageUi::Text;
using UiBuild::MakeRect;
using Icon = MenuArt::Icon;
using Tone = MenuArt::Tone;

namespace {

// kTop and kBottom are the space kept for the header and the bottom buttons; kRowW and kRowH are
// the size of one row card.
constexpr float kTop = 130, kBottom = 130, kRowW = 452, kRowH = 54;

// A tier's list: its title (child 0) and its row template (child 1).
RectTransform* TierList(const char* name, Transform* column, Tone tone, Label** title) {
    RectTransform* list = MakeRect(name, column, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowW, 56});
    auto* size = list->gameObject()->AddComponent<LayoutElement>();
    // The column's layout group reads these heights. 56 covers the title alone, so the row below
    // it lies outside the height that the list reports here.
    size->minHeight = size->preferredHeight = 56;
    RectTransform* head = MakeRect("Title", list->transform(), {0.5f, 1}, {0.5f, 1}, {0, -26}, {kRowW, 48});
    MenuUi::Picture(head, MenuArt::ButtonFace(tone), false, true);
    *title = Text("Text", head->transform(), {0.5f, 0.5f}, {0, 0}, {kRowW - 20, 44}, 22, Color::white());
    // The centre lies at -56 - 27 - 3 = -86, which puts the card's upper edge at -59, 3 below the
    // title's block.
    RectTransform* row =
        MakeRect("Row", list->transform(), {0.5f, 1}, {0.5f, 1}, {0, -56 - kRowH / 2 - 3}, {kRowW, kRowH});
    MenuUi::Picture(row, MenuArt::RowCard(), false, true);
    Transform* r = row->transform();
    Text("Index", r, {0, 0.5f}, {22, 0}, {36, 36}, 20, MenuArt::Ink());
    Pic("Avatar", r, {0, 0.5f}, {66, 0}, {44, 44}, BoardPictures::Avatar());
    Text("Name", r, {0, 0.5f}, {180, 9}, {160, 24}, 18, MenuArt::Ink(), TextAlign::MiddleLeft);
    Text("Score", r, {0, 0.5f}, {180, -12}, {160, 20}, 16, Color::FromRGBA8(30, 90, 200),
         TextAlign::MiddleLeft);
    // The flag is a holder with the picture in a child called "Icon", the same nesting that the
    // entries on the results page use.
    RectTransform* flag = MakeRect("Flag", r, {1, 0.5f}, {1, 0.5f}, {-146, 0}, {30, 20});
    Pic("Icon", flag->transform(), {0.5f, 0.5f}, {0, 0}, {30, 20}, BoardPictures::World());
    Pic("Badge", r, {1, 0.5f}, {-108, 0}, {30, 30}, nullptr);
    RectTransform* like = MakeRect("BGLike", r, {1, 0.5f}, {1, 0.5f}, {-46, 0}, {72, 32});
    MenuUi::Picture(like, MenuArt::ButtonFace(Tone::Red), true, true);
    Pic("Icon", like->transform(), {0, 0.5f}, {16, 0}, {20, 20}, MenuArt::IconOf(Icon::Star));
    auto* button = like->gameObject()->AddComponent<ButtonLike>();
    button->textLike = Text("Count", like->transform(), {0, 0.5f}, {46, 0}, {40, 26}, 17, Color::white());
    // The click is sent by name to the button's own object, where the ButtonLike was just added.
    // The handler's name and the string must stay the same.
    like->gameObject()->AddComponent<Button>()->onClick.AddCall(like->gameObject(), "ClickLike");
    // The row is a pattern and not an entry, so it is switched off to keep its placeholder avatar
    // and flag out of sight.
    row->gameObject()->SetActive(false);
    return list;
}

}  // namespace

// Does nothing when the root has no page object. Otherwise the objects are built from the header
// down, and each part that PageRank works with is stored in its fields on the way.
void RankPage::Build(GameObject* root) {
    GameObject* page = MenuPages::PageObject(root);
    if (!page) return;
    Transform* p = page->transform();
    auto* rank = page->AddComponent<PageRank>();

    const BoardPageUi::Header header = BoardPageUi::MakeHeader(page);
    rank->textCoin = header.coins;
    rank->textKey = header.keys;
    rank->textHighScore = header.best;
    header.best->gameObject()->AddComponent<EffectUpScore>();

    // ---- The four tiers in one scrolling column ----
    RectTransform* view = MakeRect("PanelList", p, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The rect is stretched over the page first, and the offsets then cut it to the window: 130 up
    // from the bottom and 90 down from the top.
    view->SetOffsetMin({8, kBottom});
    view->SetOffsetMax({-8, -kTop + 40});
    // Alpha 0 leaves the picture unseen; it gives the scroll view a surface, not a look.
    MenuUi::Picture(view, nullptr, true)->color = Color{1, 1, 1, 0};
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* column = MakeRect("Column", view->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // With the pivot on the upper edge the column grows downwards, so its top stays in place when
    // the fitter changes its height.
    column->pivot = {0.5f, 1};
    auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->padding = {6, 6, 6, 12};
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAlign::UpperCenter;
    // The lists keep their own width of 452 and are centred, instead of being stretched to the
    // column.
    layout->childControlWidth = false;
    // The scroll range follows from this: the column's height is the sum of what its lists report.
    // With titles only, four times 56 and three gaps of 12 make 260 before the padding.
    column->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = Ref<RectTransform>(column);
    scroll->viewport = Ref<RectTransform>(view);
    scroll->horizontal = false;
    scroll->vertical = true;
    // The names and the tones are matched by index, and that index is also the tier's number in
    // PageRank's arrays, so a change of order must be made in both lists.
    const char* names[PageRank::kTiers] = {"ListLegendary", "ListDiamond", "ListGold", "ListSilver"};
    const Tone tones[PageRank::kTiers] = {Tone::Red, Tone::Blue, Tone::Orange, Tone::Grey};
    for (int t = 0; t < PageRank::kTiers; ++t) {
        Label* title = nullptr;
        rank->parentTier[t] = TierList(names[t], column->transform(), tones[t], &title)->gameObject();
        rank->textTier[t] = title;
    }
    // The whole scrolling window is handed over, so switching this one object hides or shows all
    // four tiers together.
    rank->panelList = view->gameObject();

    RectTransform* loading = MakeRect("PanelLoading", p, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* dots = loading->gameObject()->AddComponent<TextLoading>();
    dots->textLoading =
        Text("TextLoading", loading->transform(), {0.5f, 0.5f}, {0, 0}, {300, 40}, 26, Color::white());
    // Both the loading panel and the list are left active here; choosing between them is up to
    // PageRank, which holds the two objects.
    rank->panelLoading = loading->gameObject();

    const Vector2 big{120, 96};
    // Only the Play button's caption is kept, so that the page can set its text. The three buttons
    // are 120 wide and 140 apart, and their upper edge at 110 stays 20 below the list's window.
    rank->textPlay = MenuUi::MakeIconButton("ButtonPlay", p, {0.5f, 0}, {-140, 62}, big, Tone::Green,
                                            Icon::Bolt, page, "ButtonPlayClick", {}, 16)
                         .caption;
    // This calls the same handler as the home button in the header, so a change to that handler
    // affects both.
    MenuUi::MakeIconButton("ButtonGoHome", p, {0.5f, 0}, {0, 62}, big, Tone::Blue, Icon::Back, page,
                           "ButtonGoHomeClick", {}, 0);
    MenuUi::MakeIconButton("ButtonRank", p, {0.5f, 0}, {140, 62}, big, Tone::Orange, Icon::Trophy, page,
                           "ButtonRankClick", {}, 0);
}
