// CallFlyCam: the run's drone scheduler, on the main camera with the main page. From the start
// of play it checks every timeCall seconds whether a drone flies in (one at a time), and the
// main page's reset parks every drone and trap again.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CallFlyCam : public engine::Behaviour<CallFlyCam> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::vector<ObjectRef> listFlyCam, listTrap, listSeaTrap;
    int percentCall = 10;
    float timeCall = 10;
    int minTrap = 3, maxTrap = 5;
    int minSlow = 3, maxSlow = 5;

    static void BindOperations(engine::Operations<CallFlyCam>& ops);
    // Publishes the pools once the scene has filled them.
    void Start() override;

    // The timer of a run entering play: the first check after timeCall.
    void StartFlyCam();
    // A drone at once (the guide's drone step).
    void StartFlyCamNow();
    void ResetFlyCam();
    void CallFly();
    void CallFlyNow();
};
