// StateFlyCam: where a camera drone is in its flight over the track.
#pragma once

enum class StateFlyCam { comeIn = 0, stayHere = 1, moveLane = 2, moveSlow = 3, goOut = 4, comeBack = 5 };
