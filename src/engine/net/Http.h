// HTTP for the game: form posts, plain gets and picture gets, each with a hard time limit and a
// size limit. Requests advance only in Pump (once a frame, main thread); nothing here blocks.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

namespace engine {

// Per-request limits; zero means the default.
struct HttpOptions {
    double timeLimit = 0;  // seconds
    size_t maxBytes = 0;
};

class Http {
  public:
    static constexpr double kDefaultTimeLimit = 15;
    static constexpr size_t kMaxTextBytes = size_t{1} << 20;
    static constexpr size_t kMaxPictureBytes = size_t{4} << 20;

    // Only http and https addresses are fetched; any other request is done at once, failed.
    static HttpRequestPtr PostForm(std::string url, HttpFields fields, HttpOptions options = {});
    static HttpRequestPtr Get(std::string url, HttpOptions options = {});
    static HttpRequestPtr GetPicture(std::string url, HttpOptions options = {});

    // Advances every request and ends those past their time limit.
    static void Pump();
    // Replaces the transport (curl until set); requests still pending on the old one fail.
    static void SetTransport(std::unique_ptr<HttpTransport> transport);
    // Fails every pending request ("cancelled").
    static void CancelAll();
    static size_t pendingCount();

    static void SetDefaultTimeLimit(double seconds);
    static double defaultTimeLimit();
    // The clock the time limits are measured on, in seconds; null restores the steady clock.
    static void SetClock(std::function<double()> now);
    static double Now();

    static bool IsAllowedUrl(std::string_view url);
    // application/x-www-form-urlencoded, fields in the order given.
    static std::string EncodeForm(const HttpFields& fields);
};

// For routines: `co_await WaitForRequest(request);` resumes once the request is done.
WaitAwaiter WaitForRequest(const HttpRequestPtr& request);

}  // namespace engine
