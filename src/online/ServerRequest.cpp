// The server request routine (see ServerRequest.h).
#include "online/ServerRequest.h"

#include <utility>

#include "state/Modules.h"

using namespace engine;

// Runs each server request through one coroutine, Send. Post, Get and GetPicture only pack their
// arguments into a start function, which Send calls to make the HTTP request. Send then polls it,
// waits out the rest and passes the result of ReplyOf to done. Install makes one instance the
// ServerCalls implementation, whose overrides lead back to the same functions.
Routine ServerRequest::Post(std::string url, HttpFields fields, Done done, HttpOptions limits) {
    return Send([url = std::move(url), fields = std::move(fields),
                 limits] { return Http::PostForm(url, fields, limits); },
                std::move(done));
}

Routine ServerRequest::Get(std::string url, Done done, HttpOptions limits, Progress progress) {
    return Send([url = std::move(url), limits] { return Http::Get(url, limits); }, std::move(done),
                std::move(progress));
}

Routine ServerRequest::GetPicture(std::string url, Done done, HttpOptions limits) {
    return Send([url = std::move(url), limits] { return Http::GetPicture(url, limits); }, std::move(done));
}

// The parameters are taken by value because they must outlive each suspension of the coroutine;
// references could point at objects already gone.
Routine ServerRequest::Send(std::function<HttpRequestPtr()> start, Done done, Progress progress) {
    HttpRequestPtr request = start();
    // A step of 0 would never move waited towards maxTime, so 0.1 is used in its place.
    const double step = Modules::requestTime > 0 ? Modules::requestTime : 0.1;
    double waited = 0;
    // A download that reports its progress is polled to its end (its time limit still ends it).
    while (!request->isDone() && (waited < Modules::maxTime || progress)) {
        if (progress) progress(request->progress());
        co_await WaitForSeconds(step);
        waited += step;
    }
    // Bounded by the request's own time limit.
    co_await WaitForRequest(request);
    // The request can finish between two polls, so the final share is reported once more here.
    if (progress) progress(request->progress());
    if (done) done(ReplyOf(*request));
}

ServerReply ServerRequest::ReplyOf(const HttpRequest& request) {
    ServerReply reply;
    if (!request.succeeded()) {
        reply.error = request.error().empty() ? "no reply" : request.error();
        return reply;
    }
    reply.picture = request.picture();
    if (request.text() != "null") reply.text = request.text();
    return reply;
}

void ServerRequest::Install() {
    // Static, so the pointer given to ServerCalls stays valid after Install returns.
    static ServerRequest routine;
    ServerCalls::Use(&routine);
}

Routine ServerRequest::PostForm(std::string url, HttpFields fields, Done done) {
    return Post(std::move(url), std::move(fields), std::move(done), HttpOptions{});
}

Routine ServerRequest::FetchPicture(std::string url, Done done) {
    return GetPicture(std::move(url), std::move(done), HttpOptions{});
}
