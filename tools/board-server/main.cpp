// board-server: the game's board server. Usage:
//   board-server [--data DIR] [--port N] [--host ADDRESS] [--database URL]
// Serves on 127.0.0.1 unless told otherwise and prints its address on its first line. The
// boards are kept in DIR (SQLite) unless --database names a PostgreSQL database, which several
// servers can share.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "BoardServer.h"
#include "BoardStore.h"

namespace {
board::BoardServer* running = nullptr;
void OnSignal(int) {
    if (running) running->Stop();
}
}  // namespace

int main(int argc, char** argv) {
    std::string data = "board-data", host = "127.0.0.1", database;
    int port = 8642;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--data" && hasValue)
            data = argv[++i];
        else if (a == "--host" && hasValue)
            host = argv[++i];
        else if (a == "--database" && hasValue)
            database = argv[++i];
        else if (a == "--port" && hasValue) {
            try {
                port = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                port = -1;
            }
            if (port < 0 || port > 65535) {
                std::fprintf(stderr, "board-server: --port takes a number from 0 to 65535\n");
                return 2;
            }
        } else {
            std::fprintf(stderr,
                         "usage: board-server [--data DIR] [--port N] [--host ADDRESS] [--database URL]\n");
            return 2;
        }
    }
    try {
        auto store = board::OpenStore(database, data);
        store->Prepare();
        board::BoardServer server(*store, data);
        if (!server.Bind(host, port)) {
            std::fprintf(stderr, "board-server: cannot listen on %s:%d\n", host.c_str(), port);
            return 1;
        }
        std::printf("http://%s:%d\n", host.c_str(), server.port());
        std::fflush(stdout);
        running = &server;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        server.Serve();
        running = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "board-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
