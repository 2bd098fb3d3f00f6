// ETFXRotation: spins an effect about its own or the world's axes and, when started, switches it
// off again after a while (the stumble stars over the hero's head).
#pragma once

#include "engine/core/Component.h"

class ETFXRotation : public engine::Behaviour<ETFXRotation> {
  public:
    enum class RotateSpace { Local = 0, World = 1 };

    engine::Vector3 rotateVector;
    RotateSpace rotateSpace = RotateSpace::Local;
    float timeDisable = 3;

    static void BindOperations(engine::Operations<ETFXRotation>& ops);

    void Update() override;
    void StartEffect();
    void DeactiveMe();
};
