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
    // The coin tasks lose what a barrel or a trap took from the run.
    static void LoseCoinTasks(int loss);
    // A barrel or a trap takes `loss` of the run's coins (never below 0), the coin tasks lose
    // them too, and a "-loss" message shows.
    static void LoseCoins(int loss);

    // Raises the run speed to the floor that the score boosters used in this run give.
    static void UpdateSpeedScoreBooster();

    // The score multiplier label: "x" and the multiplier; the value it shows, which lags the
    // multiplier until the next update (0 without a label).
    static void UpdateXPointText();
    static int GetXScoreNow();
    // A "+N" panel at location under parent, removed after timeDestroy seconds.
    static void ShowPanelEffectAddPoint(int pointAdd, engine::Vector3 location, engine::GameObject* parent,
                                        float timeDestroy);
    // A message copy under the run's message box area, at its anchored origin.
    static engine::GameObject* ShowMessage(const engine::GameObject* message);

    // Pooled effects on the sky-item pools' object; a full or missing pool shows nothing.
    static void PlayEffectCoin(engine::GameObject* parent);
    static void PlayEffectEatCoins(engine::Vector3 point);
    static void PlayEffectEatItems(engine::Vector3 point, bool playAudio);
    static void PlayEffectBoom(engine::Vector3 point);
};
