// A new player's first minute in each of the 11 languages, drawn in the window under Xvfb: the
// shop's three tabs, the first-run guide, the run and the revive box, saved as pictures in the
// tests' output folder (test-output/languages beside the program) for a person to look at. One
// window start a language, in fixed steps, so the script plays as it does headless. Every label
// of the shop's cards must fit its rectangle, and each view must be a real frame.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/core/Assets.h"
#include "engine/net/PictureDecoder.h"
#include "engine/render/XvfbDisplay.h"
#include "state/Modules.h"
#include "support/Scenario.h"

namespace {

scenario::fs::path OutputFolder() {
    const auto dir = scenario::fs::path(ER_PROGRAM_PATH).parent_path() / "test-output" / "languages";
    scenario::fs::create_directories(dir);
    return dir;
}

nlohmann::json ReadJson(const scenario::fs::path& file) {
    std::ifstream in(file);
    if (!in) return {};
    return nlohmann::json::parse(in, nullptr, false);
}

// Colours told apart at 5 bits a channel of a decoded picture; 0 when it does not decode.
size_t Colours(const scenario::fs::path& file, int* width, int* height) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto t = engine::PictureDecoder::Decode(bytes, file.string(), &error);
    if (!t) return 0;
    *width = t->width;
    *height = t->height;
    std::set<uint32_t> seen;
    for (size_t i = 0; i + 3 < t->rgba.size(); i += 4)
        seen.insert((t->rgba[i] >> 3) << 10 | (t->rgba[i + 1] >> 3) << 5 | (t->rgba[i + 2] >> 3));
    return seen.size();
}

bool Contains(const std::string& path, const char* part) {
    return path.find(part) != std::string::npos;
}

// The shop's tab, the guide's first hint and the revive box as a new player meets them: the
// guide is followed move by move, the double tap rides the hoverboard, and the run goes on
// until the hero crashes for good.
constexpr const char* kViews[] = {"shop", "boosts", "free", "guide", "run", "revive"};

std::string Script(const scenario::fs::path& out, const scenario::fs::path& dumps, const std::string& lang) {
    std::string s;
    auto at = [&s](double t, const std::string& action) { s += std::to_string(t) + " " + action + "\n"; };
    // A view: its picture and its dump at the same moment.
    auto view = [&](double t, const char* name) {
        at(t, "screenshot " + (out / (std::string(name) + "-" + lang + ".png")).string());
        at(t, "dump " + (dumps / (std::string(name) + ".json")).string());
    };
    at(9.5, "press ButtonShopClick");
    view(11.0, "shop");
    at(11.2, "press ButtonUpgradesClick");
    view(12.5, "boosts");
    at(12.7, "press ButtonFreeStuffClicked");
    view(13.5, "free");
    at(14.0, "press ButtonPlayClick");
    view(15.9, "guide");
    at(16.0, "swipe left");
    at(17.0, "swipe right");
    at(18.0, "swipe up");
    at(19.5, "swipe down");
    at(21.0, "tap 240 400");
    at(21.1, "tap 240 400");
    view(24.0, "run");
    at(24.1, "quit");
    return s;
}

// The next start, past the guide: the run meets an obstacle and the revive box opens.
std::string ReviveScript(const scenario::fs::path& out, const scenario::fs::path& dumps,
                         const std::string& lang) {
    const std::string shot = (out / ("revive-" + lang + ".png")).string();
    return "9.5 tap 240 400\n17.0 screenshot " + shot + "\n17.0 dump " + (dumps / "revive.json").string() +
           "\n17.1 quit\n";
}

}  // namespace

class LanguagesScreenshotTest : public ::testing::TestWithParam<const char*> {};

