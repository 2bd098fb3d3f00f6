// BonusRoadRun: the hero's ride onto the bonus road and its way back down. It sits on the hero's
// object beside HeroController. The ramp throws the hero up; held at the top, the hero is hidden
// once the backdrop covers the view, the track lays the road out running backwards, and when
// the road turns round the hero drops onto it. The reward box, a fall or a crash takes it down.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HeroController;

class BonusRoadRun : public engine::Behaviour<BonusRoadRun> {
  public:
    static void BindOperations(engine::Operations<BonusRoadRun>& ops);

    // Ends everything the hero has before the ride up and starts the bonus pose.
    void SetAniAddBonus();
    // The top of the ride up, each frame: true while the hero is held there, false once the
    // road has turned round and the hero is let go to drop onto it.
    bool EntryStep();
    // The way down: typeAni 0 a fall, 1 a crash, 2 the reward box; after timeDelay seconds the
    // backdrop comes in. Ignored while a way down already runs.
    void SetDownBonusRoad(int typeAni, float timeDelay, bool stopCam);
    void OverBonusRoad();
    void CheckEffectBonusDone();

    void Update() override;

    // Whether the hero is hidden while the road is shown (the dump reads it).
    bool HeroHidden() const { return hidden_; }

  private:
    HeroController* Hero() const;
    void PutRoadOnShow(HeroController& hero);
    void HideHero(HeroController& hero);
    void ShowHero(HeroController& hero);

    // The hero's children that were shown when it was hidden: exactly these show again.
    std::vector<engine::Ref<engine::GameObject>> shownChildren_;
    bool hidden_ = false;
};
