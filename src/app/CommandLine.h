// The program's command line: what each flag sets, and the usage text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    std::string dataDir;
    uint64_t seed = 0;
    bool seedGiven = false;
    int64_t frames = -1;  // -1: until the player quits
    double frameTime = 1.0 / 60.0;
    bool frameTimeGiven = false;  // in the window too: simulated time, one fixed step a frame
    int drawEvery = 1;            // the window draws one frame in this many (screenshots always)
    std::string script;
    std::string dumpState;
    std::string screenshot;
    std::string server;
    std::string lang;
    std::string deviceId;
    std::string ads = "available";
    int windowWidth = 540, windowHeight = 960;
    bool help = false;
};

// Parses argv; on a bad or unknown argument returns nothing and sets `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error);
const char* UsageText();
