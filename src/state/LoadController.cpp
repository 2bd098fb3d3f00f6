// The loading screen's chain of delayed calls (see LoadController.h).
#include "state/LoadController.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/Modules.h"
#include "state/RunEffectPanel.h"

using namespace engine;

namespace {

// Held inside a function so that it exists on first use, even when a setter is called while other
// files' statics are still being set up.
LoadController::PoolFinder& Finder() {
    static LoadController::PoolFinder finder;
    return finder;
}

LoadController::PoolFinder& DefaultFinder() {
    static LoadController::PoolFinder finder;
    return finder;
}

}  // namespace

void LoadController::SetPoolFinder(PoolFinder finder) {
    Finder() = std::move(finder);
}

void LoadController::SetDefaultPoolFinder(PoolFinder finder) {
    DefaultFinder() = std::move(finder);
}

// A finder set through SetPoolFinder has the last word: if it returns null, the default finder is
// not tried.
LoadController::Pool* LoadController::FindPool() const {
    GameObject* carrier = Modules::poolTerrains.get();
    if (!carrier) return nullptr;
    if (Finder()) return Finder()(carrier);
    return DefaultFinder() ? DefaultFinder()(carrier) : nullptr;
}

void LoadController::CallStart() {
    ++startCount_;
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    // A second start restarts the wait: one load, never two polls side by side.
    CancelInvoke("CallRun");
    Invoke("CallRun", 1);
}

// Reached one second after CallStart. The pool is told to load before the first poll, and a poll
// left from an earlier start is dropped so that just one chain runs.
void LoadController::CallRun() {
    Pool* pool = FindPool();
    if (!pool) return ShowFailure();
    pool->StartLoading();
    CancelInvoke("CheckProgress");
    Invoke("CheckProgress", kPollSeconds);
}

void LoadController::CheckProgress() {
    Pool* pool = FindPool();
    if (!pool || pool->HasFailed()) return ShowFailure();
    // Positive infinity becomes 1, negative infinity and NaN become 0; the clamp then turns -1
    // into 0 and 1.7 into 1.
    float p = pool->GetPercent();
    // A fetch below 0, a NaN or a runaway count all read as a bar within 0..1.
    if (!std::isfinite(p)) p = p > 0 ? 1.0f : 0.0f;
    const float f = Mathf::Clamp01(p);
    if (Image* bar = imgProgress.get()) {
        bar->fillAmount = f;
        // Blends each channel in a straight line: from red 1 to red 0.2 the span is -0.8, so at
        // half way red is 1 - 0.4 = 0.6.
        const Color span{colorEnd.r - colorStart.r, colorEnd.g - colorStart.g, colorEnd.b - colorStart.b,
                         colorEnd.a - colorStart.a};
        bar->color = colorStart + span * f;
    }
    const int phase = pool->GetIndexLoad();
    if (Label* status = typeStateLoad.get()) status->text = kLoadingText;
    if (Label* problem = textLoadProblem.get()) problem->text = pool->Problem();

    // A full bar means two things. At phase 0 the fetch pass is done, so the bar is emptied and
    // the pool's second pass begins; above 0 the build is done and the scene follows. A pool still
    // full at phase 0 on the next poll gets CallStart again.
    if (f < 1) {
        Invoke("CheckProgress", kPollSeconds);
    } else if (phase > 0) {
        if (Image* bar = imgProgress.get()) bar->color = Color{1, 1, 1, 1};
        if (GameObject* panel = effectPanel.get()) {
            panel->SetActive(true);
            if (auto* effect = panel->GetComponent<RunEffectPanel>()) effect->CallClose();
        }
        Invoke("NextScene", 0.2f);
    } else {
        if (Image* bar = imgProgress.get()) bar->fillAmount = 0;
        pool->CallStart();
        Invoke("CheckProgress", kPollSeconds);
    }
}

// Drops every pending call first, and the flag lets a repeated call request the scene just once.
void LoadController::NextScene() {
    CancelInvoke();
    if (sceneRequested_) return;
    sceneRequested_ = true;
    SceneManager::LoadScene(nameSceneLoad);
}

void LoadController::ShowFailure() {
    // Polling a pool that will never fill would leave the player before a frozen bar.
    failed_ = true;
    CancelInvoke("CheckProgress");
    if (Image* bar = imgProgress.get()) bar->gameObject()->SetActive(false);
    if (Label* status = typeStateLoad.get()) status->text = kFailedText;
    if (Pool* pool = FindPool(); pool && textLoadProblem)
        if (Label* problem = textLoadProblem.get()) problem->text = pool->Problem();
}
