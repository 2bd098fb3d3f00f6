// The menu, its settings box and the shop drawn in the window under Xvfb in English, Arabic and
// Japanese (one test each), saved as pictures in the tests' output folder (test-output/menu
// beside the program) for a person to look at; each picture must be a real, full frame: many
// colours, each view unlike the others, the settings box drawn where the plain menu shows none.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "engine/core/Assets.h"
#include "engine/net/PictureDecoder.h"
#include "engine/render/XvfbDisplay.h"
#include "support/Scenario.h"

namespace {

// The output folder beside the built program.
scenario::fs::path OutputFolder() {
    const auto dir = scenario::fs::path(ER_PROGRAM_PATH).parent_path() / "test-output" / "menu";
    scenario::fs::create_directories(dir);
    return dir;
}

engine::TexturePtr Decode(const scenario::fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto picture = engine::PictureDecoder::Decode(bytes, file.string(), &error);
    EXPECT_TRUE(picture) << error;
    return picture;
}

// Colours told apart at 5 bits a channel: a frame of flat fills or a blank screen has few.
size_t Colours(const engine::Texture& t) {
    std::set<uint32_t> seen;
    for (size_t i = 0; i + 3 < t.rgba.size(); i += 4)
        seen.insert((t.rgba[i] >> 3) << 10 | (t.rgba[i + 1] >> 3) << 5 | (t.rgba[i + 2] >> 3));
    return seen.size();
}

// The share of pixels of the box (x0, y0)-(x1, y1) that differ clearly between two pictures.
double Differs(const engine::Texture& a, const engine::Texture& b, int x0, int y0, int x1, int y1) {
    if (a.width != b.width || a.height != b.height) return 1;
    int changed = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const size_t i =
                (static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 4;
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(a.rgba[i + c] - b.rgba[i + c]);
            if (d > 48) ++changed;
        }
    return all ? static_cast<double>(changed) / all : 0;
}

}  // namespace

struct Language {
    const char* lang;
    const char* settingsTitle;
};

// One test a language, so each has the whole time limit for its four starts of the program.
class MenuScreenshotTest : public ::testing::TestWithParam<Language> {};

TEST_P(MenuScreenshotTest, TheMenuSettingsAndShopAreRealDistinctFrames) {
    const std::string& problem = XvfbDisplay::Ensure();
    if (!problem.empty()) GTEST_SKIP() << problem;
    // The window's GL driver keeps caches that only show up as leaks once it is unloaded; the
    // pictures are what this test is about.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const auto out = OutputFolder();
    const Language languages[] = {GetParam()};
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
        std::map<std::string, engine::TexturePtr> shots;
        for (const auto& view : views) {
            const auto script = folder.path() / "view.txt";
            std::ofstream(script) << view.script;
            const auto file = out / (std::string(view.name) + "-" + language.lang + ".png");
            const auto dump = folder.path() / "dump.json";
            scenario::fs::remove(file);
            const auto r = scenario::RunProgram(
                {"--data-dir", folder.data().string(), "--frames", "660", "--script", script.string(),
                 "--window", "480x800", "--screenshot", file.string(), "--dump-state", dump.string()},
                dump);
            ASSERT_EQ(r.exitCode, 0) << r.errors;
            auto picture = Decode(file);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->width, 480) << file;
            EXPECT_EQ(picture->height, 800) << file;
            EXPECT_GT(Colours(*picture), 200u) << "a blank or flat frame: " << file;
            shots[view.name] = picture;
            if (std::string(view.name) == "settings") {
                bool titled = false;
                for (const auto& l : r.dump["ui"]["labels"])
                    titled = titled || l.value("text", "") == language.settingsTitle;
                EXPECT_TRUE(titled) << "the settings box is not in " << language.lang;
            }
        }
        ASSERT_EQ(shots.size(), 3u);
        // The shop replaces the menu; the settings box covers the middle of the menu.
        EXPECT_GT(Differs(*shots["menu"], *shots["shop"], 0, 0, 480, 800), 0.3);
        EXPECT_GT(Differs(*shots["settings"], *shots["shop"], 0, 0, 480, 800), 0.3);
        EXPECT_GT(Differs(*shots["menu"], *shots["settings"], 60, 250, 420, 550), 0.3);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuScreenshotTest,
                         ::testing::Values(Language{"en", "SETTINGS"}, Language{"ar", "إعدادات"},
                                           Language{"ja", "設定"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.lang);
                         });
