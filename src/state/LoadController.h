// LoadController: the loading screen. Started once by the privacy popup, it hands the pool
// carriers to the state holder, starts the terrain-piece pool and polls it every 0.02 s behind
// a progress bar (a fetch pass, then a build pass), then closes with the overlay and loads the
// main scene. A pool that cannot be filled shows a message instead of a bar that never fills.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "state/SceneTypes.h"

class LoadController : public engine::Behaviour<LoadController> {
  public:
    // The scenes after the boot scene, named once for every loader and every check.
    static constexpr const char* kSceneLoadData = "LoadData";
    static constexpr const char* kSceneMainGame = "MainGame";
    // The status line; fixed, not from the text table.
    static constexpr const char* kLoadingText = "Loading...";
    static constexpr const char* kFailedText =
        "The track could not be loaded. Check the connection and start again.";
    static constexpr float kPollSeconds = 0.02f;

    // What the screen asks of the terrain-piece pool on `poolTerrains`.
    class Pool {
      public:
        virtual ~Pool() = default;
        virtual void StartLoading() = 0;
        virtual float GetPercent() = 0;
        virtual int GetIndexLoad() = 0;
        virtual void CallStart() = 0;
        // The pool gave up (there are no pieces at all): the bar would never fill.
        virtual bool HasFailed() { return false; }
        // What went otherwise than planned (built-in pieces used instead), or empty.
        virtual std::string Problem() { return {}; }
    };
    // How the pool is found on its carrier; null when the carrier holds none.
    using PoolFinder = std::function<Pool*(engine::GameObject*)>;
    static void SetPoolFinder(PoolFinder finder);  // null: the terrain-piece pool itself
    // How the terrain-piece pool itself is found; the run's pool sets it as the program starts.
    static void SetDefaultPoolFinder(PoolFinder finder);

    std::string nameSceneLoad = kSceneMainGame;
    engine::Ref<engine::GameObject> poolTerrains;
    engine::Ref<engine::GameObject> poolOthers;
    engine::Ref<engine::Image> imgProgress;
    engine::Color colorStart{1, 1, 1, 1};
    engine::Color colorEnd{1, 1, 1, 1};
    engine::Ref<engine::GameObject> effectPanel;
    engine::Ref<engine::Label> typeStateLoad;
    // Where the pool's problem is shown (the status line itself keeps its fixed text).
    engine::Ref<engine::Label> textLoadProblem;

    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

    // Whether the screen gave up on the pool, and how many times CallStart was called.
    bool failed() const { return failed_; }
    int startCount() const { return startCount_; }

    static void BindOperations(engine::Operations<LoadController>& ops) {
        ops.Bind("CallStart", &LoadController::CallStart);
        ops.Bind("CallRun", &LoadController::CallRun);
        ops.Bind("CheckProgress", &LoadController::CheckProgress);
        ops.Bind("NextScene", &LoadController::NextScene);
    }

  private:
    Pool* FindPool() const;
    void ShowFailure();

    bool failed_ = false;
    bool sceneRequested_ = false;
    int startCount_ = 0;
};
