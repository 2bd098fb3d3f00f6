// The main page's menu as a player meets it in the shipped game: its buttons open their boxes
// and pages and the back key brings the menu back; the shop sells hoverboards and upgrade levels
// for their price and keeps them across a restart; the settings box stores each switch at once
// and its Quit ends the game.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "state/Modules.h"
#include "support/Scenario.h"

extern char** environ;

namespace {

constexpr int kFps = 60;
constexpr double kReady = scenario::kMenuReady + 0.5;

int Frames(double seconds) {
    return static_cast<int>(seconds * kFps);
}

std::string Line(double at, const std::string& action) {
    std::ostringstream s;
    s << at << " " << action << "\n";
    return s.str();
}

// The centre of the first active button whose path ends with `suffix`.
bool FindButton(const nlohmann::json& dump, const std::string& suffix, double& x, double& y) {
    for (const auto& b : dump["ui"]["buttons"]) {
        const std::string path = b.value("path", "");
        if (path.size() >= suffix.size() &&
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
            x = b["x"];
            y = b["y"];
            return true;
        }
    }
    return false;
}

bool HasButton(const nlohmann::json& dump, const std::string& suffix) {
    double x = 0, y = 0;
    return FindButton(dump, suffix, x, y);
}

std::string LabelAt(const nlohmann::json& dump, const std::string& suffix) {
    for (const auto& l : dump["ui"]["labels"]) {
        const std::string path = l.value("path", "");
        if (path.size() >= suffix.size() &&
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
            return l.value("text", "");
    }
    return "<none>";
}

std::vector<std::string> Active(const nlohmann::json& dump) {
    return dump["pages"]["active"].get<std::vector<std::string>>();
}

// Where a button of the shop sits: opens the shop (and a tab) once and reads the dump.
void ShopButton(const std::string& tab, const std::string& suffix, double& x, double& y) {
    scenario::Folder probe;
    scenario::ReturningPlayer(probe);
    std::string script = Line(kReady, "press ButtonShopClick");
    if (!tab.empty()) script += Line(kReady + 0.5, "press " + tab);
    const auto r = scenario::Play(probe, script, Frames(kReady + 1.0));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(FindButton(r.dump, suffix, x, y)) << "no button " << suffix;
}

std::string Tap(double at, double x, double y) {
    std::ostringstream s;
    s << at << " tap " << x << " " << y << "\n";
    return s.str();
}

}  // namespace

// Every button of the main page but Play: the box (by its field, or by its class where the page
// holds it in no field, told apart by its own labels) or the page root it opens, or nothing;
// then the back key closing it, and the back key the menu's own again after that. One test a
// button, so each has the whole time limit for its starts of the program.
struct MenuButton {
    const char* operation;
    const char* box;     // in boxes.open
    const char* labels;  // the start of the paths of labels that show in the box
    const char* page;    // counted in pages.opened
};

class MenuButtonTest : public ::testing::TestWithParam<MenuButton> {};

namespace {
int LabelsUnder(const nlohmann::json& dump, const char* prefix) {
    int n = 0;
    for (const auto& l : dump["ui"]["labels"])
        if (l["path"].get<std::string>().starts_with(prefix)) ++n;
    return n;
}
}  // namespace

TEST_P(MenuButtonTest, OpensItsBoxOrPageAndTheBackKeyReturnsToTheMenu) {
    const MenuButton& row = GetParam();
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    // One spin to spend: the wheel's button waits for one.
    scenario::Seed(folder, [] {
        Modules::totalWheelSpin = 1;
        Modules::SaveSpinWheel();
    });
    const std::string press = Line(kReady, std::string("press ") + row.operation);
    const auto open = scenario::Play(folder, press, Frames(kReady + 1));
    ASSERT_EQ(open.exitCode, 0) << open.errors;
    EXPECT_EQ(open.errors.find(row.operation), std::string::npos) << "no button: " << open.errors;
    const auto& shown = open.dump["boxes"]["shown"];
    const auto& boxesOpen = open.dump["boxes"]["open"];
    if (row.box) {
        // Boxes the page holds in a field are counted; the free boxes go by their class.
        if (shown.contains(row.box)) {
            EXPECT_EQ(shown.value(row.box, 0), 1);
        }
        EXPECT_EQ(boxesOpen, nlohmann::json::array({row.box}));
    } else {
        EXPECT_TRUE(boxesOpen.empty()) << boxesOpen.dump();
    }
    if (row.labels) {
        EXPECT_GT(LabelsUnder(open.dump, row.labels), 0);
    }
    EXPECT_EQ(Active(open.dump), std::vector<std::string>{row.page ? row.page : "containMainGame"});
    if (row.page) {
        EXPECT_EQ(open.dump["pages"]["opened"].value(row.page, 0), 1);
    }
    if (std::string(row.operation) == "ButtonSpinWheel") {
        EXPECT_EQ(open.dump["pages"]["nextPageWheelSpin"], "MenuGame");
    }
    // On the plain menu the back key opens the settings box: only what opened is closed. The
    // first press of the back key closes the box or page, and only that; the second is the
    // menu's own again and opens the settings box.
    if (!row.box && !row.page) return;
    const auto back = scenario::Play(
        folder, press + Line(kReady + 1, "key Escape") + Line(kReady + 2, "key Escape"), Frames(kReady + 3));
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    EXPECT_EQ(back.dump["boxes"]["open"], nlohmann::json::array({"mesSetting"}));
    if (row.labels) {
        EXPECT_EQ(LabelsUnder(back.dump, row.labels), 0);
    }
    EXPECT_EQ(Active(back.dump), std::vector<std::string>{"containMainGame"});
    EXPECT_EQ(back.dump["statusGameName"], "menu");
}

INSTANTIATE_TEST_SUITE_P(
    MenuScenarioTest, MenuButtonTest,
    ::testing::Values(
        MenuButton{"ButtonSettingClick", "mesSetting", nullptr, nullptr},
        MenuButton{"ButtonRateClick", "rateBox", nullptr, nullptr},
        MenuButton{"ButtonKeyMenuClick", "CooldownKey", nullptr, nullptr},
        MenuButton{"ButtonSkisMenuClick", "CooldownSkis", nullptr, nullptr},
        MenuButton{"ButtonMissionsClick", "DeactiveMessageBox", "CanvasBoxes/MissionsBox/", nullptr},
        MenuButton{"ButtonChallengeClick", "DeactiveMessageBox", "CanvasBoxes/ChallengeBox/", nullptr},
        MenuButton{"ButtonTaskClick", "DeactiveMessageBox", "CanvasBoxes/ListTaskBox/", nullptr},
        MenuButton{"ButtonShopClick", nullptr, nullptr, "containShopItem"},
        MenuButton{"ButtonHeroClick", nullptr, nullptr, "containHeroConstruct"},
        MenuButton{"ButtonSpinWheel", nullptr, nullptr, "containWheelSpin"},
        MenuButton{"ButtonRankingClick", nullptr, nullptr, "containAchievement"},
        MenuButton{"ButtonRankClick", nullptr, nullptr, "containRank"},
        // The share reward (a hero every player starts with) is taken: sharing opens nothing.
        MenuButton{"ButtonShareFacebook", nullptr, nullptr, nullptr},
        MenuButton{"ButtonInviteFacebook", nullptr, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<MenuButton>& info) { return std::string(info.param.operation); });

TEST(MenuScenarioTest, TheShopShowsInPlaceOfTheMenuAndTheSettingsBoxOverIt) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const auto shop = scenario::Play(folder, Line(kReady, "press ButtonShopClick"), Frames(kReady + 1));
    ASSERT_EQ(shop.exitCode, 0) << shop.errors;
    EXPECT_EQ(Active(shop.dump), std::vector<std::string>{"containShopItem"});
    // Nothing of the menu can be pressed behind the shop.
    EXPECT_FALSE(HasButton(shop.dump, "UIMenu/ButtonShop"));
    EXPECT_TRUE(HasButton(shop.dump, "ButtonPlay"));

    const auto setting = scenario::Play(folder, Line(kReady, "press ButtonSettingClick"), Frames(kReady + 1));
    ASSERT_EQ(setting.exitCode, 0) << setting.errors;
    EXPECT_EQ(setting.dump["boxes"]["open"], nlohmann::json::array({"mesSetting"}));
    EXPECT_EQ(LabelAt(setting.dump, "RowMusic/ButtonValue/Text"), "On");
    EXPECT_EQ(LabelAt(setting.dump, "RowLanguage/ButtonValue/Text"), "EN");
}

TEST(MenuScenarioTest, TheLanguagePickerOpensFromTheSettingsBoxAndTheBackKeyClosesBoth) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const std::string open =
        Line(kReady, "press ButtonSettingClick") + Line(kReady + 0.5, "press ButtonLanguageClick");
    const auto r = scenario::Play(folder, open, Frames(kReady + 1));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["boxes"]["open"], nlohmann::json::array({"mesSetting", "listLanguageBox"}));
    const auto back = scenario::Play(folder, open + Line(kReady + 1, "key Escape"), Frames(kReady + 2));
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    EXPECT_TRUE(back.dump["boxes"]["open"].empty()) << back.dump["boxes"].dump();
}

