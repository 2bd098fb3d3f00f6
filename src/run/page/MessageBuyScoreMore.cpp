// The in-run score-booster buy box (see MessageBuyScoreMore.h).
#include "run/page/MessageBuyScoreMore.h"

#include "state/Modules.h"

// Points the shared buy box at the booster count, its limit and its save; cancelling only raises a
// flag in Modules.
int& MessageBuyScoreMore::Stock() {
    return Modules::totalScoreBooster;
}

int MessageBuyScoreMore::Cap() {
    return Modules::maxScorebooster;
}

void MessageBuyScoreMore::SaveStock() {
    Modules::SaveScoreBooster();
}

void MessageBuyScoreMore::AfterCancel() {
    Modules::reloadItemBuy = true;
}
