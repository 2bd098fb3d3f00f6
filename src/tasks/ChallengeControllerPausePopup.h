// ChallengeControllerPausePopup: the daily challenge inside the pause box (see DailyPausePopup.h).
#pragma once

#include "tasks/DailyPausePopup.h"

class ChallengeControllerPausePopup
    : public DailyPausePopup<ChallengeControllerPausePopup, DailyOffer::Kind::challenge> {
  public:
    static void BindOperations(engine::Operations<ChallengeControllerPausePopup>& ops);
};
