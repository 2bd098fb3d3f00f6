// RunBarriers: the hook that gives piece templates their obstacle components: a BarrierController
// on each obstacle or train and a BarrierInformation on each of its solid shapes, with the values
// the piece file gives them.
#pragma once

#include "engine/core/Assets.h"

class RunBarriers {
  public:
    RunBarriers() = delete;

    // Makes the piece builder attach the obstacle components. Trains (kinds "MonoTrain" and
    // "GroundTrain") sound `horn`. Call before templates are built.
    static void Install(engine::AudioClipPtr horn);
};
