// The scripted transport. Answers arrive in Pump, never inside Start, as with a real network.
#include "engine/net/fake/FakeTransport.h"

#include <algorithm>

#include "engine/net/Http.h"

namespace engine {

// Replays prepared replies in place of a network. Start records the request, picks its reply and
// queues both; each Pump counts down the delays, reports progress for what still waits and ends
// what is due.
void FakeTransport::Script(std::string url, FakeReply reply) {
    scripts_[std::move(url)].push_back(std::move(reply));
}

FakeReply FakeTransport::NextReply(const std::string& url) {
    auto it = scripts_.find(url);
    // An exact match, query included, comes first.
    if (it == scripts_.end()) it = scripts_.find(url.substr(0, url.find('?')));
    if (it == scripts_.end() || it->second.empty()) return unscripted_;
    FakeReply reply = it->second.front();
    // The last reply is kept, so scripts A, B answer A, B, B, B.
    if (it->second.size() > 1) it->second.erase(it->second.begin());
    return reply;
}

void FakeTransport::Start(const HttpRequestPtr& request) {
    requests_.push_back({request->method(), request->url(), request->fields(), request->formBody()});
    FakeReply reply = NextReply(request->url());
    int frames = std::max(0, reply.delayFrames);
    double due = Http::Now() + std::max(0.0, reply.delaySeconds);
    pending_.push_back({request, std::move(reply), frames, due, frames, Http::Now()});
}

// Both delays must pass, so the smaller share counts. With 4 frames, 3 left and a 200-byte text,
// 50 bytes are reported.
void FakeTransport::ReportShare(const Pending& p, double now) {
    double share = 1;
    if (p.frames > 0)
        share = std::min(share, 1.0 - static_cast<double>(std::max(p.framesLeft, 0)) / p.frames);
    if (p.dueTime > p.startTime) share = std::min(share, (now - p.startTime) / (p.dueTime - p.startTime));
    share = std::clamp(share, 0.0, 1.0);
    const size_t size = p.reply.text.size();
    p.request->ReportProgress(static_cast<size_t>(static_cast<double>(size) * share), size);
}

void FakeTransport::Pump() {
    double now = Http::Now();
    std::vector<Pending> answered;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The countdown runs inside the test: a delay of 2 waits through two pumps and answers in
        // the third. It goes below zero while `dueTime` is still ahead, which ReportShare clamps.
        if (it->reply.neverAnswers || it->framesLeft-- > 0 || now < it->dueTime) {
            if (!it->reply.neverAnswers && it->reply.failure.empty()) ReportShare(*it, now);
            ++it;
            continue;
        }
        answered.push_back(std::move(*it));
        it = pending_.erase(it);
    }
    // Requests are ended only after the walk over `pending_` is finished.
    for (auto& p : answered) {
        if (!p.reply.failure.empty()) {
            p.request->Fail(p.reply.failure);
        } else if (p.reply.picture && p.request->kind() == HttpReplyKind::Picture) {
            p.request->DeliverPicture(p.reply.status, p.reply.picture);
        } else {
            p.request->Deliver(p.reply.status, std::move(p.reply.text));
        }
    }
}

void FakeTransport::Cancel(const HttpRequest& request) {
    std::erase_if(pending_, [&](const Pending& p) { return p.request.get() == &request; });
}

}  // namespace engine