TEST(MenuScenarioTest, TheShareBoxOpensWhileItsRewardIsDueAndRatingRemembersThePlayerWasAsked) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    scenario::Seed(folder, [] {
        Modules::listHeroUnlock = {"001"};
        Modules::SaveListHeroUnlock();
    });
    const auto share = scenario::Play(folder, Line(kReady, "press ButtonShareFacebook"), Frames(kReady + 1));
    ASSERT_EQ(share.exitCode, 0) << share.errors;
    EXPECT_EQ(share.dump["boxes"]["open"], nlohmann::json::array({"shareFBBox"}));
    EXPECT_EQ(LabelAt(share.dump, "ButtonAction/Text"), "SHARE NOW");
    const auto closed =
        scenario::Play(folder, Line(kReady, "press ButtonShareFacebook") + Line(kReady + 1, "key Escape"),
                       Frames(kReady + 2));
    ASSERT_EQ(closed.exitCode, 0) << closed.errors;
    EXPECT_TRUE(closed.dump["boxes"]["open"].empty());

    // The rate box's own button: no store address is known, so nothing opens, but the player
    // counts as asked, and the box closes.
    double x = 0, y = 0;
    const auto rate = scenario::Play(folder, Line(kReady, "press ButtonRateClick"), Frames(kReady + 1));
    ASSERT_EQ(rate.exitCode, 0) << rate.errors;
    ASSERT_TRUE(FindButton(rate.dump, "MessageRate/Panel/ButtonAction", x, y) ||
                FindButton(rate.dump, "RateBox/Panel/ButtonAction", x, y))
        << rate.dump["ui"]["buttons"].dump();
    const auto rated = scenario::Play(folder, Line(kReady, "press ButtonRateClick") + Tap(kReady + 1, x, y),
                                      Frames(kReady + 2));
    ASSERT_EQ(rated.exitCode, 0) << rated.errors;
    EXPECT_EQ(rated.dump["settings"]["clickRate"], 1);
    EXPECT_TRUE(rated.dump["boxes"]["open"].empty());
    const auto again = scenario::Play(folder, "# a new start\n", Frames(kReady));
    EXPECT_EQ(again.dump["settings"]["clickRate"], 1);
}

