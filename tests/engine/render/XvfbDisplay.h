// Makes sure an X display exists for window tests and benchmarks: when DISPLAY is unset it starts
// a private Xvfb on a free display number, points DISPLAY at it and stops it at exit. Rendering
// goes through Mesa's software GL so results do not depend on a GPU.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

class XvfbDisplay {
  public:
    // Returns an empty string when a display is ready, otherwise why there is none.
    static const std::string& Ensure() {
        static XvfbDisplay instance;
        return instance.problem_;
    }

  private:
    XvfbDisplay() {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        const char* display = std::getenv("DISPLAY");
        if (display && *display) return;
        if (!FindProgram("Xvfb")) {
            problem_ = "Xvfb is not installed and DISPLAY is unset (scripts/setup installs xvfb)";
            return;
        }
        // Xvfb picks a free display number itself and writes it to the pipe, so parallel test
        // programs never race for the same number.
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            problem_ = "could not make a pipe to start Xvfb";
            return;
        }
        const char* argv[] = {"Xvfb",         "-displayfd", "3",   "-screen", "0",
                              "1024x1024x24", "-nolisten",  "tcp", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            problem_ = "could not start Xvfb";
            return;
        }
        std::string number;
        pollfd pfd{fds[0], POLLIN, 0};
        // The number ends with a newline once the server is ready for clients.
        while (number.find('\n') == std::string::npos && poll(&pfd, 1, 10000) > 0) {
            char buf[16];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
        }
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
        if (number.empty()) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            problem_ = "Xvfb started but reported no display";
            return;
        }
        pid_ = pid;
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~XvfbDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    static bool FindProgram(const char* name) {
        const char* path = std::getenv("PATH");
        std::string dirs = path ? path : "/usr/bin:/bin";
        size_t start = 0;
        while (start <= dirs.size()) {
            size_t end = dirs.find(':', start);
            if (end == std::string::npos) end = dirs.size();
            std::string candidate = dirs.substr(start, end - start) + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return true;
            start = end + 1;
        }
        return false;
    }

    pid_t pid_ = 0;
    std::string problem_;
};
