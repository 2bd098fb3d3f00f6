// The scratch card (see PageScratchCard.h).
#include "menus/pages/PageScratchCard.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/pages/MenuPages.h"
#include "menus/pages/PageSpinWheel.h"
#include "menus/pages/PrizeGrant.h"
#include "menus/pages/RewardPagesDump.h"
#include "menus/pages/ScratchDemoUI.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/gear/GearIcons.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

using namespace engine;
using Kind = PrizeGrant::Kind;

namespace {

// Takes a pending card from draw to payout. CallStart draws the prize and prints it under the
// cover, but nothing is paid until HandleBonus, which ButtonQuickScratch calls and which is also
// bound by name. isDone_ divides the two halves: it limits the payout to one per card and switches
// on Update, which waits for a new press and then runs CallStart for the next card or Leave.
struct CardPrize {
    Kind kind;
    int least, most;  // both included
};
// By prize index 0 to 6.
constexpr CardPrize kPrizes[] = {
    {Kind::Hoverboards, 15, 18}, {Kind::Keys, 5, 10},       {Kind::WheelSpins, 1, 3},
    {Kind::ScoreBoosters, 3, 7}, {Kind::Coins, 5000, 5000}, {Kind::Coins, 10000, 10000},
    {Kind::Coins, 15000, 15000},
};
// Counted from the table, so the index checks in DrawAmount and HandleBonus follow when a prize is
// added.
constexpr int kPrizeCount = static_cast<int>(sizeof kPrizes / sizeof kPrizes[0]);

void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get()) g->SetActive(shown);
}
void ShowLabel(const Ref<Label>& label, bool shown) {
    if (Label* l = label.get()) l->gameObject()->SetActive(shown);
}

}  // namespace

void PageScratchCard::BindOperations(Operations<PageScratchCard>& ops) {
    ops.Bind("CallStart", &PageScratchCard::CallStart);
    ops.Bind("ButtonQuickScratch", &PageScratchCard::ButtonQuickScratch);
    ops.Bind("HandleBonus", &PageScratchCard::HandleBonus);
}

// The integer draw leaves out its upper bound, hence the + 1: hoverboards draw from 15 up to but
// not including 19, and a coin prize of 5000 to 5001 can only give 5000. An index outside the
// table gives 0.
int PageScratchCard::DrawAmount(int index) {
    if (index < 0 || index >= kPrizeCount) return 0;
    return Random::Range(kPrizes[index].least, kPrizes[index].most + 1);
}

void PageScratchCard::CallStart() {
    // The page shows only pending cards: with none, straight on to where it leads.
    if (Modules::totalScratchCard < 1) {
        Leave();
        return;
    }
    RewardPagesDump::Visit("containScratchCard");
    // Stops Update from reacting to presses and lets HandleBonus pay once more, for the new card.
    isDone_ = false;
    if (Label* keys = textKey.get()) keys->text = std::to_string(Modules::totalKey);
    if (Label* coins = textCoin.get()) coins->text = std::to_string(Modules::totalCoin);
    // Shows the cards waiting behind this one; the stored total drops only in HandleBonus. The
    // check above keeps this from going below 0.
    if (Label* cards = textBox.get()) cards->text = std::to_string(Modules::totalScratchCard - 1);

    const FontPtr a = MessageTexts::FontA(), b = MessageTexts::FontB();
    MessageTexts::Set(textTitleItem, AllLanguages::otherTitleItemCard(), a);
    MessageTexts::Set(textNoteItem, AllLanguages::otherNoteItemCard(), b);
    MessageTexts::Set(textTitleCard, AllLanguages::otherTitleCard(), a);
    MessageTexts::Set(textDetailsCard, AllLanguages::otherDetailsCard(), b);
    MessageTexts::Set(textProgress, AllLanguages::otherProgressCard(), b);
    MessageTexts::Set(textQuickScratch, AllLanguages::otherQuickScratch(), a);
    MessageTexts::Set(textStatus, AllLanguages::otherTapContinue(), a);
    if (Label* date = textDateCard.get()) {
        const DateTime now = Clock::Now();
        char buf[16];
        // The zero padding keeps the width fixed, so 7 March 2031 reads 2031/03/07: ten characters
        // and the closing zero, within the 16.
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", now.Year(), now.Month(), now.Day());
        date->text = buf;
        if (b) date->font = b;
    }

    ShowLabel(textStatus, false);
    Show(butQuickScratch, true);
    // ButtonQuickScratch hides the cover, so each new card has to bring it back.
    Show(meshSurfaceCard, true);
    Modules::PlayAudioClipLoop(Modules::audioBGOpenBox, gameObject(), true, true);
    if (auto* surface = GetComponent<ScratchDemoUI>()) surface->Restart();
    if (Animator* card = myAniCard.get()) card->SetTrigger("TriPlay");
    if (audioShowCard) Modules::PlayAudioClipFree(audioShowCard);

    // The length of the icon list sets the draw range. Seven icons reach every prize; four would
    // leave indexes 0 to 3 and no coins.
    const int icons = listIconBonus.empty() ? kPrizeCount : static_cast<int>(listIconBonus.size());
    indexBonus_ = Random::Range(0, icons);
    // Index and amount stay in fields because HandleBonus must pay exactly what is printed here;
    // drawing again there could differ from the card.
    valueBonus_ = DrawAmount(indexBonus_);
    if (Label* value = valueShow.get()) value->text = "x" + std::to_string(valueBonus_);
    if (Image* icon = iconShow.get()) {
        // Hoverboards ask GearIcons for a picture first and fall back to the list. If neither has
        // a sprite, the icon keeps the one it had.
        SpritePtr sprite = indexBonus_ == 0 ? GearIcons::ChangeIconHoverboard("") : SpritePtr{};
        if (!sprite && indexBonus_ < static_cast<int>(listIconBonus.size()))
            sprite = listIconBonus[indexBonus_];
        if (sprite) icon->sprite = sprite;
    }
}

