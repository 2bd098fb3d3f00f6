// The mystery-box page (see PageOpenMysteryBox.h).
#include "menus/pages/PageOpenMysteryBox.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "menus/pages/ItemBonusInformation.h"
#include "menus/pages/MenuPages.h"
#include "menus/pages/PageSpinWheel.h"
#include "menus/pages/RewardPagesDump.h"
#include "services/CorvanController.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

using namespace engine;
using Kind = PrizeGrant::Kind;

namespace {

// Carries one prize at a time from closed box to payout. CallStart and CallStartReward both reset
// the page through Prepare; a random box then waits for TapScene to schedule CreateItemBonus,
// while a fixed prize goes to CreateItemReward without a tap. Both finish by setting openDone_,
// which turns the next tap from "open" into "go on". allowTap_ shuts taps out in between until
// AllowClickTap, and reward_ decides how rewardId_ is read.
constexpr Kind kRandomKinds[] = {Kind::Coins, Kind::Keys, Kind::Hoverboards, Kind::HeadStarts,
                                 Kind::ScoreBoosters};
// Limits the ids CallStartReward accepts and sizes the tables in KindShown and CreateItemReward,
// so a new fixed prize has to be added to both.
constexpr int kFixedPrizes = 6;

void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get()) g->SetActive(shown);
}

void Say(const Ref<Label>& label, const std::vector<std::string>& text) {
    MessageTexts::Set(label, text, MessageTexts::FontA());
}

void Fire(GameObject* go, const char* trigger, bool reset = false) {
    if (!go) return;
    if (auto* animator = go->GetComponent<Animator>()) {
        if (reset) animator->ResetTrigger(trigger);
        animator->SetTrigger(trigger);
    }
}

// The reference is cleared as well, so later code cannot reach a destroyed copy; an empty
// reference passes through, as on the first Prepare.
void Drop(Ref<GameObject>& copy) {
    if (GameObject* g = copy.get()) Destroy(g);
    copy = {};
}

}  // namespace

void PageOpenMysteryBox::BindOperations(Operations<PageOpenMysteryBox>& ops) {
    ops.Bind("CallStart", &PageOpenMysteryBox::CallStart);
    ops.Bind("CallStartReward", &PageOpenMysteryBox::CallStartReward);
    ops.Bind("TapScene", &PageOpenMysteryBox::TapScene);
    ops.Bind("AllowClickTap", &PageOpenMysteryBox::AllowClickTap);
    ops.Bind("CreateItemBonus", &PageOpenMysteryBox::CreateItemBonus);
    ops.Bind("CreateItemReward", &PageOpenMysteryBox::CreateItemReward);
    ops.Bind("DoubleRewardClicked", &PageOpenMysteryBox::DoubleRewardClicked);
    ops.Bind("DoubleTheReward", &PageOpenMysteryBox::DoubleTheReward);
}

// The limits are cumulative: with hoverbikes the shares are 35, 20, 15, 15 and 15 per cent,
// without them 45, 20, 20 and 15. Index 3, the head starts, is then left out, so a draw of 70
// gives 3 with hoverbikes and 2 without.
int PageOpenMysteryBox::KindForDraw(int r, bool withHoverbikes) {
    if (withHoverbikes) return r < 35 ? 0 : r < 55 ? 1 : r < 70 ? 2 : r < 85 ? 3 : 4;
    return r < 45 ? 0 : r < 65 ? 1 : r < 85 ? 2 : 4;
}

// Rounds to a whole number first and to hundreds second, ties going to the even side: 250 becomes
// 2.5, then 2, and pays 200, while 350 pays 400. A draw of 30 is lifted to 100.
int PageOpenMysteryBox::CoinAmount(float drawn) {
    double amount = Mathf::RoundHalfEven(drawn);
    if (amount < 100) amount = 100;
    return static_cast<int>(Mathf::RoundHalfEven(amount / 100) * 100);
}

