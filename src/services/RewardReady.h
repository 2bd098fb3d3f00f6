// Whether a rewarded video can be shown now: the test every reward widget makes.
#pragma once

#include "services/CorvanController.h"

inline bool RewardVideoReady() {
    CorvanController* c = CorvanController::Instance.get();
    return c && c->HasRewardedVideo();
}
