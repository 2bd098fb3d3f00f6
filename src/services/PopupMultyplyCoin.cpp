// The coin-multiplier popup (see PopupMultyplyCoin.h).
#include "services/PopupMultyplyCoin.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "state/Modules.h"

using namespace engine;

void PopupMultyplyCoin::OnEnable() {
    InitMultiplicators();
}

void PopupMultyplyCoin::InitMultiplicators() {
    for (auto& o : objectsToHide)
        if (GameObject* go = o.get()) go->SetActive(false);
    // Labels run outward from the middle: label 3 gets multipliers[0] (x1), labels 0 and 6 get
    // multipliers[3] (x7). This must mirror the index in MultiplierOfZone, or the arrow pays
    // something other than the label it points at.
    const int order[7] = {3, 2, 1, 0, 1, 2, 3};
    for (int i = 0; i < 7; ++i)
        if (Label* l = multipliersTexts[i].get()) l->text = prefix_ + std::to_string(multipliers[order[i]]);
    if (GameObject* b = buttonStop.get()) b->SetActive(true);
    if (GameObject* b = buttonCollect.get()) b->SetActive(false);
}

// The outermost bound on each side is tested first, so -100 passes the -127 test and lands in zone
// 1. A bound itself belongs to the inner zone: 46 gives zone 3.
int PopupMultyplyCoin::ZoneOf(float x) {
    if (x < -127) return 0;
    if (x < -90) return 1;
    if (x < -46) return 2;
    if (x > 127) return 6;
    if (x > 90) return 5;
    if (x > 46) return 4;
    return 3;
}

int PopupMultyplyCoin::MultiplierOfZone(int zone) const {
    return multipliers[std::abs(zone - 3)];
}

void PopupMultyplyCoin::Update() {
    if (stopped_) return;
    const double L = arrowMaxDist;
    if (L <= 0) return;
    // A triangle wave: r runs from 0 to 2L and wraps, and x climbs from -L/2 to L/2 and back. With
    // L = 340, r = 0 gives -170, r = 340 gives 170 and r = 510 gives 0.
    const double r = std::fmod(Time::timeAsDouble() * speed, 2 * L);
    const float x = static_cast<float>(L - std::abs(r - L) - std::floor(L / 2));
    if (GameObject* a = arrow.get()) {
        Vector3 p = a->transform()->localPosition;
        a->transform()->localPosition = {x, p.y, 0};
    }
    arrowXPos_ = x;
    const int zone = ZoneOf(x);
    const int m = MultiplierOfZone(zone);
    if (m != currentMultiplier_) {
        // Stored before UpdateColors, which reads it for the coin total.
        currentMultiplier_ = m;
        UpdateColors(zone);
    }
}

void PopupMultyplyCoin::UpdateColors(int index) {
    for (int i = 0; i < 7; ++i)
        if (Label* l = multipliersTexts[i].get()) l->color = i == index ? glowColor : Color::white();
    if (Label* l = coinsText.get())
        l->text = std::to_string(static_cast<long long>(coinsAmount) * currentMultiplier_);
}

void PopupMultyplyCoin::ButtonStop() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // Update now returns early, which freezes currentMultiplier_ for ButtonCollect to pay.
    stopped_ = true;
    if (GameObject* b = buttonStop.get()) b->SetActive(false);
    if (GameObject* b = buttonCollect.get()) b->SetActive(true);
    if (Animator* a = arrowAnimator.get()) a->Play("Stopped");
}

void PopupMultyplyCoin::ButtonCollect() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    Modules::PlayAudioClipFree(Modules::coindDrop);
    // Cleared here because OnEnable does not do it; otherwise the arrow would stand still at the
    // next opening.
    stopped_ = false;
    for (auto& o : objectsToHide)
        if (GameObject* go = o.get()) go->SetActive(true);
    gameObject()->SetActive(false);
    // One share is left out as already given: 100 coins at x5 add 400, and x1 adds nothing. The
    // wide type keeps the product from overflowing before the clamp.
    const long long extra = static_cast<long long>(coinsAmount) * (currentMultiplier_ - 1);
    Modules::totalCoin = static_cast<int>(std::clamp<long long>(Modules::totalCoin + extra, 0, INT_MAX));
    if (Label* l = textCoin.get()) l->text = std::to_string(Modules::totalCoin);
    Modules::SaveCoin();
}
