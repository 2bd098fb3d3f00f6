// The operations of the daily mission inside the pause box.
#include "tasks/MissionsControllerPausePopup.h"

void MissionsControllerPausePopup::BindOperations(engine::Operations<MissionsControllerPausePopup>& ops) {
    BindCommon(ops);
    ops.Bind("GetNewMissions", &MissionsControllerPausePopup::GetNew);
    ops.Bind("GetValueMissions", &MissionsControllerPausePopup::GetValue);
}
