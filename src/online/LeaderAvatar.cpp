// The weekly leader's picture (see LeaderAvatar.h).
#include "online/LeaderAvatar.h"

#include "engine/ui/Image.h"
#include "online/OnlineModules.h"
#include "state/Modules.h"

void LeaderAvatar::LoadImageTop(const std::string& url) {
    if (!OnlineModules::IsAvatarAddress(url)) {
        // No picture to fetch: the leader's marker shows the empty face.
        if (engine::Image* top = Modules::avatarTop.get(); top && !top->sprite)
            top->sprite = Modules::iconAvatarNull;
        return;
    }
    StartRoutine(OnlineModules::LoadImageTop(url));
}
