// The scratch card's objects (see ScratchCardPage.h).
#include "content/menus/ScratchCardPage.h"

#include "content/menus/MenuUi.h"
#include "content/menus/RewardArt.h"
#include "content/menus/RewardPageUi.h"
#include "engine/ui/RawImage.h"
#include "menus/pages/MenuPages.h"
#include "menus/pages/PageScratchCard.h"
#include "menus/pages/ScratchDemoUI.h"
#include "menus/pages/ScratchSurface.h"

using namespace engine;
using Icon = MenuArt::Icon;
using UiBuild::MakeRect;

namespace {
// Used by both the glow and the card, so they stay centred on each other when this changes.
constexpr float kCardY = 20;
}  // namespace

void ScratchCardPage::Build(GameObject* root) {
    GameObject* page = MenuPages::PageObject(root);
    if (!page) return;
    Transform* p = page->transform();
    auto* card = page->AddComponent<PageScratchCard>();

    // No operation, hence no target: this page does not continue on a tap through its backdrop,
    // and the returned null is ignored.
    RewardPageUi::Backdrop(p, Color::FromRGBA8(30, 70, 130), nullptr, nullptr);
    RectTransform* glow = MakeRect("Glow", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kCardY}, {620, 620});
    // White keeps the picture's own golden tones; only the alpha tones the rays down.
    MenuUi::Picture(glow, RewardArt::Glow(), false)->color = Color{1, 1, 1, 0.3f};

    // The counters are 140 wide and stand 154 apart, at 86, 240 and 394, which leaves a gap of 14
    // between them.
    card->textCoin = RewardPageUi::Counter("Coins", p, 86, Icon::Coin, MenuArt::Gold());
    card->textKey = RewardPageUi::Counter("Keys", p, 240, Icon::Key, Color::white());
    card->textBox = RewardPageUi::Counter("Cards", p, 394, Icon::Sparkle, Color::white());

    card->textTitleItem =
        RewardPageUi::Text("TextTitleItem", p, {0.5f, 1}, {0, -118}, {440, 56}, 40, MenuArt::Gold());
    card->textNoteItem =
        RewardPageUi::Text("TextNoteItem", p, {0.5f, 1}, {0, -166}, {440, 40}, 24, Color::white(), false);

    // ---- The card: its titles, the prize, the cover over the prize ----
    RectTransform* face = MakeRect("Card", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kCardY}, {420, 316});
    MenuUi::Picture(face, RewardArt::Card(), false);
    // The titles, the prize and the cover are all children of this face, so the one animator
    // scales the card as a whole.
    card->myAniCard = RewardPageUi::PopAnimator(face->gameObject());
    Transform* f = face->transform();
    card->textTitleCard = RewardPageUi::Text("TextTitleCard", f, {0.5f, 1}, {0, -36}, {340, 40}, 28,
                                             Color::FromRGBA8(150, 60, 10));
    card->textDateCard = RewardPageUi::Text("TextDateCard", f, {1, 1}, {-74, -66}, {120, 22}, 16,
                                            Color::FromRGBA8(120, 70, 20), false);
    card->textDetailsCard = RewardPageUi::Text("TextDetailsCard", f, {0.5f, 0}, {0, 32}, {300, 32}, 22,
                                               Color::FromRGBA8(150, 60, 10), false);
    RectTransform* well = MakeRect("PrizeWell", f, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -6}, {300, 170});
    MenuUi::Picture(well, MenuArt::RowCard(), false, true);
    // The board is only the picture it starts with; the pointer lets the page put another prize
    // here.
    card->iconShow = RewardPageUi::Picture("IconShow", well->transform(), {0.5f, 0.5f}, {-62, 0}, {110, 110},
                                           MenuArt::IconOf(Icon::Board));
    card->valueShow = RewardPageUi::Text("ValueShow", well->transform(), {0.5f, 0.5f}, {70, 0}, {150, 70}, 48,
                                         Color::FromRGBA8(220, 60, 40));

    // Shares the well's centre and is 3 larger on each side, 306 by 176 against 300 by 170, so no
    // rim of the prize area peeks out. It is made after the well because it has to lie over it.
    RectTransform* cover = MakeRect("MeshSurfaceCard", f, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -6}, {306, 176});
    cover->gameObject()->AddComponent<RawImage>();
    auto* surface = cover->gameObject()->AddComponent<ScratchSurface>();
    // Half the cover's size each way, so a texture pixel spans 2 by 2 units and the coins stay
    // round. It is assigned before Rearm, which takes no arguments and can get the picture only
    // from the component.
    surface->cover = RewardArt::CardCover(153, 88);
    surface->Rearm();
    card->meshSurfaceCard = cover->gameObject();
    // A child of the cover, so switching off meshSurfaceCard hides the progress text with it.
    card->textProgress = RewardPageUi::Text("TextProgress", cover->transform(), {0.5f, 0.5f}, {0, 0},
                                            {260, 50}, 30, Color::FromRGBA8(90, 96, 110), false);

    // Sits on the page, not on the cover, and reaches the scratching through eraseProgress.
    auto* link = page->AddComponent<ScratchDemoUI>();
    link->eraseProgress = surface;

    // ---- Quick scratch and the continue hint ----
    auto quick = MenuUi::MakeTextButton("ButQuickScratch", p, {0.5f, 0}, {0, 70}, {300, 80},
                                        MenuArt::Tone::Orange, page, "ButtonQuickScratch", 30);
    card->butQuickScratch = quick.object;
    card->textQuickScratch = quick.caption;
    // Occupies the same spot as the quick-scratch button, 70 above the bottom edge, so the two are
    // meant to be shown in turn.
    card->textStatus = RewardPageUi::Text("TextStatus", p, {0.5f, 0}, {0, 70}, {440, 56}, 32, Color::white());

    // The entries carry no key, only their position: 0 is the board, 4 the coin, and 5 and 6 both
    // show the coin stack. Inserting or reordering shifts the meaning of each later index.
    card->listIconBonus = {MenuArt::IconOf(Icon::Board),    MenuArt::IconOf(Icon::Key),
                           MenuArt::IconOf(Icon::Wheel),    MenuArt::IconOf(Icon::Booster),
                           MenuArt::IconOf(Icon::Coin),     MenuArt::IconOf(Icon::CoinStack),
                           MenuArt::IconOf(Icon::CoinStack)};
    // Clip gives an empty pointer when no clip has this name, so a misspelt key causes no error
    // here.
    card->audioShowCard = RewardPageUi::Clip("audioShowCard");
}
