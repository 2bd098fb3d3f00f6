// The crash test: scripted sessions that pay and spend (in-run buys with the first decline's
// bonus and a game over with a new best, Home from the pause box, the free key and hoverboard
// boxes) are killed at every commit of the settings store in turn (the test build's fault
// point, ER_KILL_AT_COMMIT), and after each kill the store must be whole, every protected
// value must pass its check, the next start must read it, and the session's accounting rule
// must hold: what the player owns, counted in coins, is what it was plus exactly the rewards
// whose flag is stored. Each session is split into shards that step every shard-th commit,
// so the shards run side by side; ER_CRASH_SHARDS sets how many, and ER_CRASH_SEEDS (scripts/soak)
// plays each session on that many more tracks.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/platform/Settings.h"
#include "soak/SoakSupport.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/StoredText.h"
#include "support/Scenario.h"

namespace {

constexpr int kFps = 60;

// The stored values a session's rule looks at.
struct Stock {
    int coins = 0, keys = 0, skis = 0, boosters = 0, best = 0, bonusFirst = 0;
    int keyStampYear = 0, skisStampYear = 0;  // the free boxes' cooldown starts
};

Stock ReadStock(const scenario::Folder& folder) {
    Stock s;
    scenario::Seed(folder, [&s] {
        // A count never stored reads as the game's default of 0; one that fails reads -1.
        auto number = [](const char* key) {
            const std::string text = SaveLoadData::LoadData(key);
            if (text.empty() && !engine::Settings::HasKey(key)) return 0;
            return StoredText::ReadInteger(text).value_or(-1);
        };
        s.coins = number("SaveCoin");
        s.keys = number("SaveKey");
        s.skis = number("SaveSkis");
        s.boosters = number("SaveScoreBooster");
        s.best = number("SaveScore");
        auto bonus = StoredText::ReadIntRecord(SaveLoadData::LoadData("SaveBonusWinFirst"), 3);
        s.bonusFirst = bonus ? (*bonus)[0] : -1;
        s.keyStampYear = engine::Settings::GetInt("GetKeyYear", -1);
        s.skisStampYear = engine::Settings::GetInt("GetSkisYear", -1);
    });
    return s;
}

std::string Presses(const char* operation, double from, double to) {
    std::ostringstream s;
    for (double t = from; t < to; t += 0.25) s << t << " press " << operation << "\n";
    return s.str();
}

// What the uninterrupted session ended with, for the rules to compare against.
struct Reference {
    Stock end;
    int runCoins = 0;  // the coins the session's run banks
};

struct Session {
    const char* name;
    std::function<void(const scenario::Folder&)> seed;
    std::string script;
    double seconds;
    std::vector<std::string> extraArgs;
    // The accounting rule: empty when it holds, else what is wrong.
    std::function<std::string(const Stock&, const Reference&)> rule;
    // What the uninterrupted session must have done, so the rule has something to check.
    std::function<std::string(const Stock&, const Reference&)> complete;
};

std::string Expect(bool ok, const std::string& what) {
    return ok ? std::string() : what + "; ";
}

std::string Describe(const Stock& s) {
    std::ostringstream o;
    o << "coins " << s.coins << ", keys " << s.keys << ", boards " << s.skis << ", boosters " << s.boosters
      << ", best " << s.best << ", bonusFirst " << s.bonusFirst << ", key box " << s.keyStampYear
      << ", board box " << s.skisStampYear;
    return o.str();
}

const std::vector<Session>& Sessions() {
    static const std::vector<Session> sessions = {
        {"RunBuysAndFirstDecline",
         [](const scenario::Folder& f) {
             scenario::PlayerWith(f,
                                  {.bonusFirst = 0, .coins = 1000, .keys = 0, .boosters = 0, .bestScore = 0});
         },
         "9.0 tap 240 400\n11.8 press ClickButton\n12.2 press ButtonBuy\n12.5 press ButtonBuy\n"
         "12.8 press ButtonCancel\n" +
             Presses("ButtonCloseBox", 16, 44),
         46,
         {"--ads", "unavailable"},
         // Two boosters at 200 each are bought from the coins; the bonus (5,000 coins and 3
         // keys) comes with its flag; the run's coins and its best come in together.
         [](const Stock& s, const Reference& ref) {
             const int bonus = s.bonusFirst == 1 ? 1 : 0;
             const bool banked = s.best > 0;
             return Expect(s.bonusFirst == 0 || s.bonusFirst == 1, "the bonus flag is unreadable") +
                    Expect(s.coins + 200 * s.boosters == 1000 + 5000 * bonus + (banked ? ref.runCoins : 0),
                           "coins plus boosters do not add up") +
                    // The bonus's 3 keys, with the keys picked up before it.
                    Expect(s.keys == (bonus ? ref.end.keys : 0), "the keys do not match the bonus flag") +
                    Expect(!banked || bonus, "the run was banked before its bonus") +
                    Expect(s.best == 0 || s.best == ref.end.best, "the best score is neither old nor new");
         },
         [](const Stock& s, const Reference& ref) {
             return Expect(
                 s.boosters == 2 && s.bonusFirst == 1 && s.best > 0 && ref.runCoins > 0 && s.keys >= 3,
                 "the session did not buy, decline and bank");
         }},
        {"HomeFromThePauseBox",
         [](const scenario::Folder& f) {
             scenario::PlayerWith(f, {.bonusFirst = 1, .coins = 500, .bestScore = 0});
         },
         "9.0 tap 240 400\n11.5 press ButtonPauseGameClick\n12.0 press ButtonHomeClick\n",
         14,
         {"--ads", "unavailable"},
         // Home banks the run's coins and its new best together.
         [](const Stock& s, const Reference& ref) {
             const bool banked = s.best > 0;
             return Expect(s.coins == 500 + (banked ? ref.runCoins : 0), "the coins do not match the best") +
                    Expect(s.best == 0 || s.best == ref.end.best, "the best score is neither old nor new");
         },
         [](const Stock& s, const Reference& ref) {
             return Expect(s.best > 0 && s.coins == 500 + ref.runCoins, "Home did not bank the run");
         }},
        {"FreeBoxes",
         [](const scenario::Folder& f) {
             scenario::PlayerWith(f, {.bonusFirst = 1, .keys = 3, .boards = 2});
             scenario::Seed(f, [] {
                 // Both cooldowns long over.
                 Modules::SaveDateTime("GetKey", engine::DateTime(2020, 1, 1));
                 Modules::SaveDateTime("GetSkis", engine::DateTime(2020, 1, 1));
             });
         },
         "9.5 press ButtonKeyMenuClick\n10.5 press ButtonViewAdsClick\n11.0 press ButtonCloseClick\n"
         "12.0 press ButtonSkisMenuClick\n13.0 press ButtonViewAdsClick\n13.5 press ButtonCloseClick\n",
         15,
         {},
         // Each box's grant comes with its new cooldown start, and only with it.
         [](const Stock& s, const Reference& ref) {
             const bool keyClaimed = s.keyStampYear != 2020, skisClaimed = s.skisStampYear != 2020;
             return Expect(s.keys == 3 + (keyClaimed ? 1 : 0),
                           "the keys do not match the key box's cooldown") +
                    Expect(s.skis == (skisClaimed ? ref.end.skis : 2),
                           "the boards do not match the board box's cooldown");
         },
         [](const Stock& s, const Reference&) {
             return Expect(s.keys == 4 && s.skis > 2 && s.keyStampYear != 2020 && s.skisStampYear != 2020,
                           "the session did not claim both boxes");
         }},
    };
    return sessions;
}

std::string WriteScript(const scenario::Folder& folder, const std::string& script) {
    const auto file = folder.path() / "script.txt";
    std::ofstream(file) << script;
    return file.string();
}

// Plays the session from its seed; with `killAt`, the program kills itself at that commit.
// True when it was killed.
bool PlaySession(const Session& session, const scenario::Folder& folder, long killAt, int seed,
                 std::string* errors) {
    std::vector<std::string> args = {"--headless",
                                     "--lang",
                                     "en",
                                     "--data-dir",
                                     folder.data().string(),
                                     "--frames",
                                     std::to_string(static_cast<int>(session.seconds * kFps)),
                                     "--script",
                                     WriteScript(folder, session.script)};
    args.insert(args.end(), session.extraArgs.begin(), session.extraArgs.end());
    if (seed > 0) args.insert(args.end(), {"--seed", std::to_string(seed)});
    if (killAt == 0) args.insert(args.end(), {"--dump-state", (folder.path() / "dump.json").string()});
    const auto errFile = folder.path() / "stderr.txt";
    pid_t pid = soak::Start(args, errFile, {"ER_KILL_AT_COMMIT=" + std::to_string(killAt)});
    if (pid <= 0) {
        *errors = "the program did not start";
        return false;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::ifstream in(errFile);
    *errors = std::string(std::istreambuf_iterator<char>(in), {});
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        *errors = "the program failed (status " + std::to_string(status) + "): " + *errors;
    return false;
}

struct Shard {
    size_t session;
    int shard;
};

int Shards() {
    return static_cast<int>(soak::EnvInt("ER_CRASH_SHARDS", 4));
}

void PrintTo(const Shard& s, std::ostream* os) {
    *os << Sessions()[s.session].name << " shard " << s.shard;
}

class CommitKillTest : public testing::TestWithParam<Shard> {};

TEST_P(CommitKillTest, EveryCommitKilledLeavesAStoreThatAddsUp) {
    const Session& session = Sessions()[GetParam().session];
    const int shards = Shards();

    const int seeds = static_cast<int>(soak::EnvInt("ER_CRASH_SEEDS", 0));
    int stepped = 0;
    for (int seed = 0; seed <= seeds; ++seed) {
        SCOPED_TRACE("track seed " + std::to_string(seed));
        // The uninterrupted session, for the values the rule compares against.
        Reference ref;
        {
            scenario::Folder folder;
            session.seed(folder);
            std::string errors;
            ASSERT_FALSE(PlaySession(session, folder, 0, seed, &errors));
            ASSERT_TRUE(errors.find("failed") == std::string::npos) << errors;
            ref.end = ReadStock(folder);
            std::ifstream dumpIn(folder.path() / "dump.json");
            const auto dump = nlohmann::json::parse(dumpIn, nullptr, false);
            ASSERT_FALSE(dump.is_discarded()) << errors;
            // The coins the run made, as the game counted them (none when the session plays no run).
            ref.runCoins = dump.contains("lastRun") ? dump["lastRun"].value("coinPlayer", 0) : 0;
        }
        const std::string complete = session.complete(ref.end, ref);
        ASSERT_TRUE(complete.empty()) << complete << Describe(ref.end);
        ASSERT_TRUE(session.rule(ref.end, ref).empty()) << session.rule(ref.end, ref) << Describe(ref.end);

        const long stride = shards;
        for (long commit = GetParam().shard + 1;; commit += stride) {
            SCOPED_TRACE("killed at commit " + std::to_string(commit));
            scenario::Folder folder;
            session.seed(folder);
            std::string errors;
            if (!PlaySession(session, folder, commit, seed, &errors)) {
                EXPECT_TRUE(errors.find("failed") == std::string::npos) << errors;
                std::printf("%s shard %d seed %d: %d kill points stepped so far; fewer than %ld commits\n",
                            session.name, GetParam().shard, seed, stepped, commit);
                break;
            }
            ++stepped;
            const auto store = soak::CheckStore(folder.data());
            for (const auto& p : store.problems) ADD_FAILURE() << p;
            const Stock stock = ReadStock(folder);
            const std::string broken = session.rule(stock, ref);
            EXPECT_TRUE(broken.empty()) << broken << Describe(stock);
            // The next start reads what the file holds.
            const auto next = scenario::Play(folder, "# nothing\n", 4 * kFps);
            ASSERT_EQ(next.exitCode, 0) << next.errors;
            EXPECT_EQ(next.dump["totals"]["coin"], stock.coins);
            EXPECT_EQ(next.dump["totals"]["key"], stock.keys);
            if (HasFatalFailure() || commit > 2000) break;
        }
    }
    EXPECT_GT(stepped, 0);
}

std::vector<Shard> AllShards() {
    std::vector<Shard> all;
    for (size_t s = 0; s < Sessions().size(); ++s)
        for (int shard = 0; shard < Shards(); ++shard) all.push_back({s, shard});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Sessions, CommitKillTest, testing::ValuesIn(AllShards()),
                         [](const testing::TestParamInfo<Shard>& info) {
                             return std::string(Sessions()[info.param.session].name) + "_" +
                                    std::to_string(info.param.shard);
                         });

}  // namespace
