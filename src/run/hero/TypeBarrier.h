// How an obstacle bends the classification of the hero's contacts with it.
#pragma once

enum class TypeBarrier : int {
    normal = 0,      // by geometry only
    alwaysFall = 1,  // every contact is head-on, unless the object is a wall
    neverFall = 2,   // can be run on: head-on contacts near the hero's lane are landings
    slowSpeed = 3,   // every contact only slows the hero
};
