// The operations of the menu's daily challenge box.
#include "tasks/ChallengeController.h"

void ChallengeController::BindOperations(engine::Operations<ChallengeController>& ops) {
    BindCommon(ops);
    ops.Bind("GetNewChallenge", &ChallengeController::GetNew);
    ops.Bind("GetValueChallenge", &ChallengeController::GetValue);
}
