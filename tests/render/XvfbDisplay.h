// Makes sure an X display exists for window tests and benchmarks: when DISPLAY is unset it starts
// a private Xvfb on a free display number, points DISPLAY at it and stops it at exit. Rendering
// goes through Mesa's software GL so results do not depend on a GPU.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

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
        for (int n = 91; n < 160; ++n) {
            std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (Exists(lock) || Exists(socket)) continue;
            std::string name = ":" + std::to_string(n);
            const char* argv[] = {"Xvfb",         name.c_str(), "-screen", "0",
                                  "1024x1024x24", "-nolisten",  "tcp",     nullptr};
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            pid_t pid = 0;
            int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
            posix_spawn_file_actions_destroy(&actions);
            if (rc != 0) continue;
            // Ready once its socket is there; a server that exits early lost a race for the number.
            for (int wait = 0; wait < 200; ++wait) {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) {
                    pid = 0;
                    break;
                }
                if (Exists(socket)) {
                    pid_ = pid;
                    setenv("DISPLAY", name.c_str(), 1);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
            }
            if (pid) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
        problem_ = "could not start Xvfb on any display from :91 to :159";
    }
    ~XvfbDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    static bool Exists(const std::string& path) {
        struct stat st;
        return stat(path.c_str(), &st) == 0;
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
