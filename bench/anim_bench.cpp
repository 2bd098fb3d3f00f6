// One update of 50 animators with the hero's kind of state machine (looping run, clips that
// end with events, trigger transitions and cross-fades). Goal: under 20 µs.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Receives the clips' end events. The controller names its handler only by string, so the name
// bound here has to match the one given to Event in HeroController.
class FinishCounter : public Behaviour<FinishCounter> {
  public:
    int finished = 0;
    void SetFinishAnimation() { ++finished; }
    static void BindOperations(Operations<FinishCounter>& ops) {
        ops.Bind("SetFinishAnimation", &FinishCounter::SetFinishAnimation);
    }
};

AnimatorControllerPtr HeroController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("runNormal", 0.6f, true);
    const char* actions[] = {"jumpNormal", "downNormal", "moveNormalLeft", "moveNormalRight", "stumble"};
    // Each action lasts 0.5 s and fires its event at its end, the same point where the exit
    // transition below begins its 0.1 s fade back to the run.
    for (const char* a : actions) c->AddState(a, 0.5f).Event(1.0f, "SetFinishAnimation");
    c->AddParameter("TriJump", AnimatorParameterType::Trigger);
    c->AddAnyStateTransition("jumpNormal").When("TriJump");
    for (const char* a : actions) c->AddTransition(a, "runNormal").AtExitTime(1.0f).Over(0.1f);
    return c;
}

void BM_AnimatorUpdate50(benchmark::State& state) {
    World::Reset();
    AnimatorControllerPtr controller = HeroController();
    std::vector<Animator*> animators;
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("Hero");
        go->AddComponent<FinishCounter>();
        Animator* a = go->AddComponent<Animator>();
        a->SetController(controller);
        // Start offsets run from 0 to 0.9 in ten steps, five animators on each, so the loops don't
        // all wrap on the same tick.
        a->Play("runNormal", (i % 10) * 0.1f);
        animators.push_back(a);
    }
    // These must be state names that HeroController adds. Frame 20 cross-fades animator 1 to
    // downNormal; as 50 is a multiple of 5, an animator gets the same action every time.
    const char* actions[] = {"jumpNormal", "downNormal", "moveNormalLeft", "moveNormalRight", "stumble"};
    int frame = 0;
    for (auto _ : state) {
        // Now and then an action starts, as swipes do.
        if (++frame % 20 == 0)
            animators[static_cast<size_t>(frame / 20 % 50)]->CrossFade(actions[frame / 20 % 5], 0.25f);
        // 37 shares no factor with 50, so the trigger reaches each animator in turn: 37, then 24,
        // then 11.
        if (frame % 37 == 0) animators[static_cast<size_t>(frame % 50)]->SetTrigger("TriJump");
        for (Animator* a : animators) a->Tick(1.0f / 60.0f);
    }
    World::Reset();
}
BENCHMARK(BM_AnimatorUpdate50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
