// The board server's HTTP side: every script the game calls under "/Tolvenka/Tolvenka/",
// answered from a BoardStore. It keeps no state of its own between requests, so any number of
// processes can serve one shared store.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "BoardStore.h"

namespace httplib {
class Server;
class Request;
}  // namespace httplib

namespace board {

class BoardServer {
  public:
    // `dataDir` holds the optional avatar pictures ("Avatars/") and terrain bundle
    // ("AssetBundles/"); `now` gives the time in Unix seconds (the system clock unless set).
    BoardServer(BoardStore& store, std::string dataDir, std::function<int64_t()> now = {});
    ~BoardServer();

    // Binds and serves until Stop; false when the address cannot be bound.
    bool Bind(const std::string& host, int port);
    int port() const { return port_; }
    void Serve();
    void Stop();

    // The replies, without HTTP, for the tests.
    std::string PostScore(const httplib::Request& req);
    std::string GetBoard(const httplib::Request& req, BoardKind kind);
    std::string PostLike(const httplib::Request& req);
    std::string PostTopper(const httplib::Request& req);
    std::string GetTopper(const httplib::Request& req);
    std::string GetDaily(DailyKind kind);

    // One row as the game reads it: nine fields joined by ";".
    static std::string RowText(const BoardRow& row, int week, int64_t secondsLeft);

  private:
    int64_t Now() const;
    void Route();

    BoardStore& store_;
    std::string dataDir_;
    std::function<int64_t()> now_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
};

}  // namespace board