void PageOpenMysteryBox::Update() {
    // Escape counts as a tap, so it opens a closed box as well as leaving a shown prize, and is
    // ignored whenever taps are.
    if (Input::GetKeyDown(KeyCode::Escape)) TapScene();
}

void PageOpenMysteryBox::RefreshCounts() {
    if (Label* keys = textKey.get()) keys->text = std::to_string(Modules::totalKey);
    if (Label* coins = textCoin.get()) coins->text = std::to_string(Modules::totalCoin);
}

void PageOpenMysteryBox::Prepare(bool fixedPrize) {
    RewardPagesDump::Visit("containOpenBox");
    Show(buttonDoubleReward, false);
    openDone_ = false;
    allowTap_ = true;
    reward_ = fixedPrize;
    doubled_ = false;
    valueRan_ = 0;
    Show(iconBox, !fixedPrize);
    RefreshCounts();
    if (Label* boxes = textBox.get()) boxes->text = std::to_string(Modules::totalMysteryBox - 1);

    // The copies stand where the prize appears, on the page's own canvas.
    GameObject* parent = containItemBonus.get();
    // Without a prize parent, or when that parent stands at the top level, the copies go under
    // this page's own transform.
    Transform* stage = parent && parent->transform()->parent() ? parent->transform()->parent() : transform();
    // TapScene calls CallStart again for each further box while the last prize is still on show,
    // so old copies must go before new ones are made.
    Drop(mysteryBoxUse_);
    Drop(effectAuraUse_);
    Drop(itemBonus_);
    if (GameObject* aura = effectAura.get()) {
        effectAuraUse_ = Instantiate(aura, stage);
        effectAuraUse_->SetActive(true);
        effectAuraUse_->transform()->SetSiblingIndex(0);
    }
    if (!fixedPrize)
        if (GameObject* box = mysteryBox.get()) {
            mysteryBoxUse_ = Instantiate(box, stage);
            mysteryBoxUse_->SetActive(true);
        }

    Show(textTitleItem.get() ? Ref<GameObject>(textTitleItem->gameObject()) : Ref<GameObject>{}, false);
    Show(textNoteItem.get() ? Ref<GameObject>(textNoteItem->gameObject()) : Ref<GameObject>{}, false);
    Say(textStatus, AllLanguages::otherTapOpen());
    Say(textButtonDoubleReward, AllLanguages::textDoubleReward());
    Modules::PlayAudioClipLoop(Modules::audioBGOpenBox, gameObject(), true, true);
}

void PageOpenMysteryBox::CallStart() {
    // Withdraws calls still pending from an earlier round; a late CreateItemBonus would otherwise
    // pay out on the freshly prepared page.
    CancelInvoke();
    // With no box waiting there is nothing to open: straight on to the return page.
    if (Modules::totalMysteryBox < 1) {
        Leave();
        return;
    }
    Prepare(false);
}

void PageOpenMysteryBox::CallStartReward(int _rewardId) {
    CancelInvoke();
    // This check is what lets KindShown and CreateItemReward index their six-entry tables without
    // testing rewardId_ again.
    if (_rewardId < 0 || _rewardId >= kFixedPrizes) {
        Leave();
        return;
    }
    Prepare(true);
    // Stored before the Invoke because CreateItemReward takes no argument and reads the id from
    // this field.
    rewardId_ = _rewardId;
    Invoke("CreateItemReward", 0);
}

void PageOpenMysteryBox::TapScene() {
    if (!allowTap_) return;
    // The count was already lowered when the prize was made, so it holds the boxes still left. A
    // fixed prize also goes on to any waiting box.
    if (openDone_) {
        Modules::PlayAudioClipFree(Modules::audioButton);
        if (Modules::totalMysteryBox >= 1)
            CallStart();
        else
            Leave();
        return;
    }
    // A fixed prize has no box to open, and its CreateItemReward is already scheduled.
    if (reward_) return;
    allowTap_ = false;
    Modules::PlayAudioClipFree(Modules::audioOpenBox);
    if (GameObject* box = mysteryBoxUse_.get()) {
        Fire(box, "TriOpen");
        Destroy(box, 0.95f);
    }
    if (GameObject* burst = effectExplosion.get()) Instantiate(burst, transform())->SetActive(true);
    // timeCreateItem has to stay under the one second of the next Invoke. AllowClickTap relies on
    // openDone_ being set by then, both to offer the doubling and to make the next tap go on
    // instead of opening again.
    Invoke("CreateItemBonus", timeCreateItem);
    Invoke("AllowClickTap", 1);
}