struct UpgradeCase {
    const char* name;
    int coins;
    int level;  // of the jetpack, the first upgrade row
    int taps;
    int coinsAfter;
    int levelAfter;
};

TEST(MenuScenarioTest, AnUpgradeCostsItsPriceIsRefusedWithoutCoinsStopsAtTheLastLevelAndIsStored) {
    double x = 0, y = 0;
    ShopButton("ButtonUpgradesClick", "Upgrade0/AllElements/ButtonUpgrade", x, y);
    const UpgradeCase cases[] = {
        {"exactly the price", 500, 0, 1, 0, 1},
        {"one coin short", 499, 0, 1, 499, 0},
        {"two levels from 3", 100000, 3, 2, 100000 - 4000 - 8000, 5},
        {"the last level, then no more", 1000000, 9, 2, 1000000 - 256000, 10},
    };
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        scenario::Folder folder;
        scenario::ReturningPlayer(folder);
        scenario::Seed(folder, [&] {
            Modules::totalCoin = c.coins;
            Modules::SaveCoin();
            Modules::levelUpgradeRocket = c.level;
            Modules::SaveLevelRocket();
        });
        std::string script =
            Line(kReady, "press ButtonShopClick") + Line(kReady + 0.5, "press ButtonUpgradesClick");
        for (int i = 0; i < c.taps; ++i) script += Tap(kReady + 1 + i * 0.5, x, y);
        const auto r = scenario::Play(folder, script, Frames(kReady + 1.2 + c.taps * 0.5));
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_EQ(r.dump["totals"]["coin"], c.coinsAfter);
        EXPECT_EQ(r.dump["levels"]["rocket"], c.levelAfter);
        EXPECT_EQ(LabelAt(r.dump, "Coins/Text"), std::to_string(c.coinsAfter));
        // At the last level the buy button is gone.
        EXPECT_EQ(HasButton(r.dump, "Upgrade0/AllElements/ButtonUpgrade"), c.levelAfter < 10);

        const auto again = scenario::Play(folder, "# a new start\n", Frames(kReady));
        ASSERT_EQ(again.exitCode, 0) << again.errors;
        EXPECT_EQ(again.dump["levels"]["rocket"], c.levelAfter);
        EXPECT_EQ(again.dump["totals"]["coin"], c.coinsAfter);
    }
}

