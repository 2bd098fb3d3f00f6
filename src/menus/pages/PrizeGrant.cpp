// The prize pages' grants (see PrizeGrant.h).
#include "menus/pages/PrizeGrant.h"

#include <algorithm>
#include <climits>

#include "state/Modules.h"

namespace {

// Ties each prize kind to its count in Modules, its cap and its saver through separate switches,
// which Add joins: it finds the count, clamps the sum and saves only when the count grew. Add
// leaves the last-prize record alone; a page passes the result to Note, and Last reads it back. A
// new kind needs a case in CountOf, Store and Name, and one in CapOf if it has a cap of its own.
int* CountOf(PrizeGrant::Kind kind) {
    using K = PrizeGrant::Kind;
    switch (kind) {
        case K::Coins:
            return &Modules::totalCoin;
        case K::Keys:
            return &Modules::totalKey;
        case K::Hoverboards:
            return &Modules::totalSkis;
        case K::HeadStarts:
            return &Modules::totalHeadStart;
        case K::ScoreBoosters:
            return &Modules::totalScoreBooster;
        case K::MysteryBoxes:
            return &Modules::totalMysteryBox;
        case K::WheelSpins:
            return &Modules::totalWheelSpin;
        case K::ScratchCards:
            return &Modules::totalScratchCard;
    }
    // Reached only by a value outside the enum; Add and Count then both answer 0.
    return nullptr;
}

long long CapOf(PrizeGrant::Kind kind) {
    using K = PrizeGrant::Kind;
    switch (kind) {
        case K::Hoverboards:
            return Modules::maxHoverboard;
        case K::HeadStarts:
            return Modules::maxHeadstart;
        case K::ScoreBoosters:
            return Modules::maxScorebooster;
        // Kinds without a cap of their own stop at the top of the int range, so the cast back to
        // int in Add cannot overflow.
        default:
            return INT_MAX;
    }
}

void Store(PrizeGrant::Kind kind) {
    using K = PrizeGrant::Kind;
    switch (kind) {
        case K::Coins:
            Modules::SaveCoin();
            break;
        case K::Keys:
            Modules::SaveKey();
            break;
        case K::Hoverboards:
            Modules::SaveSkis();
            break;
        case K::HeadStarts:
            Modules::SaveHeadStart();
            break;
        case K::ScoreBoosters:
            Modules::SaveScoreBooster();
            break;
        case K::MysteryBoxes:
            Modules::SaveMysteryBox();
            break;
        case K::WheelSpins:
            Modules::SaveSpinWheel();
            break;
        case K::ScratchCards:
            Modules::SaveScratchCard();
            break;
    }
}

// Built on first use, with an empty page until the first Note; the state dump takes that emptiness
// to mean that nothing was paid yet.
PrizeGrant::Paid& LastPaid() {
    static PrizeGrant::Paid last;
    return last;
}

}  // namespace

const PrizeGrant::Paid& PrizeGrant::Last() {
    return LastPaid();
}

int PrizeGrant::Count(Kind kind) {
    const int* count = CountOf(kind);
    return count ? *count : 0;
}

int PrizeGrant::Add(Kind kind, int amount) {
    int* count = CountOf(kind);
    if (!count || amount <= 0) return 0;
    // Summed in 64 bits, since a count near INT_MAX plus the amount would overflow an int. With a
    // cap of 9999, a count of 9998 and an amount of 5, the sum 10003 is cut to 9999 and 1 is
    // returned.
    const long long before = *count;
    const long long after = std::min<long long>(before + amount, CapOf(kind));
    // A count above its cap is left as it is rather than cut down: 12 held under a cap of 10 gives
    // after = 10, so nothing is written and 0 is returned.
    if (after <= before) return 0;
    *count = static_cast<int>(after);
    // The savers take no value, so the new count has to be in Modules before this call.
    Store(kind);
    return static_cast<int>(after - before);
}

const char* PrizeGrant::Name(Kind kind) {
    using K = PrizeGrant::Kind;
    switch (kind) {
        case K::Coins:
            return "coins";
        case K::Keys:
            return "keys";
        case K::Hoverboards:
            return "hoverboards";
        case K::HeadStarts:
            return "headStarts";
        case K::ScoreBoosters:
            return "scoreBoosters";
        case K::MysteryBoxes:
            return "mysteryBoxes";
        case K::WheelSpins:
            return "wheelSpins";
        case K::ScratchCards:
            return "scratchCards";
    }
    return "";
}

// Replaces the whole record. The page name is copied into a std::string, so it must not be null.
void PrizeGrant::Note(const char* page, Kind kind, int amount) {
    LastPaid() = Paid{page, Name(kind), amount};
}
