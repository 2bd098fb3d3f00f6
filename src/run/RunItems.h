// RunItems: what the run's items share: the coin value and its counting, the pooled pick-up
// effects of the sky-item pools, and the hook that gives piece templates their item components.
#pragma once

#include "engine/core/GameObject.h"

class RunItems {
  public:
    RunItems() = delete;

    // Makes the piece builder attach ItemInformation to items. Call before templates are built.
    static void Install();

    // 2, doubled while double coins run, times the coin multiplier.
    static int CoinValue();
    // Counts one coin touched by the hero (fromMagnet false) or pulled in by a magnet; each way
    // reports its own task events, as the tasks are worded.
    static void CollectCoin(bool fromMagnet);

    // Pooled effects on the sky-item pools' object; a full or missing pool shows nothing.
    static void PlayEffectCoin(engine::GameObject* parent);
    static void PlayEffectEatCoins(engine::Vector3 point);
    static void PlayEffectEatItems(engine::Vector3 point, bool playAudio);
    static void PlayEffectBoom(engine::Vector3 point);
};
