// UpgradeItem: the timed power-up an upgrade row of the shop raises. The rows are built and named
// by these values ("Upgrade0" raises the jetpack), so they are fixed.
#pragma once

enum class UpgradeItem : int {
    rocket = 0,
    power = 1,
    magnet = 2,
    xPoint = 3,
    cable = 4,
    skis = 5,
    jetBall = 6,
    doubleCoin = 7,
};
