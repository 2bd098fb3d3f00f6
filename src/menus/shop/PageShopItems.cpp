// The shop page (see PageShopItems.h).
#include "menus/shop/PageShopItems.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/shop/BuyItemController.h"
#include "menus/display/EffectUpScore.h"
#include "state/gear/GearIcons.h"
#include "menus/pages/MenuPages.h"
#include "texts/MessageTexts.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {

using List = std::vector<std::string>;

// Runs the shop page: fills its labels and icons, switches between its panels, and leads to the
// run, home or the achievement page. CallStart does the full set-up, while OnEnable refreshes just
// the coin and key counts. Texts go through the small helpers here, which pair a language list
// with a font. Leaving the page means toggling the root objects held in Modules, and statusGame
// decides whether the main page must be reset.
void Title(const PageShopItems::TextRef& label, const List& text) {
    MessageTexts::Set(label, text, MessageTexts::FontA());
}
void Body(const PageShopItems::TextRef& label, const List& text) {
    MessageTexts::Set(label, text, MessageTexts::FontB());
}
void Titles(const PageShopItems::TextList& labels, const List& text) {
    for (const auto& label : labels) Title(label, text);
}

// "Increase the duration of the" and the row's title.
void UpgradeNote(const PageShopItems::TextRef& label, const List& title) {
    // The note joins two translated texts, so it cannot go through MessageTexts::Set with a single
    // list; text and font are set by hand instead.
    if (Label* l = label.get()) {
        l->text = MessageTexts::Of(AllLanguages::shopDetailUpgrades()) + " " + MessageTexts::Of(title);
        // Without a font the label keeps the one it has.
        if (FontPtr font = MessageTexts::FontB()) l->font = font;
    }
}

}  // namespace

// ShowTab is left unbound: it takes a panel pointer, and the three tab operations wrap it.
void PageShopItems::BindOperations(Operations<PageShopItems>& ops) {
    ops.Bind("CallStart", &PageShopItems::CallStart);
    ops.Bind("UpdateCoins", &PageShopItems::UpdateCoins);
    ops.Bind("UpdateKeys", &PageShopItems::UpdateKeys);
    ops.Bind("ChangeAllLanguage", &PageShopItems::ChangeAllLanguage);
    ops.Bind("ButtonBuyItemClick", &PageShopItems::ButtonBuyItemClick);
    ops.Bind("ButtonUpgradesClick", &PageShopItems::ButtonUpgradesClick);
    ops.Bind("ButtonFreeStuffClicked", &PageShopItems::ButtonFreeStuffClicked);
    ops.Bind("ButtonPlayClick", &PageShopItems::ButtonPlayClick);
    ops.Bind("ButtonGoHomeClick", &PageShopItems::ButtonGoHomeClick);
    ops.Bind("ButtonRankClick", &PageShopItems::ButtonRankClick);
    ops.Bind("RewardClicked", &PageShopItems::RewardClicked);
}

// Coins and keys live in Modules and can change while the page is hidden, so they are read again
// each time it is enabled.
void PageShopItems::OnEnable() {
    UpdateCoins();
    UpdateKeys();
}

void PageShopItems::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) ButtonGoHomeClick();
}

void PageShopItems::CallStart() {
    SpritePtr board = GearIcons::ChangeIconHoverboard("");
    // One hoverboard sprite serves both the buy row and the upgrade row. If none was found, the
    // icons keep their present picture.
    if (Image* icon = iconSkisBuy.get(); icon && board) icon->sprite = board;
    if (Image* icon = iconSkisUpgrade.get(); icon && board) icon->sprite = board;
    if (SpritePtr jetpack = GearIcons::ChangeIconJetpack(""))
        if (Image* icon = iconJetpackUpgrade.get()) icon->sprite = jetpack;
    // This also reloads the owned counts, through the loop over listSingleItems at its end.
    ChangeAllLanguage();
    UpdateCoins();
    UpdateKeys();
    if (Label* best = textHighScore.get())
        if (auto* effect = best->gameObject()->GetComponent<EffectUpScore>())
            effect->StartEffect(Modules::totalScore);
    Modules::PlayAudioClipLoop(Modules::audioBGMenu, gameObject(), true, true);
}

void PageShopItems::UpdateCoins() {
    if (Label* coins = textCoin.get()) coins->text = std::to_string(Modules::totalCoin);
}

void PageShopItems::UpdateKeys() {
    if (Label* keys = textKey.get()) keys->text = std::to_string(Modules::totalKey);
}

