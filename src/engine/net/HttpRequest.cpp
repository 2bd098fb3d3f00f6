// How a request ends: limits and status checked in one place for every transport.
#include "engine/net/HttpRequest.h"

#include <cstdio>

#include "engine/net/Http.h"
#include "engine/net/PictureDecoder.h"

namespace engine {

// Holds a request's question and outcome, with `done_` as the latch between them. A transport
// feeds ReportProgress while bytes arrive, then ends the request through Deliver, DeliverPicture
// or Fail, which set `done_` and return at once if it was already set. Success is the absence of
// an error text, so each failing path has to leave `error_` filled.
HttpRequest::HttpRequest(HttpMethod method, std::string url, HttpFields fields, HttpReplyKind kind,
                         double timeLimit, size_t maxBytes)
    : method_(method),
      url_(std::move(url)),
      fields_(std::move(fields)),
      kind_(kind),
      timeLimit_(timeLimit),
      maxBytes_(maxBytes) {
    if (method_ == HttpMethod::Post) formBody_ = Http::EncodeForm(fields_);
}

std::string HttpRequest::TooLargeError(size_t maxBytes) {
    return "the reply is larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

std::string HttpRequest::TimeLimitError(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "no reply within the time limit of %g s", seconds);
    return text;
}

bool HttpRequest::AcceptStatus(int status) {
    status_ = status;
    if (status >= 200 && status < 300) return true;
    error_ = "the server answered with status " + std::to_string(status);
    return false;
}

// The status is stored before the size check, so an oversized reply still shows it while `text_`
// stays empty. A 404 to a text get ends with both an error and the page's text.
void HttpRequest::Deliver(int status, std::string body) {
    if (done_) return;
    done_ = true;
    status_ = status;
    if (body.size() > maxBytes_) {
        error_ = TooLargeError(maxBytes_);
        return;
    }
    bool ok = AcceptStatus(status);
    if (kind_ == HttpReplyKind::Picture) {
        if (!ok) return;
        std::string why;
        picture_ = PictureDecoder::Decode(body, url_, &why);
        if (!picture_) error_ = why;
    } else {
        // An error page's text stays readable, for the log.
        text_ = std::move(body);
    }
}

void HttpRequest::DeliverPicture(int status, TexturePtr picture) {
    if (done_) return;
    done_ = true;
    if (!AcceptStatus(status)) return;
    if (!picture) {
        error_ = "the reply is not a picture we can read";
        return;
    }
    picture_ = std::move(picture);
}

float HttpRequest::progress() const {
    if (done_) return 1.0f;
    // Guards the division below; 50 of 200 bytes gives 0.25.
    if (bytesExpected_ == 0) return 0.0f;
    if (bytesReceived_ >= bytesExpected_) return 1.0f;
    return static_cast<float>(static_cast<double>(bytesReceived_) / static_cast<double>(bytesExpected_));
}

void HttpRequest::ReportProgress(size_t received, size_t expected) {
    if (done_) return;
    bytesReceived_ = received;
    bytesExpected_ = expected;
}

void HttpRequest::Fail(std::string error) {
    if (done_) return;
    done_ = true;
    // An empty error would make succeeded() true, hence the substitute text.
    error_ = error.empty() ? "the request failed" : std::move(error);
}

}  // namespace engine
