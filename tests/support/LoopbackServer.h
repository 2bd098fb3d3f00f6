// An HTTP/1.1 test server (cpp-httplib) on 127.0.0.1 at a free port chosen by the system, serving
// on background threads with handlers the test installs: a reply, a delay, or no answer until the
// server stops.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

class LoopbackServer {
  public:
    struct Request {
        std::string method;
        std::string target;  // path and query as sent
        std::string path;
        std::string query;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body{};
    };
    struct Reply {
        int status = 200;
        std::string body{};
        std::string contentType = "text/plain; charset=utf-8";
        std::vector<std::pair<std::string, std::string>> headers{};  // more reply headers
        double delaySeconds = 0;                                     // cut short when the server stops
        bool neverAnswer = false;  // holds the connection until the server stops
        bool noLength = false;     // no Content-Length: the body ends when the connection closes
        // With a length: the body goes out in pieces of this many bytes, a pause before each
        // piece after the first (cut short when the server stops).
        size_t pieceBytes = 0;
        double pieceSeconds = 0;
    };
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();  // stops and joins every thread; bounded even with requests held open
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool ok() const { return port_ > 0; }
    int port() const { return port_; }
    std::string Url(std::string_view path) const;  // "http://127.0.0.1:PORT" + path

    void Handle(std::string path, Handler handler);
    void Handle(std::string path, Reply reply);
    std::vector<Request> requests() const;

  private:
    bool WaitStopping(double seconds);  // true when the server began to stop

    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::map<std::string, Handler> handlers_;
    std::vector<Request> requests_;
    std::thread listener_;
};