// Returns null for a missing parent or template and for a prize without a record. Callers pay the
// prize all the same, so a gap in the page's setup costs only the picture and the record's data.
ItemBonusInformation* PageOpenMysteryBox::ShowPrize(int index) {
    Fire(effectAuraUse_.get(), "TriOpen", true);
    GameObject* parent = containItemBonus.get();
    if (index < 0 || index >= static_cast<int>(listItemBonus.size()) || !parent) return nullptr;
    GameObject* prize = listItemBonus[index].get();
    if (!prize) return nullptr;
    Drop(itemBonus_);
    itemBonus_ = Instantiate(prize, parent->transform());
    itemBonus_->SetActive(true);
    itemBonus_->transform()->localPosition = {0, 0, 0};
    itemBonus_->transform()->localRotation = Quaternion::identity();
    Fire(parent, "TriOpen");
    return itemBonus_->GetComponent<ItemBonusInformation>();
}

// The same id means different kinds: 3 is head starts from a random box but mystery boxes as a
// fixed prize. reward_ and rewardId_ must therefore belong to the same round.
PrizeGrant::Kind PageOpenMysteryBox::KindShown() const {
    constexpr Kind kFixed[kFixedPrizes] = {Kind::Coins,        Kind::Keys,          Kind::Hoverboards,
                                           Kind::MysteryBoxes, Kind::ScoreBoosters, Kind::WheelSpins};
    if (reward_) return kFixed[rewardId_];
    return kRandomKinds[rewardId_];
}

void PageOpenMysteryBox::ShowTitle(bool fixedPrize) {
    Label* title = textTitleItem.get();
    if (!title) return;
    const auto& names = AllLanguages::otherNameItemBonus();
    const std::string name = indexInfo_ >= 0 && indexInfo_ < static_cast<int>(names.size())
                                 ? MessageTexts::Of(names[indexInfo_])
                                 : std::string();
    const Kind kind = KindShown();
    // Random coins and keys read as a plain amount, such as "500 " and the name; other kinds, and
    // every fixed prize, get the "x ", as in "1000x ".
    const bool counted = kind != Kind::Coins && kind != Kind::Keys;
    title->text = std::to_string(valueRan_) + (fixedPrize ? "x " : counted ? "x " : " ") + name;
    if (FontPtr font = MessageTexts::FontA()) title->font = font;
    title->gameObject()->SetActive(true);
}

void PageOpenMysteryBox::CreateItemBonus() {
    rewardId_ = KindForDraw(Random::Range(0, 100), Modules::allowHoverbike);
    ItemBonusInformation* info = ShowPrize(rewardId_);
    indexInfo_ = info ? info->indexInfo : rewardId_;
    // Without a record the range is zero: coins still come to 100 through the minimum in
    // CoinAmount, and the other kinds ask for 0.
    const Vector2 range = info ? info->valueItem : Vector2{0, 0};
    const float drawn = Random::Range(range.x, range.y);
    const Kind kind = KindShown();
    const int amount =
        kind == Kind::Coins ? CoinAmount(drawn) : static_cast<int>(Mathf::RoundHalfEven(drawn));
    {
        // The box opened and what it held become lasting together.
        SaveLoadData::Batch batch;
        // Keeps what Add returns rather than the amount asked for; the title and a later doubling
        // both work from this value.
        valueRan_ = PrizeGrant::Add(kind, amount);
        if (Modules::totalMysteryBox > 0) --Modules::totalMysteryBox;
        Modules::SaveMysteryBox();
    }
    PrizeGrant::Note("PageOpenMysteryBox", kind, valueRan_);
    RefreshCounts();
    ShowTitle(false);
    Say(textStatus, AllLanguages::otherTapContinue());
    openDone_ = true;
}