TEST_P(LanguagesScreenshotTest, TheShopGuideRunAndReviveBoxAreDrawnAndTheShopsCardsHoldTheirTexts) {
    const std::string& problem = XvfbDisplay::Ensure();
    if (!problem.empty()) GTEST_SKIP() << problem;
    // The window's GL driver keeps caches that only show up as leaks once it is unloaded.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const std::string lang = GetParam();
    const auto out = OutputFolder();
    scenario::Folder folder;
    // A first start in that language (boot page, privacy answer) chooses it for good.
    const auto first = folder.path() / "first.txt";
    std::ofstream(first) << "2.5 press NextButtonClick\n4.0 press ButtonStartPlayingClicked\n";
    const auto boot =
        scenario::RunProgram({"--headless", "--lang", lang, "--data-dir", folder.data().string(), "--frames",
                              "720", "--script", first.string()});
    ASSERT_EQ(boot.exitCode, 0) << boot.errors;

    const auto dumps = folder.path() / "dumps";
    scenario::fs::create_directories(dumps);
    for (const char* view : kViews) scenario::fs::remove(out / (std::string(view) + "-" + lang + ".png"));
    const auto script = folder.path() / "views.txt";
    std::ofstream(script) << Script(out, dumps, lang);
    const auto r = scenario::RunProgram({"--data-dir", folder.data().string(), "--window", "480x800",
                                         "--seed", "1", "--frame-time", "0.0166666667", "--draw-every", "600",
                                         "--frames", "2400", "--script", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The guide now waits at its drone: the revive box is met on a run past it.
    scenario::Seed(folder, [] {
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
    });
    const auto reviveScript = folder.path() / "revive.txt";
    std::ofstream(reviveScript) << ReviveScript(out, dumps, lang);
    const auto again = scenario::RunProgram({"--data-dir", folder.data().string(), "--window", "480x800",
                                             "--seed", "1", "--frame-time", "0.0166666667", "--frames",
                                             "1400", "--script", reviveScript.string()});
    ASSERT_EQ(again.exitCode, 0) << again.errors;

    for (const char* view : kViews) {
        SCOPED_TRACE(view);
        int w = 0, h = 0;
        const auto file = out / (std::string(view) + "-" + lang + ".png");
        EXPECT_GT(Colours(file, &w, &h), 200u) << "a blank, flat or missing frame: " << file;
        EXPECT_EQ(w, 480);
        EXPECT_EQ(h, 800);
    }

    // Every card of the three tabs: its title, note, stock, price and button texts each inside
    // their rectangle, wrapped and shrunk as far as it takes.
    for (const char* tab : {"shop", "boosts", "free"}) {
        SCOPED_TRACE(tab);
        const auto dump = ReadJson(dumps / (std::string(tab) + ".json"));
        ASSERT_TRUE(dump.is_object());
        int cards = 0;
        for (const auto& label : dump["ui"]["labels"]) {
            const std::string path = label.value("path", "");
            if (!Contains(path, "/ContentList/")) continue;
            ++cards;
            EXPECT_TRUE(label.value("fits", false)) << path << ": \"" << label.value("text", "") << "\"";
            EXPECT_FALSE(label.value("text", "").empty()) << path;
        }
        EXPECT_GE(cards, 10) << "the tab shows its cards";
    }

    const auto guide = ReadJson(dumps / "guide.json");
    ASSERT_TRUE(guide.is_object());
    EXPECT_NE(scenario::LabelEnding(guide, "TextGuide"), "<none>") << "the guide's first hint shows";
    EXPECT_EQ(guide["run"].value("stepGuide", -1), 0);
    const auto run = ReadJson(dumps / "run.json");
    ASSERT_TRUE(run.is_object());
    EXPECT_EQ(run.value("statusGameName", ""), "play") << "the guide is over and the run goes on";
    const auto revive = ReadJson(dumps / "revive.json");
    ASSERT_TRUE(revive.is_object());
    const auto& shown = revive["boxes"]["shown"];
    EXPECT_GE(shown.value("mesSaveMeFullBox", 0) + shown.value("mesSaveMeBox", 0), 1)
        << revive["boxes"].dump();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagesScreenshotTest,
                         ::testing::Values("en", "ru", "fr", "de", "es", "pt", "ar", "ja", "ko", "zh", "vi"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });
