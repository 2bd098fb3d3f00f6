// A model's loop of clips (see RunAnimationWings.h).
#include "menus/display/RunAnimationWings.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "state/Modules.h"

using namespace engine;

// Plays clips in the order of listIndex, whose entries are positions in listAnimations, so one
// clip can appear several times. Enabling starts at the first entry and Update moves on once the
// animation has stopped. If the main page is inactive at enabling, mesRun is not set and Update
// stays idle.
void RunAnimationWings::OnEnable() {
    GameObject* main = Modules::containMainGame.get();
    if (!main || !main->activeInHierarchy()) return;
    myAnimation = GetComponent<Animation>();
    mesRun = true;
    indexRun = 0;
    PlayNow();
}

void RunAnimationWings::OnDisable() {
    mesRun = false;
    indexRun = 0;
}

void RunAnimationWings::PlayNow() {
    Animation* animation = myAnimation.get();
    if (!animation || indexRun < 0 || indexRun >= static_cast<int>(listIndex.size())) return;
    const int clip = listIndex[static_cast<size_t>(indexRun)];
    // A bad entry plays nothing; Update then steps past it on its next run.
    if (clip < 0 || clip >= static_cast<int>(listAnimations.size())) return;
    const std::string& name = listAnimations[static_cast<size_t>(clip)];
    AnimationState& state = (*animation)[name];
    // The clip has to end for Update to advance; a looping one would hold the list at this entry.
    state.wrapMode = WrapMode::Once;
    state.speed = speedAni;
    animation->Play(name);
}

void RunAnimationWings::Update() {
    Animation* animation = myAnimation.get();
    if (!mesRun || !animation || animation->isPlaying() || listIndex.empty()) return;
    // With three entries the index goes 0, 1, 2, then (2 + 1) % 3 = 0.
    indexRun = (indexRun + 1) % static_cast<int>(listIndex.size());
    PlayNow();
}
