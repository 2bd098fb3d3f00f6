/*
 * Turns the program's argument list into a CommandLine value, or into one error text.
 * ParseCommandLine walks the arguments once from left to right, taking an option's value from the
 * argument after it and stopping at the first bad one. The small parsers above it turn text into
 * numbers and sizes and report failure by returning false, while the limits that belong to a
 * single option are tested in that option's branch. UsageText repeats those options, defaults and
 * modes as plain text, so a change to the parsing has to be made there as well.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace {

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12x" leaves p before the end and fails, though out already holds 12. A leading space or plus
// sign and a value beyond 64 bits fail too.
bool ParseInt(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseUnsigned(const std::string& s, uint64_t& out) {
    if (s.empty() || s[0] == '-') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// from_chars reads "inf" and "nan" as valid numbers, hence the isfinite test. The decimal sign is
// a point in every locale.
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// "540x960" splits at index 3 into 540 and 960. "540x" gives an empty second part and "1x2x3"
// gives "2x3", both of which ParseInt refuses. w and h are written only once both sides are within
// 64 to 8192, which also keeps the casts to int lossless.
bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    int64_t a, b;
    if (!ParseInt(s.substr(0, x), a) || !ParseInt(s.substr(x + 1), b)) return false;
    if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

const char* const kAdsModes[] = {"available", "unavailable",  "fail-load",
                                 "fail-open", "closed-early", "earned"};

}  // namespace

const char* UsageText() {
    return "usage: endless-runner [--headless] [--data-dir DIR] [--seed N] [--frames N] [--frame-time S]\n"
           "                      [--draw-every N]\n"
           "                      [--script FILE] [--dump-state FILE] [--screenshot FILE] [--server URL]\n"
           "                      [--lang CODE] [--device-id TEXT] [--ads MODE] [--window WxH]\n"
           "  --headless         run without a window, sound card or GPU (fixed frame time)\n"
           "  --data-dir DIR     where settings are kept (default $XDG_DATA_HOME/endless-runner)\n"
           "  --seed N           seed of the random source\n"
           "  --frames N         stop after N frames\n"
           "  --frame-time S     seconds per frame (default 1/60 headless; the window's own pace otherwise)\n"
           "  --draw-every N     the window draws one frame in N (a fast recording; screenshots still show\n"
           "                     the frame they are taken at)\n"
           "  --script FILE      play timed input from FILE\n"
           "  --dump-state FILE  write the game state as JSON when the program ends\n"
           "  --screenshot FILE  save the last frame as PNG (window only)\n"
           "  --server URL       address of the game's server\n"
           "  --lang CODE        system language (e.g. en, ru, ja)\n"
           "  --device-id TEXT   device identifier to use instead of the stored one\n"
           "  --ads MODE         rewarded videos: available, unavailable, fail-load, fail-open,\n"
           "                     closed-early or earned\n"
           "  --window WxH       window size in pixels (default 540x960)\n";
}

// Every element of args is treated as an option, so the program's own name must be left out by the
// caller. error may be null and is written only on failure.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine cl;
    auto fail = [&](const std::string& why) -> std::optional<CommandLine> {
        if (error) *error = why;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index past the value. The next argument is taken whatever it looks
        // like: "--script --headless" names a script called "--headless" and does not turn
        // headless on.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the list still gives an
            // error.
            cl.help = true;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir) || cl.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (a == "--seed") {
            if (!value(v) || !ParseUnsigned(v, cl.seed)) return fail("--seed needs a whole number");
            cl.seedGiven = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseInt(v, cl.frames) || cl.frames < 0) return fail("--frames needs a count");
        } else if (a == "--frame-time") {
            if (!value(v) || !ParseDouble(v, cl.frameTime) || cl.frameTime <= 0 || cl.frameTime > 1)
                return fail("--frame-time needs seconds between 0 and 1");
            cl.frameTimeGiven = true;
        } else if (a == "--draw-every") {
            int64_t every = 0;
            if (!value(v) || !ParseInt(v, every) || every < 1 || every > 600)
                return fail("--draw-every needs a count from 1 to 600");
            cl.drawEvery = static_cast<int>(every);
        } else if (a == "--script") {
            if (!value(cl.script) || cl.script.empty()) return fail("--script needs a file");
        } else if (a == "--dump-state") {
            if (!value(cl.dumpState) || cl.dumpState.empty()) return fail("--dump-state needs a file");
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot) || cl.screenshot.empty()) return fail("--screenshot needs a file");
        } else if (a == "--server") {
            // rfind from position 0 can match only at the very start, so this is a prefix test; an
            // empty value fails it as well.
            if (!value(cl.server) ||
                (cl.server.rfind("http://", 0) != 0 && cl.server.rfind("https://", 0) != 0))
                return fail("--server needs an http or https address");
        } else if (a == "--lang") {
            if (!value(cl.lang) || cl.lang.empty() || cl.lang.size() > 32)
                return fail("--lang needs a language code");
        } else if (a == "--device-id") {
            if (!value(cl.deviceId) || cl.deviceId.empty() || cl.deviceId.size() > 128)
                return fail("--device-id needs a text of 1 to 128 characters");
        } else if (a == "--ads") {
            if (!value(cl.ads)) return fail("--ads needs a mode");
            bool known = false;
            for (const char* m : kAdsModes) known |= cl.ads == m;
            if (!known) return fail("unknown --ads mode \"" + cl.ads + "\"");
        } else if (a == "--window") {
            if (!value(v) || !ParseSize(v, cl.windowWidth, cl.windowHeight))
                return fail("--window needs a size like 540x960");
        } else {
            return fail("unknown argument \"" + a + "\"");
        }
    }
    // Options are not checked against each other, and a repeated one keeps its last value.
    return cl;
}
