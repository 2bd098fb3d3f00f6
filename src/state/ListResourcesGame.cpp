// The start-up registry's publication and its two network routines (see ListResourcesGame.h).
#include "state/ListResourcesGame.h"

#include <algorithm>
#include <memory>

#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "state/ServerCalls.h"
#include "texts/AllLanguages.h"

using namespace engine;

void ListResourcesGame::Start() {
    GetLinkStore();
    // Only the "Null" marker is replaced, so an address set earlier survives. The default is the
    // base address, the code of the hero in use and ".jpg" joined in that order.
    if (Modules::fbLinkAvatar == "Null")
        Modules::fbLinkAvatar = Modules::linkAvatarNull + Modules::codeHeroUse + ".jpg";

    // Must come before the wait label below, which reads its font back through AllLanguages.
    AllLanguages::SetAssetLists(listIconLang, listFontLangA, listFontLangB);
    Modules::coindDrop = coindDropAudio;
// Each row of the list becomes one assignment, so every field in it needs a static of the same
// name in Modules.
#define X(type, name) Modules::name = name;
    ER_LIST_RESOURCES_FIELDS(X)
#undef X

    if (Label* wait = textWaitAMoment.get()) {
        // A negative index is raised to 0 before the cast, as it would otherwise wrap to a huge
        // number. Font and text are then checked separately, since the two lists may differ in
        // length.
        const auto i = static_cast<size_t>(std::max(0, Modules::indexLanguage));
        const auto& fonts = AllLanguages::listFontLangB();
        const auto& texts = AllLanguages::menuWaitMoment();
        if (i < fonts.size()) wait->font = fonts[i];
        if (i < texts.size()) wait->text = texts[i];
    }
    Application::SetTargetFrameRate(kFrameRate);
}

std::string ListResourcesGame::AcceptedStoreLink(const std::string& reply) {
    const size_t b = reply.find_first_not_of(" \t\r\n");
    // A blank reply has no first character to keep, and substr would throw on npos.
    if (b == std::string::npos) return {};
    const size_t e = reply.find_last_not_of(" \t\r\n");
    std::string link = reply.substr(b, e - b + 1);
    return Application::IsOpenableUrl(link) ? link : std::string{};
}

void ListResourcesGame::GetLinkStore() {
    ServerCalls* server = ServerCalls::Current();
    if (!server) return;
    StartRoutine(server->PostForm(Modules::linkChange, {{"index", Modules::linkStoreGame}},
                                  [](const ServerReply& reply) {
                                      // The rating box opens this address: only an https address is kept.
                                      std::string link = AcceptedStoreLink(reply.text);
                                      if (!link.empty()) Modules::linkStoreNow = link;
                                  }));
}

void ListResourcesGame::LoadImage(const std::string& url) {
    // No address, no fetch.
    ServerCalls* server = ServerCalls::Current();
    if (url.empty() || url == "Null" || !server) return;
    // The address is captured by value because the reply can arrive after the caller's string is
    // gone.
    StartRoutine(
        server->FetchPicture(url, [url](const ServerReply& reply) { UsePicture(url, reply.picture); }));
}

void ListResourcesGame::UsePicture(const std::string& url, const TexturePtr& pic) {
    if (!pic || pic->width <= 0 || pic->height <= 0) return;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "avatar";
    sprite->texture = pic;
    // A 200 x 300 picture gives w = h = 128 and a rect starting at row 300 - 128 = 172. A 100 x 50
    // picture is used whole, starting at row 0.
    const float w = static_cast<float>(std::min(pic->width, kAvatarSize));
    const float h = static_cast<float>(std::min(pic->height, kAvatarSize));
    // Texture rows run from the top, so the lower-left corner starts h rows above the bottom.
    sprite->rect = Rect{0, static_cast<float>(pic->height) - h, w, h};
    sprite->pivot = Vector2{0, 0};
    Modules::iconAvatarNull = sprite;
    // An address already chosen is kept, although the picture itself has been replaced above.
    if (Modules::fbLinkAvatar == "Null") Modules::fbLinkAvatar = url;
}

void ListResourcesGame::FreeUpRam() {
    // Assets are shared pointers released when their last user lets go: nothing to collect.
    if (Label* debug = Modules::textDebug.get()) debug->text += "\nFree ram ";
}
