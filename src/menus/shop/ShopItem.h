// ShopItem: what a consumable row of the shop counts or sells. The rows are built and named by
// these values ("Item2" sells hoverboards), so they are fixed.
#pragma once

enum class ShopItem : int {
    coin = 0,
    key = 1,
    hoverboard = 2,
    mysteryBox = 3,
    headStart = 4,
    scoreBooster = 5,
    wheelSpin = 6,
};
