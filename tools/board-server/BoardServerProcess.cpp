// A board-server program run by a test (see BoardServerProcess.h).
#include "BoardServerProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace board {

// The child's standard output becomes the pipe, and the parent blocks until one line or end of
// file arrives. A failed pipe or exec, or a program that prints nothing, leaves the address empty.
BoardServerProcess::BoardServerProcess(const std::string& program, const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        std::vector<std::string> copy = args;
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; _exit keeps the forked copy from flushing the parent's
        // buffered output again.
        _exit(127);
    }
    // While the parent kept this end open, a silent child's exit would never give end of file.
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    char line[256] = {};
    if (f && std::fgets(line, sizeof line, f)) address_ = line;
    if (f) std::fclose(f);
    while (!address_.empty() && (address_.back() == '\n' || address_.back() == '\r')) address_.pop_back();
}

BoardServerProcess::~BoardServerProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace board
