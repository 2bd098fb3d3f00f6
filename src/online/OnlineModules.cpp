// The shared operations of the online boards (see OnlineModules.h).
#include "online/OnlineModules.h"

#include <cmath>

#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "online/ServerRequest.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

using namespace engine;

// Helpers that the boards share: they build the weekly record post, turn codes, scores and
// downloaded textures into sprites, and bring the player's data into the form the server is sent.
// Both picture paths go through AvatarSprite, but only ShowAvatar checks the address itself;
// LoadImageTop leaves that to its caller. A missing device id becomes the word "Null", which
// callers compare against to leave the player out.
Routine OnlineModules::PostUpdateTopper(std::string week, std::string idtoper, std::string sttoper,
                                        std::function<void(bool)> done) {
    HttpFields fields{{"table", kRewardTable}};
    if (!week.empty()) fields.emplace_back("week", week);
    if (!idtoper.empty()) fields.emplace_back("idtoper", idtoper);
    if (!sttoper.empty()) fields.emplace_back("sttoper", sttoper);
    const std::string me = PlayerId();
    if (me != "Null") fields.emplace_back("myID", me);
    return ServerRequest::Post(Modules::linkPostTop, std::move(fields), [done](const ServerReply& reply) {
        // A failed request arrives as empty text, so done hears false for it as for any answer
        // other than "Done".
        if (done) done(reply.text == "Done");
    });
}

SpritePtr OnlineModules::GetIconFlag(const std::string& code) {
    for (const auto& flag : Modules::listSpriteFlags)
        if (flag.code == code) return flag.icon;
    return Modules::iconWorld;
}

SpritePtr OnlineModules::GetBadgesSprite(long long s) {
    static constexpr long long kFrom[] = {1000, 5000, 10000, 50000, 100000, 1000000, 10000000};
    int level = -1;
    // The last threshold reached wins, so kFrom must stay ascending: 7500 passes 1000 and 5000 and
    // gives level 1, the second badge.
    for (int i = 0; i < 7; ++i)
        if (s >= kFrom[i]) level = i;
    if (level < 0 || static_cast<size_t>(level) >= Modules::listBadge.size()) return nullptr;
    return Modules::listBadge[static_cast<size_t>(level)];
}

void OnlineModules::SetBadges(GameObject* object, long long score) {
    if (!object) return;
    Transform* badge = object->transform()->Find("Badge");
    Image* image = badge ? badge->gameObject()->GetComponent<Image>() : nullptr;
    if (!image) return;
    // Enabled first, so a badge hidden for an earlier score shows again when the object is reused.
    image->SetEnabled(true);
    image->sprite = GetBadgesSprite(score);
    if (!image->sprite) image->SetEnabled(false);
}

Routine OnlineModules::LoadImageTop(std::string url) {
    return ServerRequest::GetPicture(url, [url](const ServerReply& reply) {
        // Looked up when the reply arrives, since the image can be gone by then.
        Image* top = Modules::avatarTop.get();
        if (!top) return;
        SpritePtr s = url == "Null" || !reply.picture ? SpritePtr{} : AvatarSprite(reply.picture);
        // A picture that does not come still leaves the marker a face.
        if (!s && !top->sprite) s = Modules::iconAvatarNull;
        if (s) top->sprite = s;
    });
}

std::string OnlineModules::PlayerId() {
    const std::string& id = Application::deviceUniqueIdentifier();
    return id.empty() ? std::string("Null") : id;
}

std::string OnlineModules::StoredCountry() {
    std::string code = SaveLoadData::LoadData("CodeCountry");
    return code.empty() ? std::string("Null") : code;
}

long long OnlineModules::RoundScore(double score) {
    // Casting a NaN or an infinity to an integer is undefined, so those count as 0.
    if (!std::isfinite(score)) return 0;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<long long>(std::nearbyint(score));
}

bool OnlineModules::IsAvatarAddress(const std::string& url) {
    if (url.empty() || url == "Null" || !Http::IsAllowedUrl(url)) return false;
    const std::string& folder = Modules::linkAvatarNull;
    // The folder alone, with no name after it, is refused too.
    if (url.size() <= folder.size() || url.compare(0, folder.size(), folder) != 0) return false;
    // A plain picture name inside the folder: no way out of it, no query.
    for (char c : url.substr(folder.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
              c == '-' || c == '.'))
            return false;
    // Single dots pass for the file extension, but two in a row are refused anywhere in the name:
    // "a.png" is accepted, "a..png" is not.
    return url.find("..", folder.size()) == std::string::npos;
}

void OnlineModules::ShowAvatar(Component* owner, const std::string& url, Image* target) {
    if (!owner || !target || !IsAvatarAddress(url)) return;
    // The reply may come after the image is destroyed; the Ref can then be tested for null, where
    // a raw pointer would dangle.
    Ref<Image> image(target);
    owner->StartRoutine(ServerRequest::GetPicture(url,
                                                  [image](const ServerReply& reply) {
                                                      if (Image* i = image.get())
                                                          if (SpritePtr s = AvatarSprite(reply.picture))
                                                              i->sprite = s;
                                                  },
                                                  {.timeLimit = kAvatarTimeLimit}));
}

SpritePtr OnlineModules::AvatarSprite(const TexturePtr& pic) {
    if (!pic || pic->width <= 0 || pic->height <= 0) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "avatar";
    sprite->texture = pic;
    const float w = static_cast<float>(std::min(pic->width, 128));
    const float h = static_cast<float>(std::min(pic->height, 128));
    // Texture rows run from the top, so the lower-left corner starts h rows above the bottom.
    sprite->rect = Rect{0, static_cast<float>(pic->height) - h, w, h};
    sprite->pivot = Vector2{0, 0};
    return sprite;
}
