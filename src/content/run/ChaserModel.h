// ChaserModel: the chaser built from primitive parts (a stocky figure in a uniform and cap),
// with its animator machine and EnemyController wired to its clips.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

class ChaserModel {
  public:
    // Clip names, each the name of an animator state.
    static constexpr const char* kRun = "EnemyRun";
    static constexpr const char* kJump = "EnemyJump";
    static constexpr const char* kFall = "EnemyFall";
    static constexpr const char* kStan = "EnemyStan";
    static constexpr const char* kAttack = "EnemyAttack";
    static constexpr const char* kIdleStart = "EnemyIdleStart";
    static constexpr const char* kRunStart = "EnemyRunStart";

    static engine::AnimatorControllerPtr BuildAnimator();
    // The chaser, active, under `parent`, with its catch and menu points beside it; its parts
    // hang from one child so they show and hide together.
    static engine::GameObject* Build(engine::Transform* parent);
};
