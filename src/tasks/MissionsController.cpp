// The operations of the menu's daily mission box.
#include "tasks/MissionsController.h"

void MissionsController::BindOperations(engine::Operations<MissionsController>& ops) {
    BindCommon(ops);
    ops.Bind("GetNewMissions", &MissionsController::GetNew);
    ops.Bind("GetValueMissions", &MissionsController::GetValue);
}
