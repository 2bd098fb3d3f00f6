// PrizeGrant: what the prize pages (wheel, mystery box, scratch card) pay, added to the
// state holder's counts under one set of caps and stored by the count's own saver. Callers
// that take something for the prize (a spin, a box, a card) hold a SaveLoadData::Batch around
// both, so a kill never splits them.
#pragma once

#include <string>

class PrizeGrant {
  public:
    PrizeGrant() = delete;

    enum class Kind {
        Coins,
        Keys,
        Hoverboards,
        HeadStarts,
        ScoreBoosters,
        MysteryBoxes,
        WheelSpins,
        ScratchCards
    };

    // Adds `amount` (0 or more) to the kind's count, at most its cap (hoverboards and score
    // boosters 9999, head starts 10; the rest the integer range), and stores the count.
    // Returns how much was added: a count already at its cap takes nothing and keeps what it has.
    static int Add(Kind kind, int amount);
    // The count held now.
    static int Count(Kind kind);

    // The last prize a page paid in this process, for the state dump.
    struct Paid {
        std::string page;  // the page component's class
        std::string kind;
        int amount = 0;
    };
    static const Paid& Last();
    static void Note(const char* page, Kind kind, int amount);
    static const char* Name(Kind kind);
};
