// One HTTP request as the game sees it: what was asked, and once done, the status and the text
// or picture of the reply, or the error that ended it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

enum class HttpMethod { Get, Post };
enum class HttpReplyKind { Text, Picture };
using HttpFields = std::vector<std::pair<std::string, std::string>>;

class HttpRequest {
  public:
    HttpRequest(HttpMethod method, std::string url, HttpFields fields, HttpReplyKind kind, double timeLimit,
                size_t maxBytes);

    bool isDone() const { return done_; }
    // Done with a 2xx reply (and, for a picture get, a picture that decoded).
    bool succeeded() const { return done_ && error_.empty(); }
    int status() const { return status_; }  // 0 when no reply arrived
    const std::string& text() const { return text_; }
    const std::string& error() const { return error_; }
    const TexturePtr& picture() const { return picture_; }

    HttpMethod method() const { return method_; }
    const std::string& url() const { return url_; }
    const HttpFields& fields() const { return fields_; }
    const std::string& formBody() const { return formBody_; }  // url-encoded fields of a post
    HttpReplyKind kind() const { return kind_; }
    double timeLimit() const { return timeLimit_; }  // seconds
    size_t maxBytes() const { return maxBytes_; }
    double deadline() const { return deadline_; }
    void SetDeadline(double at) { deadline_ = at; }

    // Bytes of the reply received so far, and the length the server announced (0 when it did not).
    size_t bytesReceived() const { return bytesReceived_; }
    size_t bytesExpected() const { return bytesExpected_; }
    // The share of the reply received, 0 to 1 (0 while the length is unknown); 1 once done.
    float progress() const;
    // Transports tell how far a reply has come while it arrives.
    void ReportProgress(size_t received, size_t expected);

    // Transports end a request with one of these; the first one wins, later ones are ignored.
    // Deliver checks the size limit and the status, and decodes a picture get's bytes.
    void Deliver(int status, std::string body);
    void DeliverPicture(int status, TexturePtr picture);
    void Fail(std::string error);

    // The errors every transport reports the same way.
    static std::string TooLargeError(size_t maxBytes);
    static std::string TimeLimitError(double seconds);

  private:
    bool AcceptStatus(int status);

    HttpMethod method_;
    std::string url_;
    HttpFields fields_;
    std::string formBody_;
    HttpReplyKind kind_;
    double timeLimit_;
    size_t maxBytes_;
    double deadline_ = 0;
    size_t bytesReceived_ = 0;
    size_t bytesExpected_ = 0;

    bool done_ = false;
    int status_ = 0;
    std::string text_;
    std::string error_;
    TexturePtr picture_;
};
using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace engine