void PageOpenMysteryBox::CreateItemReward() {
    ItemBonusInformation* info = ShowPrize(rewardId_);
    indexInfo_ = info ? info->indexInfo : rewardId_;
    // Runs parallel to kFixed in KindShown, entry by entry: id 1 pays 5 keys, id 3 one more box.
    // The hoverboard and score booster amounts come from the page's fields, which default to 0.
    const int amounts[kFixedPrizes] = {1000, 5, hoverbardReward, 1, scoreboosterReward, 1};
    const Kind kind = KindShown();
    valueRan_ = PrizeGrant::Add(kind, amounts[rewardId_]);
    PrizeGrant::Note("PageOpenMysteryBox", kind, valueRan_);
    RefreshCounts();
    ShowTitle(true);
    Say(textStatus, AllLanguages::otherTapContinue());
    // Until now a tap was ignored because openDone_ was false. Once it is set a tap would leave
    // the page, so taps stay shut for a second to keep the prize in view.
    allowTap_ = false;
    Modules::PlayAudioClipFree(Modules::audioOpenBox);
    if (GameObject* burst = effectExplosion.get()) Instantiate(burst, transform())->SetActive(true);
    Invoke("AllowClickTap", 1);
    openDone_ = true;
}

void PageOpenMysteryBox::AllowClickTap() {
    allowTap_ = true;
    CorvanController* services = CorvanController::Instance.get();
    // Video readiness is tested at this moment only; one that becomes ready later does not bring
    // up the button for this prize.
    if (openDone_ && !doubled_ && services && services->HasRewardedVideo()) Show(buttonDoubleReward, true);
}

void PageOpenMysteryBox::DoubleRewardClicked() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (CorvanController* services = CorvanController::Instance.get()) services->ShowRewardVideo(3);
}

void PageOpenMysteryBox::DoubleTheReward() {
    // Only a prize on show, and only once.
    if (!openDone_ || doubled_) return;
    doubled_ = true;
    const Kind kind = KindShown();
    // Adds the amount first credited, not a new draw: 300 coins gain another 300 and the title
    // reads 600.
    const int again = PrizeGrant::Add(kind, valueRan_);
    valueRan_ += again;
    PrizeGrant::Note("PageOpenMysteryBox", kind, valueRan_);
    RefreshCounts();
    ShowTitle(reward_);
    if (Label* note = textNoteItem.get()) {
        MessageTexts::Set(textNoteItem, AllLanguages::textDoublePrize(), MessageTexts::FontA());
        note->gameObject()->SetActive(true);
    }
    Show(buttonDoubleReward, false);
}

void PageOpenMysteryBox::Leave() {
    GameObject* root = Modules::containOpenBox.get();
    if (root) root->SetActive(false);
    // Works on a copy, since PageSpinWheel::LeaveTo may rewrite Modules::nextPageOpenBox on the
    // way out.
    const std::string next = Modules::nextPageOpenBox;
    RewardPagesDump::Visit(next.c_str());
    // With no box left, CallStart comes straight back to Leave, so following either name would
    // lead round in a circle.
    if (next == "ShowOpenBox" || next == "containOpenBox") {
        // Not a page to come back to from here.
        MenuPages::ShowMainPage(root);
        return;
    }
    if (next == "WheelSpin") {
        // Back to the wheel while spins remain; else where the wheel itself would have led.
        if (Modules::totalWheelSpin >= 1)
            MenuPages::Open("WheelSpin", root);
        else
            PageSpinWheel::LeaveTo(Modules::nextPageWheelSpin, root);
        return;
    }
    // "ShowAchievement", "ShopItems", "MainMenu"; any other name falls back to the main page.
    if (next == "ShowAchievement" || next == "ShopItems")
        MenuPages::Open(next, root);
    else
        MenuPages::ShowMainPage(root);
}