void PageScratchCard::ButtonQuickScratch() {
    Show(meshSurfaceCard, false);
    HandleBonus();
}

void PageScratchCard::HandleBonus() {
    // Rubbing and the quick button can both end up here for one card; the flag, set before any
    // payout, makes the second call do nothing.
    if (isDone_) return;
    isDone_ = true;
    // A pointer down as the card finishes (the rub or tap that finished it) must lift first.
    armed_ = !Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0);
    ShowLabel(textStatus, true);
    Show(butQuickScratch, false);
    Kind kind = Kind::Coins;
    int added = 0;
    {
        // The card used and the prize it held become lasting together.
        SaveLoadData::Batch batch;
        Modules::totalScratchCard = std::max(0, Modules::totalScratchCard - 1);
        Modules::SaveScratchCard();
        // An index outside the table still uses up the card but adds nothing, and the note then
        // records 0 coins.
        if (indexBonus_ >= 0 && indexBonus_ < kPrizeCount) {
            kind = kPrizes[indexBonus_].kind;
            added = PrizeGrant::Add(kind, valueBonus_);
        }
    }
    PrizeGrant::Note("PageScratchCard", kind, added);
    if (Label* keys = textKey.get()) keys->text = std::to_string(Modules::totalKey);
    if (Label* coins = textCoin.get()) coins->text = std::to_string(Modules::totalCoin);
}

void PageScratchCard::Update() {
    if (!isDone_) return;
    // The press that finished the card does not also go on: a new press does.
    const bool back = Input::GetKeyDown(KeyCode::Escape);
    // The frame that sees the button lifted only arms the page and returns, so the press that goes
    // on comes in a later frame. Escape needs no arming.
    if (!armed_ && !back) {
        armed_ = !Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0);
        return;
    }
    if (!back && !Input::GetMouseButtonDown(0)) return;
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (Modules::totalScratchCard >= 1)
        CallStart();
    else
        Leave();
}

void PageScratchCard::Leave() {
    // Update ignores presses from here on, so one exit cannot be followed by a second.
    isDone_ = false;
    GameObject* root = Modules::containScratchCard.get();
    if (root) root->SetActive(false);
    const std::string next = Modules::nextPageScratchCard;
    RewardPagesDump::Visit(next.c_str());
    if (next == "ShowWheelSpin") {
        // The wheel's own exit is chosen before it opens: waiting mystery boxes come next,
        // otherwise the achievements.
        Modules::nextPageWheelSpin = Modules::totalMysteryBox >= 1 ? "ShowOpenBox" : "ShowAchievement";
        MenuPages::Open("ShowWheelSpin", root);
    } else if (next == "ShowOpenBox") {
        // Set before opening, because the box page leaves at once by this name when no box is
        // waiting.
        Modules::nextPageOpenBox = "ShowAchievement";
        MenuPages::Open("ShowOpenBox", root);
    } else if (next == "ShowAchievement") {
        MenuPages::Open("ShowAchievement", root);
    } else if (next == "WheelSpin") {
        // Back to the wheel while spins remain; else where the wheel itself would have led.
        if (Modules::totalWheelSpin > 0)
            MenuPages::Open("WheelSpin", root);
        else
            PageSpinWheel::LeaveTo(Modules::nextPageWheelSpin, root);
    } else {
        // "MenuGame", and the main page for any name that leads nowhere.
        MenuPages::ShowMainPage(root);
    }
}
