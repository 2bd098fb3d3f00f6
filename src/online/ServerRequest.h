// The one routine every request to the game's server goes through. A request is polled every
// Modules::requestTime for at most Modules::maxTime, then waited for until its own time limit
// ends it, so no wait is unbounded. The reply's text is handed on as it came, except that a
// failed request and the server's "null" both give the empty text (no data); a picture get
// hands on the decoded picture.
//
// Start it from the component the reply belongs to, so the routine ends with that component:
//   StartRoutine(ServerRequest::Post(url, {{"index", "0"}}, [this](const ServerReply& r) { ... }));
#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/Http.h"
#include "state/ServerCalls.h"

class ServerRequest final : public ServerCalls {
  public:
    using Progress = std::function<void(float)>;

    // A form post, the fields in the order given.
    static engine::Routine Post(std::string url, engine::HttpFields fields, Done done,
                                engine::HttpOptions limits = {});
    // A plain get; `progress` hears the share of the reply received at every poll.
    static engine::Routine Get(std::string url, Done done, engine::HttpOptions limits = {},
                               Progress progress = {});
    // A picture get, with the picture cap and the time limit of the HTTP layer unless given.
    static engine::Routine GetPicture(std::string url, Done done, engine::HttpOptions limits = {});

    // The reply of a finished request as handed on.
    static ServerReply ReplyOf(const engine::HttpRequest& request);

    // Makes this routine the one the state floor's requests go through.
    static void Install();

  private:
    // The routine body the three share: starts the request once the routine runs, waits for it
    // and hands its reply to `done`.
    static engine::Routine Send(std::function<engine::HttpRequestPtr()> start, Done done,
                                Progress progress = {});

    engine::Routine PostForm(std::string url, engine::HttpFields fields, Done done) override;
    engine::Routine FetchPicture(std::string url, Done done) override;
};
