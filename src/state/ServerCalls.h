// How the state floor reaches the game's server: the online floor's request routine implements
// this and installs itself at start (ServerRequest::Install). Until then nothing is fetched.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"

// What a finished server request left: the reply's text ("" on failure and for "null"), the
// picture of a picture get, and why it failed ("" when it did not).
struct ServerReply {
    std::string text;
    engine::TexturePtr picture;
    std::string error;
    bool ok() const { return error.empty(); }
};

class ServerCalls {
  public:
    using Done = std::function<void(const ServerReply&)>;

    virtual ~ServerCalls() = default;
    virtual engine::Routine PostForm(std::string url, engine::HttpFields fields, Done done) = 0;
    virtual engine::Routine FetchPicture(std::string url, Done done) = 0;

    // The installed routine, or null before ServerRequest::Install.
    static ServerCalls* Current();
    static void Use(ServerCalls* calls);
};
