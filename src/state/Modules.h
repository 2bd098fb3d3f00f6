// Modules: the game's saved and shared state, held in one static holder that every part reads and writes.
#pragma once

class Modules {
public:
    static inline int indexLanguage = 0;
    static inline int coinBonusInvite = 300;
};
