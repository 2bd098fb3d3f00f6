// The player's panel (see PanelIconMe.h).
#include "online/pages/PanelIconMe.h"

#include "engine/core/Transform.h"
#include "engine/ui/text/RichText.h"
#include "online/OnlineModules.h"
#include "state/Modules.h"

using namespace engine;

// Fills the player's panel from the shared Modules state each time it is enabled, with
// OnlineModules turning the stored country and the rounded score into sprites. UpdateMyInfo does
// the full refresh, RefreshFlag repeats the flag alone a second later, and ChangeBadge sets the
// badge and plays its sound without comparing anything.
void PanelIconMe::OnEnable() {
    UpdateMyInfo();
    // The country and the flags are settled in the scene's first steps: shown again a moment later.
    Invoke("RefreshFlag", 1);
}

void PanelIconMe::RefreshFlag() {
    if (Image* flag = myFlag.get()) flag->sprite = OnlineModules::GetIconFlag(OnlineModules::StoredCountry());
}

void PanelIconMe::UpdateMyInfo() {
    if (Image* avatar = myAvatar.get()) {
        // The player's own picture, or else the empty avatar, is in place before ShowAvatar gets
        // the link.
        if (SpritePtr own = Modules::fbMyAvatar ? Modules::fbMyAvatar : Modules::iconAvatarNull)
            avatar->sprite = own;
        OnlineModules::ShowAvatar(this, Modules::fbLinkAvatar, avatar);
    }
    if (Image* flag = myFlag.get()) flag->sprite = OnlineModules::GetIconFlag(OnlineModules::StoredCountry());
    if (Label* name = myName.get()) name->text = RichText::Escape(Modules::fbName);
    const long long score = OnlineModules::RoundScore(Modules::totalScore);
    Image* badge = myBadge.get();
    const SpritePtr now = OnlineModules::GetBadgesSprite(score);
    // Must be compared before SetBadges updates the panel. The first refresh stays silent, because
    // firstChangeBadge_ is cleared only at the end.
    const bool changed = badge && badge->sprite != now;
    OnlineModules::SetBadges(gameObject(), score);
    if (changed && !firstChangeBadge_ && audioChange) Modules::PlayAudioClipFree(audioChange);
    firstChangeBadge_ = false;
}

void PanelIconMe::ChangeBadge() {
    OnlineModules::SetBadges(gameObject(), OnlineModules::RoundScore(Modules::totalScore));
    if (audioChange) Modules::PlayAudioClipFree(audioChange);
}
