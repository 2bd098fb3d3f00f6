// The request list, the time limits and the address check, over whichever transport is set.
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "engine/net/curl/CurlTransport.h"

namespace engine {

namespace {

// The pending list shares ownership, so a request runs to its end even if the caller lets go of
// it. The transport stays null until the first request needs one, and an empty clock means the
// steady clock.
struct HttpState {
    std::unique_ptr<HttpTransport> transport;
    std::vector<HttpRequestPtr> pending;
    double defaultTimeLimit = Http::kDefaultTimeLimit;
    std::function<double()> clock;
};

HttpState& S() {
    static HttpState s;
    return s;
}

// Counts from the first call, so only differences between two readings mean anything.
double SteadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Setting a null transport therefore brings curl back with the next request.
HttpTransport& Transport() {
    if (!S().transport) S().transport = std::make_unique<CurlTransport>();
    return *S().transport;
}

std::string ShortUrl(std::string_view url) {
    constexpr size_t kShown = 80;
    return url.size() > kShown ? std::string(url.substr(0, kShown)) + "..." : std::string(url);
}

// Common path of all three request kinds. A time limit that is zero, negative, infinite or NaN
// falls back to the default. The address is checked before it is moved into the request, as the
// string may be empty after that.
HttpRequestPtr Begin(HttpMethod method, std::string url, HttpFields fields, HttpReplyKind kind,
                     const HttpOptions& options, size_t defaultMaxBytes) {
    double limit =
        options.timeLimit > 0 && std::isfinite(options.timeLimit) ? options.timeLimit : S().defaultTimeLimit;
    size_t maxBytes = options.maxBytes > 0 ? options.maxBytes : defaultMaxBytes;
    bool allowed = Http::IsAllowedUrl(url);
    auto request =
        std::make_shared<HttpRequest>(method, std::move(url), std::move(fields), kind, limit, maxBytes);
    if (!allowed) {
        // A refused request is returned already failed, without joining the list or reaching the
        // transport, so callers handle it like any other failure.
        request->Fail("refused address \"" + ShortUrl(request->url()) +
                      "\": only http and https addresses are fetched");
        return request;
    }
    // The deadline is an absolute time, and it is set before the transport sees the request.
    request->SetDeadline(Http::Now() + limit);
    S().pending.push_back(request);
    Transport().Start(request);
    return request;
}

}  // namespace

HttpRequestPtr Http::PostForm(std::string url, HttpFields fields, HttpOptions options) {
    return Begin(HttpMethod::Post, std::move(url), std::move(fields), HttpReplyKind::Text, options,
                 kMaxTextBytes);
}

HttpRequestPtr Http::Get(std::string url, HttpOptions options) {
    return Begin(HttpMethod::Get, std::move(url), {}, HttpReplyKind::Text, options, kMaxTextBytes);
}

HttpRequestPtr Http::GetPicture(std::string url, HttpOptions options) {
    return Begin(HttpMethod::Get, std::move(url), {}, HttpReplyKind::Picture, options, kMaxPictureBytes);
}

void Http::Pump() {
    auto& s = S();
    // With nothing pending, no transport is created just to be pumped.
    if (s.pending.empty()) return;
    Transport().Pump();
    double now = Now();
    // The transport has run first, so a reply that completes in this call wins over a deadline
    // that has just passed. A request begun at 100 with a limit of 15 fails in the first Pump at
    // 115 or later.
    for (auto& request : s.pending) {
        if (!request->isDone() && now >= request->deadline()) {
            s.transport->Cancel(*request);
            request->Fail(HttpRequest::TimeLimitError(request->timeLimit()));
        }
    }
    // Finished requests leave the list after the loop, as erasing inside it would upset the
    // iteration. Until then pendingCount still includes them.
    std::erase_if(s.pending, [](const HttpRequestPtr& r) { return r->isDone(); });
}

void Http::CancelAll() {
    auto& s = S();
    // The list is taken out first, so the loop walks one that no new request can join.
    auto pending = std::move(s.pending);
    s.pending.clear();
    for (auto& request : pending) {
        if (s.transport) s.transport->Cancel(*request);
        request->Fail("cancelled");
    }
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
    // Must come before the swap: the old transport has to cancel its own requests while it still
    // exists.
    CancelAll();
    S().transport = std::move(transport);
}

size_t Http::pendingCount() {
    return S().pending.size();
}

void Http::SetDefaultTimeLimit(double seconds) {
    // Requests already begun keep the limit they were given; an unusable value restores the
    // built-in default.
    S().defaultTimeLimit = seconds > 0 && std::isfinite(seconds) ? seconds : kDefaultTimeLimit;
}

double Http::defaultTimeLimit() {
    return S().defaultTimeLimit;
}

// Pending deadlines are not converted, so after a change they are compared with the new clock's
// readings.
void Http::SetClock(std::function<double()> now) {
    S().clock = std::move(now);
}

double Http::Now() {
    return S().clock ? S().clock() : SteadySeconds();
}

bool Http::IsAllowedUrl(std::string_view url) {
    constexpr size_t kMaxUrl = 8192;
    if (url.empty() || url.size() > kMaxUrl) return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        // Refuses spaces, line breaks and other control characters anywhere in the address; bytes
        // above 0x7f pass.
        if (u <= 0x20 || u == 0x7f) return false;
    }
    size_t sep = url.find("://");
    if (sep == std::string_view::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, sep))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    std::string_view rest = url.substr(sep + 3);
    // With no path, query or fragment this is npos, and substr then takes all the rest.
    size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    // A host is needed; "user@" alone is not one.
    size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

std::string Http::EncodeForm(const HttpFields& fields) {
    static const char hex[] = "0123456789ABCDEF";
    auto encode = [](std::string& out, std::string_view text) {
        for (char c : text) {
            // Unsigned, because a negative char would give a negative index into the hex digits.
            // Bytes are encoded one by one: "a b&c" becomes "a+b%26c".
            auto u = static_cast<unsigned char>(c);
            if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
                u == '.' || u == '_' || u == '~') {
                out += c;
            } else if (u == ' ') {
                out += '+';
            } else {
                out += '%';
                out += hex[u >> 4];
                out += hex[u & 15];
            }
        }
    };
    std::string body;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) body += '&';
        encode(body, fields[i].first);
        body += '=';
        encode(body, fields[i].second);
    }
    return body;
}

// A null request counts as done, so waiting on one does not hang. The condition holds its own
// reference, keeping the request alive while a routine waits.
WaitAwaiter WaitForRequest(const HttpRequestPtr& request) {
    return WaitUntil([request] { return !request || request->isDone(); });
}

}  // namespace engine
