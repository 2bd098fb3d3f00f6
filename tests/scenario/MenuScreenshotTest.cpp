// The menu, its settings box and the shop drawn in the window under Xvfb in English, Arabic and
// Japanese, saved as pictures in the tests' output folder (test-output/menu beside the program)
// for a person to look at; each picture must be a real, full frame.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "engine/render/XvfbDisplay.h"
#include "support/Scenario.h"

namespace {

// The output folder beside the built program.
scenario::fs::path OutputFolder() {
    const auto dir = scenario::fs::path(ER_PROGRAM_PATH).parent_path() / "test-output" / "menu";
    scenario::fs::create_directories(dir);
    return dir;
}

// A PNG's width and height from its header, or 0 x 0.
std::pair<int, int> PngSize(const scenario::fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

}  // namespace

TEST(MenuScreenshotTest, TheMenuSettingsAndShopInEnglishArabicAndJapanese) {
    const std::string& problem = XvfbDisplay::Ensure();
    if (!problem.empty()) GTEST_SKIP() << problem;
    // The window's GL driver keeps caches that only show up as leaks once it is unloaded; the
    // pictures are what this test is about.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const auto out = OutputFolder();
    const struct {
        const char* lang;
        const char* settingsTitle;
    } languages[] = {{"en", "SETTINGS"}, {"ar", "إعدادات"}, {"ja", "設定"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.lang);
        // A first start in that language (boot page, privacy answer) chooses it for good.
        scenario::Folder folder;
        const auto first = folder.path() / "first.txt";
        std::ofstream(first) << "2.5 press NextButtonClick\n4.0 press ButtonStartPlayingClicked\n";
        const auto boot =
            scenario::RunProgram({"--headless", "--lang", language.lang, "--data-dir", folder.data().string(),
                                  "--frames", "720", "--script", first.string()});
        ASSERT_EQ(boot.exitCode, 0) << boot.errors;
        const struct {
            const char* name;
            const char* script;
        } views[] = {{"menu", "# the menu\n"},
                     {"settings", "9.5 press ButtonSettingClick\n"},
                     {"shop", "9.5 press ButtonShopClick\n"}};
        for (const auto& view : views) {
            const auto script = folder.path() / "view.txt";
            std::ofstream(script) << view.script;
            const auto picture = out / (std::string(view.name) + "-" + language.lang + ".png");
            const auto dump = folder.path() / "dump.json";
            scenario::fs::remove(picture);
            const auto r = scenario::RunProgram(
                {"--data-dir", folder.data().string(), "--frames", "660", "--script", script.string(),
                 "--window", "480x800", "--screenshot", picture.string(), "--dump-state", dump.string()},
                dump);
            ASSERT_EQ(r.exitCode, 0) << r.errors;
            const auto [w, h] = PngSize(picture);
            EXPECT_EQ(w, 480) << picture;
            EXPECT_EQ(h, 800) << picture;
            EXPECT_GT(scenario::fs::file_size(picture), 20000u) << "an empty frame: " << picture;
            if (std::string(view.name) == "settings") {
                bool titled = false;
                for (const auto& l : r.dump["ui"]["labels"])
                    titled = titled || l.value("text", "") == language.settingsTitle;
                EXPECT_TRUE(titled) << "the settings box is not in " << language.lang;
            }
        }
    }
}
