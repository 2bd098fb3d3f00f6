// BonusRoadDown: a platform of the bonus road that gives way. The first time the hero lands on
// it in a showing of its piece, the platform sinks a little, comes back up, waits a moment and
// drops away; a hero still on it falls with it. Shown again, it is back in its place.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BonusRoadDown : public engine::Behaviour<BonusRoadDown> {
  public:
    engine::Ref<engine::GameObject> parentTran;  // what moves down and up
    engine::Vector2 timeFall{0.1f, 0.5f};        // the wait before the drop, drawn in this range
    float timeDownStart = 0.2f, timeDownEnd = 0.4f, timeDownTrap = 2.0f;
    float speedDownStart = 16, speedDownEnd = 8, speedDownTrap = 70;
    int percentPlay = 100;

    static void BindOperations(engine::Operations<BonusRoadDown>& ops);

    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // The drop runs: the hero's ground test does not count the platform as ground.
    bool GetStatusTrap() const { return startRunTrap_; }
    void StartTrap();
    bool started() const { return statusRun_; }

  private:
    void Move(float dy);

    bool statusRun_ = false;
    float runStart_ = 0, runEnd_ = 0, runTrap_ = 0;
    bool startRunStart_ = false, startRunEnd_ = false, startRunTrap_ = false;
    // Where parentTran stands in its piece: put back at each showing.
    engine::Vector3 origin_;
    bool haveOrigin_ = false;
};
