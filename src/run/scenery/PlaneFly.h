// PlaneFly: a plane that crosses the sky once along one of its paths, calling out as it comes,
// and switches itself off at the path's end.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "run/track/PointStartEnd.h"

class PlaneFly : public engine::Behaviour<PlaneFly> {
  public:
    std::vector<PointStartEnd> listPath;
    engine::AudioClipPtr audioComming;
    float rangeAudioComming = 10;
    float speedStandar = 20;
    int indexPath = 0;
    bool startFly = false;
    bool checkPlayAudio = false;
    bool playedAudio = false;

    static void BindOperations(engine::Operations<PlaneFly>& ops);

    void Update() override;
    void CallStart();
};
