// The game state every run component, page and service reads each frame to decide what to do.
#pragma once

#include <cstdint>

// `pause` is defined and compared but never set: pausing stops time instead.
enum class StatusGame : int32_t {
    menu = 0,
    start = 1,
    play = 2,
    pause = 3,
    flyScene = 4,
    over = 5,
    bonusEffect = 6,
    stop = 7,
};

const char* StatusGameName(StatusGame status);
