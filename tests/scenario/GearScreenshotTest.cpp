// The gear page's four tabs drawn in the window under Xvfb in English, Arabic and Japanese,
// saved as pictures in the tests' output folder (test-output/gear beside the program) for a
// person to look at; each picture must be a real, full frame with the tab's title in the
// player's language.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "engine/render/XvfbDisplay.h"
#include "support/Scenario.h"
#include "support/Screenshots.h"

using screenshots::OutputFolder;
using screenshots::PngSize;

namespace {

struct Language {
    const char* lang;
    const char* titles[4];  // of the hero, board, jetpack and boat tabs
};

// A first start in the language, then each tab of the gear page in the window.
void ShootEveryTab(const Language& language) {
    const std::string& problem = XvfbDisplay::Ensure();
    if (!problem.empty()) GTEST_SKIP() << problem;
    // The window's GL driver keeps caches that only show up as leaks once it is unloaded.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const auto out = OutputFolder("gear");
    const struct {
        const char* name;
        const char* tab;
    } tabs[] = {{"hero", "ButtonBuyHeroClick"},
                {"boards", "ButtonBuySkisClick"},
                {"jetpack", "ButtonBuyJetpackClick"},
                {"boats", "ButtonBuyBoatClick"}};
    scenario::Folder folder;
    const auto first = folder.path() / "first.txt";
    std::ofstream(first) << "2.5 press NextButtonClick\n4.0 press ButtonStartPlayingClicked\n";
    const auto boot =
        scenario::RunProgram({"--headless", "--lang", language.lang, "--data-dir", folder.data().string(),
                              "--frames", "720", "--script", first.string()});
    ASSERT_EQ(boot.exitCode, 0) << boot.errors;
    for (int t = 0; t < 4; ++t) {
        const auto script = folder.path() / "view.txt";
        std::ofstream(script) << "9.5 press ButtonHeroClick\n10.0 press " << tabs[t].tab << "\n";
        const auto picture = out / (std::string(tabs[t].name) + "-" + language.lang + ".png");
        const auto dump = folder.path() / "dump.json";
        scenario::fs::remove(picture);
        const auto r = scenario::RunProgram(
            {"--data-dir", folder.data().string(), "--frames", "690", "--script", script.string(), "--window",
             "480x800", "--screenshot", picture.string(), "--dump-state", dump.string()},
            dump);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        const auto [w, h] = PngSize(picture);
        EXPECT_EQ(w, 480) << picture;
        EXPECT_EQ(h, 800) << picture;
        EXPECT_GT(scenario::fs::file_size(picture), 20000u) << "an empty frame: " << picture;
        bool titled = false;
        for (const auto& l : r.dump["ui"]["labels"])
            titled = titled || l.value("text", "") == language.titles[t];
        EXPECT_TRUE(titled) << tabs[t].name << " is not titled in " << language.lang;
    }
}

}  // namespace

TEST(GearScreenshotTest, EveryTabInEnglish) {
    ShootEveryTab({"en", {"HERO", "BOARDS", "JETPACK", "BOATS"}});
}

TEST(GearScreenshotTest, EveryTabInArabic) {
    ShootEveryTab({"ar", {"البطل", "BOARDS", "JETPACK", "BOATS"}});
}

TEST(GearScreenshotTest, EveryTabInJapanese) {
    ShootEveryTab({"ja", {"ヒーロー", "BOARDS", "JETPACK", "BOATS"}});
}
