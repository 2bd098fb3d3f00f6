// UpdateWeekTime: the week widget of the boards page: the board week and the time left in it,
// refreshed every second from the results page.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

class UpdateWeekTime : public engine::Behaviour<UpdateWeekTime> {
  public:
    engine::Ref<engine::Label> textWeek, textTimeLeft;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateTime();

    static void BindOperations(engine::Operations<UpdateWeekTime>& ops) {
        ops.Bind("UpdateTime", &UpdateWeekTime::UpdateTime);
    }
};