TEST(MenuScenarioTest, AHoverboardBoughtInTheShopIsStoredAndTheMenuCounterShowsIt) {
    double x = 0, y = 0;
    ShopButton("", "Item2/AllElements/ButtonBuy", x, y);
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    scenario::Seed(folder, [] {
        Modules::totalCoin = 600;
        Modules::SaveCoin();
    });
    const std::string script =
        Line(kReady, "press ButtonShopClick") + Tap(kReady + 0.5, x, y) + Line(kReady + 1, "key Escape");
    const auto r = scenario::Play(folder, script, Frames(kReady + 1.5));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["totals"]["skis"], 6);
    EXPECT_EQ(r.dump["totals"]["coin"], 100);
    EXPECT_EQ(Active(r.dump), std::vector<std::string>{"containMainGame"});
    EXPECT_EQ(LabelAt(r.dump, "SkisTotal/TextTotalSkis"), "6");
    EXPECT_EQ(LabelAt(r.dump, "CoinTotal/Text"), "100");

    const auto again = scenario::Play(folder, "# a new start\n", Frames(kReady));
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    EXPECT_EQ(again.dump["totals"]["skis"], 6);
    EXPECT_EQ(again.dump["totals"]["coin"], 100);

    // Too few coins for another: nothing is spent, and the row says why.
    const auto refused = scenario::Play(
        folder, Line(kReady, "press ButtonShopClick") + Tap(kReady + 0.5, x, y), Frames(kReady + 1));
    ASSERT_EQ(refused.exitCode, 0) << refused.errors;
    EXPECT_EQ(refused.dump["totals"]["skis"], 6);
    EXPECT_EQ(refused.dump["totals"]["coin"], 100);
    EXPECT_EQ(LabelAt(refused.dump, "Item2/AllElements/TextNote"), "Not enough coins");
}

namespace {

// The plain value of a stored key as the program's store holds it now, read through a
// connection of our own while the program may still run.
std::string StoredNow(const scenario::fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string out = "<none>";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?", -1, &st, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
    return out;
}

}  // namespace

