// TypeItems: the kinds of track items, pick-ups and trigger markers. The values are stored and
// compared as integers (piece files name them, pieces and pools keep the index), so the order
// is fixed.
#pragma once

enum class TypeItems : int {
    coin = 0,
    key,
    sneaker,
    magnet,
    jetpack,
    trampoline,
    xpoint,
    hoverboard,
    scoreBooster,
    headStart,
    mysteryBox,
    hoverbike,
    balloon,
    missions,
    challenge,
    nextGate,
    roadBonus,
    boxBonus,
    startTunner,
    endTunner,
    jetball,
    doubleCoin,
    boomTNT,
    trap,
    spinWheel,
    chestTemple,
    waterRamp,
    playAudio,
    blueArrow,
    secretBox,
    startBridge,
    endBridge,
    endBag,
};

inline constexpr int kTypeItemsCount = 33;
