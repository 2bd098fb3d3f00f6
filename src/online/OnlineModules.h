// The shared operations of the online boards: the weekly top-three post, flags, badges, the
// leader's picture, and the form fields every board request starts with.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"
#include "engine/ui/Image.h"

class OnlineModules {
  public:
    static constexpr const char* kBoardTable = "usetramvora";
    static constexpr const char* kRewardTable = "weeklyreward";
    static constexpr double kAvatarTimeLimit = 10;  // seconds

    // The weekly top-three record: `week`, `idtoper` and `sttoper` each sent only when not
    // empty, and the player's id (a server checks a claim's owner by it). `done` hears whether
    // the server answered "Done".
    static engine::Routine PostUpdateTopper(std::string week, std::string idtoper, std::string sttoper,
                                            std::function<void(bool)> done = {});

    // The flag of a country code: the first flag of Modules::listSpriteFlags with that code,
    // else Modules::iconWorld.
    static engine::SpritePtr GetIconFlag(const std::string& code);
    // The badge of a score: none below 1000, then the seven entries of Modules::listBadge.
    static engine::SpritePtr GetBadgesSprite(long long score);
    // Shows the badge of `score` on the object's child "Badge" (hidden without one).
    static void SetBadges(engine::GameObject* object, long long score);
    // Fetches the weekly leader's picture into Modules::avatarTop.
    static engine::Routine LoadImageTop(std::string url);

    // The player's id on the boards: the device's identifier ("Null" when it has none).
    static std::string PlayerId();
    // The stored country code, "Null" when none is stored.
    static std::string StoredCountry();
    // Half to the even neighbour, as every score is sent.
    static long long RoundScore(double score);
    // Whether a board picture may be fetched: an http(s) address under the server's own
    // avatar folder, not "Null".
    static bool IsAvatarAddress(const std::string& url);
    // Fetches an avatar into `target` on a routine of `owner`, when the address is one of the
    // server's avatar folder; a picture that fails leaves the image as it was.
    static void ShowAvatar(engine::Component* owner, const std::string& url, engine::Image* target);
    // The lower-left corner of a picture, at most 128 by 128, as a sprite.
    static engine::SpritePtr AvatarSprite(const engine::TexturePtr& picture);
};
