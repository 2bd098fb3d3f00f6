// RunBuyBox: what the two in-run buy boxes share. Opening one stops time and shows the stock and
// the coins on hand (owned plus the run's); Buy sells one item at a fixed price, paid from the
// owned coins first and then from the run's, and refuses with a red note for a second of real
// time when the coins fall short or the stock is full; Cancel, the only way out, closes the box
// and lets the resume countdown set time running again. A box class gives the price, the stock,
// its cap and saver, and what waits for the countdown's end.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"

class RunBuyBox {
  public:
    // The coins on hand after a purchase: `price` comes off `owned` first, the rest off `run`;
    // neither goes below 0. Wide, so that no total wraps.
    static void Pay(int price, int& owned, int& run);
    static int CoinsOnHand();
    // The refusal's colour, and the spending tasks that every purchase counts toward.
    static engine::Color RefusalColor();
    static void SpendTasks(int price);
};

template <class T>
class RunBuyBoxOf : public engine::Behaviour<T> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Label>;

    ObjectRef countTimeResume, effectCount;
    ObjectRef buttonBuy;
    TextRef totalCoins, playCoins, textBuy, textCancel;

    static void BindOperations(engine::Operations<T>& ops) {
        ops.Bind("StartShowMessage", &T::StartShowMessage);
        ops.Bind("ButtonBuy", &T::ButtonBuy);
        ops.Bind("ButtonCancel", &T::ButtonCancel);
    }

    void OnDisable() override;
    void StartShowMessage();
    void ButtonBuy();
    void ButtonCancel();
    bool Reseting() const { return reseting; }
    int AllCoins() const { return allCoins; }

  protected:
    // Shows the price again in white once `delay` seconds of real time have passed.
    engine::Routine ResetButton(float delay);

  private:
    T& Self() { return static_cast<T&>(*this); }
    void ShowCoins();
    void Refuse(const std::string& text);

    int allCoins = 0;
    bool reseting = false;
    // Cancel acts once per opening: the closing box must not start a second countdown.
    bool armed = false;
};
