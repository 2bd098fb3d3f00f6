// A scripted transport for unit tests: replies per address, after a number of frames or seconds,
// or never; and a record of every request that was made.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

struct FakeReply {
    int status = 200;
    std::string text{};         // the body; for a picture get, the picture file's bytes
    TexturePtr picture{};       // a picture get answered with this picture as it is
    int delayFrames = 0;        // pumps that pass without an answer
    double delaySeconds = 0;    // on the Http clock
    bool neverAnswers = false;  // only the time limit ends the request
    std::string failure{};      // a network failure with this error instead of a reply
    // While a delayed reply is under way its bytes arrive evenly over the delay, its length
    // announced, as a download's would (a reply that never answers stays at none).
};

class FakeTransport : public HttpTransport {
  public:
    struct Record {
        HttpMethod method;
        std::string url;
        HttpFields fields;
        std::string body;  // the encoded form of a post
    };

    // Replies for `url`, used in turn; the last one answers every later request. A request whose
    // address has a query ("?...") uses the replies of the address without it when it has none.
    void Script(std::string url, FakeReply reply);
    // What an address without a script gets (a 404 unless set).
    void SetUnscripted(FakeReply reply) { unscripted_ = std::move(reply); }

    const std::vector<Record>& requests() const { return requests_; }
    size_t pendingCount() const { return pending_.size(); }

    void Start(const HttpRequestPtr& request) override;
    void Pump() override;
    void Cancel(const HttpRequest& request) override;

  private:
    struct Pending {
        HttpRequestPtr request;
        FakeReply reply;
        int framesLeft;
        double dueTime;
        int frames;
        double startTime;
    };
    FakeReply NextReply(const std::string& url);
    static void ReportShare(const Pending& p, double now);

    std::map<std::string, std::vector<FakeReply>> scripts_;
    FakeReply unscripted_{.status = 404};
    std::vector<Record> requests_;
    std::vector<Pending> pending_;
};

}  // namespace engine
