// The loopback test server over cpp-httplib. Every wait in a handler watches the stop flag, so
// the destructor never hangs on a request that is held open.
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace {

// Serves HTTP on a loopback port chosen by the system, from a listener thread started by the
// constructor. Each request is logged, then answered by the handler registered for its exact path,
// or with 404 when there is none. One mutex guards the log, the handler table and the stop wait,
// since tests use them while requests are being served.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.method = req.method;
        r.target = req.target;
        r.path = req.path;
        size_t q = req.target.find('?');
        r.query = q == std::string::npos ? "" : req.target.substr(q + 1);
        // Names are lowered because HTTP header names ignore case. A repeated header keeps only
        // its last value.
        for (auto& [name, value] : req.headers) r.headers[Lower(name)] = value;
        r.body = req.body;
        Handler handler;
        {
            // The handler is copied out so that it runs after the lock is released; it may then
            // call Handle or requests(), which take this same non-recursive mutex.
            std::lock_guard lock(mutex_);
            requests_.push_back(r);
            auto it = handlers_.find(r.path);
            if (it != handlers_.end()) handler = it->second;
        }
        Reply reply;
        if (handler) reply = handler(r);
        else reply = Reply{404, "not found"};
        if (reply.neverAnswer) {
            WaitStopping(3600);
            res.status = 503;
            return;
        }
        if (reply.delaySeconds > 0 && WaitStopping(reply.delaySeconds)) {
            res.status = 503;
            return;
        }
        res.status = reply.status;
        for (auto& [name, value] : reply.headers) res.set_header(name, value);
        if (reply.noLength) {
            auto body = std::make_shared<std::string>(reply.body);
            // Without a length the reply goes out chunked. The provider is called again after each
            // write: the first call sends the whole body, the next finds the offset at its end and
            // finishes. The body is shared because the provider runs after this lambda has
            // returned.
            res.set_chunked_content_provider(reply.contentType, [body](size_t offset, httplib::DataSink& sink) {
                if (offset < body->size()) sink.write(body->data() + offset, body->size() - offset);
                else sink.done();
                return true;
            });
        } else if (reply.pieceBytes > 0) {
            auto body = std::make_shared<std::string>(reply.body);
            res.set_content_provider(body->size(), reply.contentType,
                                     [this, body, piece = reply.pieceBytes, pause = reply.pieceSeconds](
                                         size_t offset, size_t length, httplib::DataSink& sink) {
                                         // The pause comes before every piece but the first: 10
                                         // bytes in pieces of 4 go out as 4, 4 and 2 with two
                                         // pauses. Returning false when stopping breaks off the
                                         // response.
                                         if (offset > 0 && WaitStopping(pause)) return false;
                                         sink.write(body->data() + offset, std::min(piece, length));
                                         return true;
                                     });
        } else {
            res.set_content(reply.body, reply.contentType);
        }
    };
    for (const char* pattern : {".*"}) {
        server_->Get(pattern, serve);
        server_->Post(pattern, serve);
        server_->Put(pattern, serve);
        server_->Delete(pattern, serve);
    }
    // One request per connection, so no idle kept-alive connection occupies a worker.
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return;
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the listener runs would be missed: wait until it serves (bounded).
    for (int i = 0; i < 2000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex keeps a waiter from missing the wake-up between testing
        // the flag and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    // Not joinable when binding failed, as the constructor then returned before starting the
    // thread.
    if (listener_.joinable()) listener_.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::Handle(std::string path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[std::move(path)] = std::move(handler);
}

void LoopbackServer::Handle(std::string path, Reply reply) {
    Handle(std::move(path), [reply](const Request&) { return reply; });
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// True means the server is stopping, false that the full time passed. The flag is tested before
// sleeping, so a wait begun after the stop returns at once. The mutex is released while waiting,
// so other requests go on.
bool LoopbackServer::WaitStopping(double seconds) {
    std::unique_lock lock(mutex_);
    return stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_.load(); });
}
