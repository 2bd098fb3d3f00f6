// MissionsControllerPausePopup: the daily mission inside the pause box (see DailyPausePopup.h).
#pragma once

#include "tasks/DailyPausePopup.h"

class MissionsControllerPausePopup
    : public DailyPausePopup<MissionsControllerPausePopup, DailyOffer::Kind::mission> {
  public:
    static void BindOperations(engine::Operations<MissionsControllerPausePopup>& ops);
};
