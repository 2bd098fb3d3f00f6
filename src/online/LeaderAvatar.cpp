// The weekly leader's picture (see LeaderAvatar.h).
#include "online/LeaderAvatar.h"

#include "online/OnlineModules.h"

void LeaderAvatar::LoadImageTop(const std::string& url) {
    if (!OnlineModules::IsAvatarAddress(url)) return;
    StartRoutine(OnlineModules::LoadImageTop(url));
}
