// ChangeLightCar: swaps the two lights' materials on a repeating call.
#include "run/scenery/ChangeLightCar.h"

using namespace engine;

// Swaps the red and blue materials between two meshes every timeBlink seconds, the first time
// after one full interval; rightLight holds whose turn it is and flips with each swap.
void ChangeLightCar::BindOperations(Operations<ChangeLightCar>& ops) {
    ops.Bind("ChangeMaterial", &ChangeLightCar::ChangeMaterial);
}

void ChangeLightCar::Start() {
    InvokeRepeating("ChangeMaterial", timeBlink, timeBlink);
}

void ChangeLightCar::ChangeMaterial() {
    const MaterialPtr& a = rightLight ? matRed : matBlue;
    const MaterialPtr& b = rightLight ? matBlue : matRed;
    if (meshA) meshA->SetMaterial(a);
    if (meshB) meshB->SetMaterial(b);
    rightLight = !rightLight;
}