TEST(MenuScenarioTest, TheSettingsBoxStoresEachSwitchAtOnce) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const std::string script =
        Line(kReady, "press ButtonSettingClick") + Line(kReady + 0.5, "press ButtonVolumeBGClick") +
        Line(kReady + 0.7, "press ButtonVolumeATClick") + Line(kReady + 0.9, "press ButtonReducedEffects") +
        Line(kReady + 1.1, "press ButtonCountryEnemy") + Line(kReady + 1.3, "press ButtonCurvedWorld");
    const scenario::fs::path scriptFile = folder.path() / "script.txt";
    std::ofstream(scriptFile) << script;
    // The game plays on long after the presses; it is killed as soon as the values are in the
    // store, so nothing at the end of the program can have written them.
    std::vector<std::string> args{ER_PROGRAM_PATH, "--headless",           "--lang",   "en",
                                  "--data-dir",    folder.data().string(), "--frames", "200000",
                                  "--script",      scriptFile.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    const auto file = folder.data() / "settings.sqlite3";
    const std::vector<std::pair<std::string, std::string>> expected = {{"SaveSetVolumeBG", "0"},
                                                                       {"SaveSetVolumeAT", "0"},
                                                                       {"SaveReducedEffect", "0"},
                                                                       {"SaveCountryEnemy", "0"},
                                                                       {"SaveCurvedWorld", "0"}};
    bool stored = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!stored && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stored = true;
        for (const auto& [key, value] : expected) stored = stored && StoredNow(file, key) == value;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the game ended before the values were stored";
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(stored) << "the switches never reached the store while the game ran";

    const auto again = scenario::Play(folder, "# a new start\n", Frames(kReady));
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    const auto& settings = again.dump["settings"];
    EXPECT_EQ(settings["volumeBackground"], 0);
    EXPECT_EQ(settings["volumeAction"], 0);
    EXPECT_EQ(settings["reducedEffect"], 0);
    EXPECT_EQ(settings["countryEnemy"], 0);
    EXPECT_EQ(settings["curvedWorld"], 0);
}

TEST(MenuScenarioTest, TheSensitivitySliderStoresItsHundredfold) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const std::string open = Line(kReady, "press ButtonSettingClick");
    const auto probe = scenario::Play(folder, open, Frames(kReady + 1));
    ASSERT_EQ(probe.exitCode, 0) << probe.errors;
    double x = 0, y = 0;
    ASSERT_TRUE(FindButton(probe.dump, "RowSensitivity/SliderSensitivity", x, y));
    EXPECT_EQ(probe.dump["settings"]["valueSensitivity"], 92);

    // Dragged past its left end, then from there to its middle.
    std::ostringstream drag;
    drag << kReady + 0.5 << " drag " << x + 100 << " " << y << " 10 " << y << " 0.4\n";
    const auto r = scenario::Play(folder, open + drag.str(), Frames(kReady + 1.5));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["settings"]["valueSensitivity"], 0);
    std::ostringstream back;
    back << kReady + 0.5 << " drag " << x - 150 << " " << y << " " << x << " " << y << " 0.4\n";
    const auto middle = scenario::Play(folder, open + back.str(), Frames(kReady + 1.5));
    ASSERT_EQ(middle.exitCode, 0) << middle.errors;
    EXPECT_EQ(middle.dump["settings"]["valueSensitivity"], 50);
    const auto again = scenario::Play(folder, "# a new start\n", Frames(kReady));
    EXPECT_EQ(again.dump["settings"]["valueSensitivity"], 50);
}

TEST(MenuScenarioTest, QuitInTheSettingsBoxEndsTheGame) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const auto r = scenario::Play(
        folder, Line(kReady, "press ButtonSettingClick") + Line(kReady + 0.5, "press ButtonQuitGame"),
        100000);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_LT(r.dump["frames"].get<int>(), Frames(kReady + 2));
}
