// The operations of the daily challenge inside the pause box.
#include "tasks/ChallengeControllerPausePopup.h"

void ChallengeControllerPausePopup::BindOperations(engine::Operations<ChallengeControllerPausePopup>& ops) {
    BindCommon(ops);
    ops.Bind("GetNewChallenge", &ChallengeControllerPausePopup::GetNew);
    ops.Bind("GetValueChallenge", &ChallengeControllerPausePopup::GetValue);
}
