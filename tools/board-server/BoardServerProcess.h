// A board-server program started by a test or the benchmark: it runs with the given arguments,
// its address is read from its first line, and it is stopped (SIGTERM, then waited for) when
// the object goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace board {

class BoardServerProcess {
  public:
    BoardServerProcess(const std::string& program, const std::vector<std::string>& args);
    ~BoardServerProcess();
    BoardServerProcess(const BoardServerProcess&) = delete;
    BoardServerProcess& operator=(const BoardServerProcess&) = delete;

    // "http://127.0.0.1:PORT", or "" when the server did not start.
    const std::string& address() const { return address_; }

  private:
    pid_t pid_ = -1;
    std::string address_;
};

}  // namespace board
