// ChallengeController: the menu's daily challenge box (see DailyMenuPopup.h).
#pragma once

#include "tasks/DailyMenuPopup.h"

class ChallengeController : public DailyMenuPopup<ChallengeController, DailyOffer::Kind::challenge> {
  public:
    static void BindOperations(engine::Operations<ChallengeController>& ops);
};
