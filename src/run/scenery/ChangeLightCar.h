// ChangeLightCar: the alternating red and blue lights of an emergency vehicle.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

class ChangeLightCar : public engine::Behaviour<ChangeLightCar> {
  public:
    engine::MaterialPtr matRed, matBlue;
    engine::Ref<engine::MeshRenderer> meshA, meshB;
    float timeBlink = 2;
    bool rightLight = true;

    static void BindOperations(engine::Operations<ChangeLightCar>& ops);

    void Start() override;
    void ChangeMaterial();
};
