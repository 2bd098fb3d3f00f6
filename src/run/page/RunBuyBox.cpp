// The in-run buy boxes' shared steps (see RunBuyBox.h).
#include "run/page/RunBuyBox.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "state/ButtonStatus.h"
#include "run/page/MessageBuyHoverMore.h"
#include "run/page/MessageBuyScoreMore.h"
#include "run/page/MessageTimeCount.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

// Runs a buy box from its opening to the resume countdown. StartShowMessage stops time, arms the
// box and counts the coins into allCoins; ButtonBuy checks that count and the stock's cap, then
// either pays and refreshes the labels or calls Refuse. ButtonCancel closes the box and starts the
// countdown. The amounts pass through one clamp, which keeps them between 0 and the largest int.
int Clamped(long long v) {
    return static_cast<int>(std::clamp<long long>(v, 0, std::numeric_limits<int>::max()));
}

// Sets the font along with the text, since the language may need its own; with no font entry the
// label keeps the one it has.
void SetText(Label* label, const std::string& text) {
    if (!label) return;
    label->text = text;
    if (const FontPtr* font = CurrentLanguage::Entry(AllLanguages::listFontLangA())) label->font = *font;
}

// The resume countdown's box counts 3, 2, 1 and sets time running at its end.
void StartCountdown(GameObject* box, const Ref<GameObject>& effect) {
    if (!box) return;
    box->SetActive(true);
    if (auto* count = box->GetComponent<MessageTimeCount>()) {
        // Handed over before StartCount, so the count has its effect from the beginning.
        count->effectTimeShow = effect;
        count->StartCount();
    }
}

}  // namespace

// With a price of 500, 300 owned and 400 from the run, left becomes -200, so owned ends at 0 and
// run at 200. The caller must check the sum first: a shortfall beyond both would be lost in the
// clamp.
void RunBuyBox::Pay(int price, int& owned, int& run) {
    long long left = static_cast<long long>(owned) - price;
    long long fromRun = run;
    if (left < 0) {
        fromRun += left;
        left = 0;
    }
    owned = Clamped(left);
    run = Clamped(fromRun);
}

// A negative total counts as 0, and the sum is made wide, so two large totals stop at the largest
// int instead of wrapping.
int RunBuyBox::CoinsOnHand() {
    return Clamped(static_cast<long long>(std::max(Modules::totalCoin, 0)) +
                   std::max(Modules::coinPlayer, 0));
}

Color RunBuyBox::RefusalColor() {
    return Color::FromRGBA8(231, 39, 61);
}

void RunBuyBox::SpendTasks(int price) {
    TaskData::Report(TaskEvent::coinsSpent, static_cast<float>(price));
}

template <class T>
void RunBuyBoxOf<T>::OnDisable() {
    // A closed box stops its reset with it; the next opening shows the price afresh.
    reseting = false;
}

// Everything a previous opening may have changed is set again: a refusal can leave its red note on
// the label if the box closes before the reset.
template <class T>
void RunBuyBoxOf<T>::StartShowMessage() {
    armed = true;
    Time::SetTimeScale(0);
    if (Label* label = textBuy.get()) label->color = Color::white();
    allCoins = RunBuyBox::CoinsOnHand();
    if (Label* stock = Self().StockLabel().get()) stock->text = std::to_string(T::Stock());
    ShowCoins();
    if (Label* label = textBuy.get()) label->text = T::kPriceText;
    SetText(textCancel.get(), CurrentLanguage::Of(AllLanguages::menuCancel()));
    Self().ShowItem();
    if (GameObject* button = buttonBuy.get())
        if (auto* status = button->GetComponent<ButtonStatus>()) status->Enable();
    Modules::StopAudioClipLoop(Modules::containMainGame.get());
}

template <class T>
void RunBuyBoxOf<T>::ShowCoins() {
    if (Label* label = totalCoins.get()) label->text = std::to_string(allCoins);
    if (Label* label = playCoins.get()) label->text = std::to_string(std::max(Modules::coinPlayer, 0));
}

// Tests allCoins, the count taken at opening and renewed after each purchase, so several items can
// be bought in one opening.
template <class T>
void RunBuyBoxOf<T>::ButtonBuy() {
    const int price = T::kPrice;
    if (allCoins >= price && T::Stock() < T::Cap()) {
        Modules::PlayAudioClipFree(Modules::audioBuyCoin);
        // The payment, the item and the task progress it makes are one commit.
        SaveLoadData::Batch batch;
        // The batch lives until the return below, so all saving for the purchase has to stay
        // inside this block.
        RunBuyBox::SpendTasks(price);
        T::Stock() += 1;
        RunBuyBox::Pay(price, Modules::totalCoin, Modules::coinPlayer);
        allCoins = RunBuyBox::CoinsOnHand();
        Modules::SaveCoin();
        ShowCoins();
        T::SaveStock();
        if (Label* stock = Self().StockLabel().get()) stock->text = std::to_string(T::Stock());
        return;
    }
    // Coins are tested first: when both the coins and the room are lacking, the note speaks of the
    // coins.
    Refuse(CurrentLanguage::Of(allCoins < price ? AllLanguages::heroNotEnough() : AllLanguages::shopMaxNumber()));
}

template <class T>
void RunBuyBoxOf<T>::Refuse(const std::string& text) {
    if (Label* label = textBuy.get()) {
        SetText(label, text);
        label->color = RunBuyBox::RefusalColor();
    }
    // A second refusal within the second changes the note but starts no second reset.
    if (reseting) return;
    reseting = true;
    this->StartRoutine(ResetButton(1));
}

// Waits in real time because the open box holds the time scale at 0, where a wait in game time
// would not end.
template <class T>
Routine RunBuyBoxOf<T>::ResetButton(float delay) {
    co_await WaitForSecondsRealtime(delay);
    if (Label* label = textBuy.get()) {
        label->text = T::kPriceText;
        label->color = Color::white();
    }
    reseting = false;
}

template <class T>
void RunBuyBoxOf<T>::ButtonCancel() {
    if (!armed) return;
    armed = false;
    // With an animator the closing is left to its trigger; without one the box is switched off
    // directly.
    if (auto* animator = this->template GetComponent<Animator>())
        animator->SetTrigger("TriClose");
    else
        this->gameObject()->SetActive(false);
    StartCountdown(countTimeResume.get(), effectCount);
    Modules::PlayAudioClipFree(Modules::audioButton);
    T::AfterCancel();
}

// The template's bodies are in this source file, so a new box class needs its own line here or its
// methods will not link.
template class RunBuyBoxOf<MessageBuyHoverMore>;
template class RunBuyBoxOf<MessageBuyScoreMore>;