// Fetches each text again for the current language, so it can be called repeatedly, both at set-up
// and after a language change. A label added to the page needs a line here to be translated.
void PageShopItems::ChangeAllLanguage() {
    Title(textBuyItemA, AllLanguages::shopBuyItem());
    Title(textUpgradeB, AllLanguages::shopUpgrades());
    Title(textSingleUse, AllLanguages::shopSingleUse());
    Title(textPlay, AllLanguages::menuPlay());
    Titles(textBuy, AllLanguages::shopButtonBuy());
    Title(textHoverboard, AllLanguages::shopHoverboard());
    Body(textHoverboardNote, AllLanguages::shopDetailHoverboard());
    Title(textChestBox, AllLanguages::shopChestBox());
    Body(textChestBoxNote, AllLanguages::shopDetailChestbox());
    Title(textHeadStart, AllLanguages::shopHeadStart());
    Body(textHeadStartNote, AllLanguages::shopDetailHeadstart());
    Title(textScoreBooster, AllLanguages::shopScoreBooster());
    Body(textScoreBoosterNote, AllLanguages::shopDetailScoreBooster());
    Title(textWheelSpin, AllLanguages::shopWheelSpin());
    Body(textWheelSpinNote, AllLanguages::shopDetailWheelSpin());
    // Each row ties a title label, a note label and one text list together, so the note names the
    // same power-up as the title. The label members are references into the page, not copies.
    const struct {
        const TextRef& title;
        const TextRef& note;
        const List& text;
    } upgrades[] = {
        {textJetpack, textJetpackNote, AllLanguages::shopJetpack()},
        {textSuperSneaker, textSuperSneakerNote, AllLanguages::shopSneaker()},
        {textMagnet, textMagnetNote, AllLanguages::shopCoinMagnet()},
        {textMultiplier, textMultiplierNote, AllLanguages::shop2xMultiplier()},
        {textHoverbike, textHoverbikeNote, AllLanguages::shopHoverbike()},
        {textHoverboardU, textHoverboardUNote, AllLanguages::shopHoverboard()},
        {textJetBall, textJetBallNote, AllLanguages::shopJetBall()},
        {textDouble, textDoubleNote, AllLanguages::shopDouble()},
    };
    for (const auto& u : upgrades) {
        Title(u.title, u.text);
        UpgradeNote(u.note, u.text);
    }
    Title(freeStuffText, AllLanguages::freeStuffText());
    Title(freeCoinsText, AllLanguages::freeCoinsText());
    Title(freeLollipopsText, AllLanguages::freeLollipopsText());
    Title(upgradesBoostsText, AllLanguages::textUpgradeBoosts());
    Title(freeCoinsNoteText, AllLanguages::textFreeCoinsNote());
    Title(freeLollipopsNoteText, AllLanguages::textFreeLollipopsNote());
    Title(scoreBoostersText, AllLanguages::scoreBoostersText());
    Title(safeBoxText, AllLanguages::safeBoxesText());
    Title(hoverboardsText, AllLanguages::hoverboardsText());
    Titles(buttonItemsText, AllLanguages::buttonItemsText());
    Titles(buttonBoostsText, AllLanguages::buttonBoostsText());
    Titles(buttonFreeText, AllLanguages::buttonFreeText());
    Titles(buttonWatchAd, AllLanguages::watchAdLongText());
    Titles(noConnectionText, AllLanguages::noConnectionText());
    // LoadDataNow sets the font along with the count, so these labels follow a language change
    // too. Rows without a BuyItemController are passed over.
    for (const auto& row : listSingleItems)
        if (GameObject* r = row.get())
            if (auto* owned = r->GetComponent<BuyItemController>()) owned->LoadDataNow();
}

// Shows the panel whose pointer equals tab and hides the others in the same pass, so two panels
// are never left showing together. A null tab matches no panel and hides them all.
void PageShopItems::ShowTab(GameObject* tab) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    for (const ObjectRef* panel : {&panelBuyItem, &panelUpgrades, &panelFreeStuff})
        if (GameObject* p = panel->get()) p->SetActive(p == tab);
}

void PageShopItems::ButtonBuyItemClick() {
    ShowTab(panelBuyItem.get());
}
void PageShopItems::ButtonUpgradesClick() {
    ShowTab(panelUpgrades.get());
}
void PageShopItems::ButtonFreeStuffClicked() {
    ShowTab(panelFreeStuff.get());
}

void PageShopItems::ButtonPlayClick() {
    Modules::PlayAudioClipFree(Modules::audioTapPlay);
    // Set before the main page is activated, so the flag is already in place for code that runs on
    // activation.
    Modules::autoTapPlay = true;
    if (GameObject* main = Modules::containMainGame.get()) main->SetActive(true);
    if (GameObject* shop = Modules::containShopItem.get()) shop->SetActive(false);
    if (PageMainGame* page = PageMainGame::OnMainCamera()) {
        // A finished run has to be reset before another can start; otherwise the page is told to
        // check the tap straight away.
        if (Modules::statusGame == StatusGame::over)
            page->ResetGame();
        else
            page->CheckTapNow();
    }
}

// Unlike ButtonPlayClick, this leaves autoTapPlay alone and touches the main page only after a
// finished run. A run in any other state is left as it stands. The Escape key ends up here as
// well.
void PageShopItems::ButtonGoHomeClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (GameObject* shop = Modules::containShopItem.get()) shop->SetActive(false);
    if (GameObject* main = Modules::containMainGame.get()) main->SetActive(true);
    if (Modules::statusGame == StatusGame::over)
        if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ResetGame();
}

void PageShopItems::ButtonRankClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    MenuPages::OpenRoot(Modules::containAchievement.get(), Modules::containShopItem.get());
}

void PageShopItems::RewardClicked(int rewardId) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (showRewardVideo) showRewardVideo(rewardId);
}
