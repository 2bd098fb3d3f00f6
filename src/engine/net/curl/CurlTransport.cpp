// curl multi transport. Limits are enforced by curl itself (time, size, protocols), so a slow or
// hostile server can neither stall a frame nor fill memory.
#include "engine/net/curl/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>

namespace engine {

// Carries each request on its own curl easy handle, all driven by one multi handle. Start
// configures a handle and hands curl raw pointers to this struct; during Pump curl calls WriteBody
// and Progress through them, and finished transfers are then taken out and their requests ended.
// `transfers_` owns the structs through unique_ptr, so their addresses hold when the vector grows.
// Remove must detach and free the easy handle before the struct goes, since curl would otherwise
// be left with dangling pointers.
struct CurlTransport::Transfer {
    HttpRequestPtr request;
    CURL* easy = nullptr;
    std::string body;
    // Set by WriteBody, because curl itself reports the stop only as a general write error.
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// Checks before appending, so `body` never grows past the limit. With a limit of 1000 and 900
// bytes held, a chunk of 100 fits and one of 200 stops the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<CurlTransport::Transfer*>(user);
    size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->request->maxBytes()) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// Called by curl inside curl_multi_perform, so on the main thread.
int Progress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<CurlTransport::Transfer*>(user);
    // curl gives a total of 0 while the length is unknown, which the request also takes as
    // unknown.
    transfer->request->ReportProgress(downloadNow > 0 ? static_cast<size_t>(downloadNow) : 0,
                                      downloadTotal > 0 ? static_cast<size_t>(downloadTotal) : 0);
    // Any other value than 0 could make curl abort the transfer.
    return 0;
}

CURLM* Multi(void* p) {
    return static_cast<CURLM*>(p);
}

}  // namespace

CurlTransport::CurlTransport() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

// Easy handles are detached before the multi handle is cleaned up. Requests still in flight are
// dropped without being ended.
CurlTransport::~CurlTransport() {
    while (!transfers_.empty()) Remove(*transfers_.back());
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

void CurlTransport::Start(const HttpRequestPtr& request) {
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        request->Fail("the network library could not start a request");
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = easy;

    // At least 1 ms, because curl reads a timeout of 0 as no limit. A limit of 30 s gives 30000 ms
    // in all, of which connecting may take 10000.
    long limitMs = static_cast<long>(std::max(1.0, request->timeLimit() * 1000.0));
    curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limitMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(limitMs, 10000L));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Lets curl refuse a reply by its announced length; WriteBody counts the bytes that really
    // arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->maxBytes()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (request->method() == HttpMethod::Post) {
        const std::string& body = request->formBody();
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size has to be set before COPYPOSTFIELDS, which uses it to know how much to copy.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->Fail("the network library could not start a request");
        return;
    }
    transfers_.push_back(std::move(transfer));
}

void CurlTransport::Pump() {
    // Also covers a missing multi handle, since Start adds no transfer without one.
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);

    // Finished transfers are collected first, because removing a handle invalidates the message
    // curl returned for it.
    std::vector<std::pair<Transfer*, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* user = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &user);
        if (user) finished.emplace_back(static_cast<Transfer*>(user), msg->data.result);
    }
    for (auto [transfer, result] : finished) {
        // Whatever is needed later is taken out before Remove destroys the transfer; this shared
        // pointer keeps the request alive past that.
        HttpRequestPtr request = transfer->request;
        long status = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        std::string body = std::move(transfer->body);
        bool tooLarge = transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED;
        std::string detail = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result);
        // curl gives one code for a redirect to a refused scheme and for a reply that is not
        // HTTP at all (a bad status line, a version it does not speak): only a redirect counts.
        long redirects = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_REDIRECT_COUNT, &redirects);
        Remove(*transfer);

        if (result == CURLE_OK) {
            // An HTTP error status such as 404 is still CURLE_OK here; Deliver judges the status.
            request->Deliver(static_cast<int>(status), std::move(body));
        } else if (tooLarge) {
            request->Fail(HttpRequest::TooLargeError(request->maxBytes()));
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            request->Fail(HttpRequest::TimeLimitError(request->timeLimit()));
        } else if (result == CURLE_UNSUPPORTED_PROTOCOL && redirects > 0) {
            request->Fail("redirected to an address that is not http or https");
        } else if (result == CURLE_UNSUPPORTED_PROTOCOL) {
            request->Fail("the server's reply is not valid HTTP: " + detail);
        } else {
            request->Fail("the request failed: " + detail);
        }
    }
}

// Matches by object identity, as two requests may share a URL. The request is not marked done, and
// one that is not carried is ignored.
void CurlTransport::Cancel(const HttpRequest& request) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto& t) { return t->request.get() == &request; });
    if (it != transfers_.end()) Remove(**it);
}

// `transfer` is destroyed by the erase, so callers must not use their reference afterwards.
void CurlTransport::Remove(Transfer& transfer) {
    curl_multi_remove_handle(Multi(multi_), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    std::erase_if(transfers_, [&](const auto& t) { return t.get() == &transfer; });
}

}  // namespace engine
