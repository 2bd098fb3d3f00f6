// MissionsController: the menu's daily mission box (see DailyMenuPopup.h).
#pragma once

#include "tasks/DailyMenuPopup.h"

class MissionsController : public DailyMenuPopup<MissionsController, DailyOffer::Kind::mission> {
  public:
    static void BindOperations(engine::Operations<MissionsController>& ops);
};
