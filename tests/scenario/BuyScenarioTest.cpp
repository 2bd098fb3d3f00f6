// The run's item buttons and the in-run buy boxes in the game as shipped: a score booster from
// stock raises the multiplier, and with no hoverboard left a double tap opens the box that sells
// one for coins, whose Cancel counts down and rides the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/Scenario.h"

namespace {

using nlohmann::json;

constexpr int kFps = 60;

// A returning player past the guide and the first-decline bonus, with the given stock.
void Player(const scenario::Folder& folder, int boards, int boosters, int headStarts, int coins) {
    // Fields not named here keep the defaults of PlayerWith's settings. Designated initializers
    // must follow the order in which the fields are declared.
    scenario::PlayerWith(
        folder,
        {.bonusFirst = 1, .coins = coins, .boards = boards, .boosters = boosters, .headStarts = headStarts});
}

std::string Stored(const scenario::Folder& folder, const char* key) {
    std::string value;
    // The value is read back through the game's own loader from the folder, so a match shows that
    // the change was saved and not just held in the running game. The lambda writes to a local
    // captured by reference, which outlives the call.
    scenario::Seed(folder, [&] { value = SaveLoadData::LoadData(key); });
    return value;
}

bool Lists(const json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

const json* LabelAt(const json& dump, const std::string& path) {
    // The result points into the dump, so the dump has to outlive it. A path with no label gives
    // null, which callers check before dereferencing.
    for (const json& l : dump["ui"]["labels"])
        if (l["path"] == path) return &l;
    return nullptr;
}

// The run itself begins at about 10.75 s, so script lines from 11 s on reach a run in progress.
const std::string kStart = "9.0 tap 240 400\n";

TEST(BuyScenarioTest, TheBoosterButtonRaisesTheMultiplierFromStock) {
    scenario::Folder folder;
    Player(folder, 0, 3, 0, 0);
    const auto r = scenario::Play(folder, kStart + "12.0 press ClickButton\n", 13 * kFps);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The two 2s below mean different things: this one is the multiplier after one booster, the
    // next is the stock left from 3.
    EXPECT_EQ(r.dump["run"]["countScoreUse"], 2) << r.dump["run"].dump();
    EXPECT_EQ(r.dump["totals"]["scoreBooster"], 2);
    EXPECT_EQ(Stored(folder, "SaveScoreBooster"), "2");
    const json* number =
        LabelAt(r.dump, "CanvasMainGame/UIPlay/ContainButtonBuy/PanelShowBuyItems(Clone)/Number");
    ASSERT_NE(number, nullptr) << r.dump["ui"]["labels"].dump();
    EXPECT_EQ((*number)["text"], "2");
}

TEST(BuyScenarioTest, WithNoBoardADoubleTapSellsOneAndCancelRidesItAfterTheCountdown) {
    scenario::Folder folder;
    Player(folder, 0, 0, 0, 1000);
    // The two taps 0.1 s apart form the double tap. Buying and cancelling are separate presses,
    // since the box stays open after a purchase.
    const std::string script = kStart +
                               "12.0 tap 240 400\n"
                               "12.1 tap 240 400\n"
                               "12.6 press ButtonBuy\n"
                               "13.0 press ButtonCancel\n";
    // The box open after the buy, the countdown running, and the ride after it.
    const auto bought =
        scenario::Play(folder, kStart + "12.0 tap 240 400\n12.1 tap 240 400\n12.6 press ButtonBuy\n",
                       static_cast<int>(12.8 * kFps));
    ASSERT_EQ(bought.exitCode, 0) << bought.errors;
    EXPECT_TRUE(Lists(bought.dump["boxes"]["open"], "mesBuyHoverMore")) << bought.dump["boxes"].dump();
    EXPECT_EQ(bought.dump["timeScale"], 0.0);
    EXPECT_EQ(bought.dump["totals"]["skis"], 1);
    // A board costs 300 coins, and the purchase is already saved while the box is still open.
    EXPECT_EQ(bought.dump["totals"]["coin"], 700);
    EXPECT_EQ(Stored(folder, "SaveSkis"), "1");
    EXPECT_EQ(Stored(folder, "SaveCoin"), "700");

    // The previous run left a board and 700 coins in the folder. Without seeding again, the double
    // tap would find a board in stock and the box would not open.
    Player(folder, 0, 0, 0, 1000);
    // Half a second after Cancel the box has given way to the countdown. Game time is still
    // stopped, so the countdown cannot depend on scaled time.
    const auto counting = scenario::Play(folder, script, static_cast<int>(13.5 * kFps));
    EXPECT_FALSE(Lists(counting.dump["boxes"]["open"], "mesBuyHoverMore")) << counting.dump["boxes"].dump();
    EXPECT_TRUE(Lists(counting.dump["boxes"]["open"], "mesCountTime")) << counting.dump["boxes"].dump();
    EXPECT_EQ(counting.dump["timeScale"], 0.0);
    EXPECT_EQ(counting.dump["run"]["useSkis"], false);

    Player(folder, 0, 0, 0, 1000);
    // By 3.6 s after Cancel the countdown is over and time runs again. The ride has used up the
    // bought board, so the stock is back to 0.
    const auto riding = scenario::Play(folder, script, static_cast<int>(16.6 * kFps));
    EXPECT_EQ(riding.dump["timeScale"], 1.0);
    EXPECT_TRUE(riding.dump["boxes"]["open"].empty()) << riding.dump["boxes"].dump();
    EXPECT_EQ(riding.dump["run"]["useSkis"], true) << riding.dump["run"].dump();
    EXPECT_EQ(riding.dump["run"]["useSkisAfterBuy"], false);
    EXPECT_EQ(riding.dump["totals"]["skis"], 0);
    EXPECT_EQ(riding.dump["statusGameName"], "play");
}

int ButtonsCalling(const json& dump, const std::string& operation) {
    // Counts matching operations, not buttons: a button that lists the operation twice would add
    // 2.
    int n = 0;
    for (const json& b : dump["ui"]["buttons"])
        for (const json& op : b["operations"])
            if (op == operation) ++n;
    return n;
}

TEST(BuyScenarioTest, WithNoBoosterLeftTheButtonSellsOneThatTheRebuiltButtonThenUses) {
    scenario::Folder folder;
    // The second ButtonBuy is meant to fail: a booster costs 200, so 250 coins pay for one and
    // leave 50. The last press comes 3.6 s after Cancel, when the countdown is over and the button
    // works on the run again.
    const std::string script = kStart +
                               "11.8 press ClickButton\n"
                               "12.2 press ButtonBuy\n"
                               "12.5 press ButtonBuy\n"
                               "12.8 press ButtonCancel\n"
                               "16.4 press ClickButton\n";
    const char* priceLabel = "CanvasBoxes/MesBuyScoreMore/Panel/ButtonBuy/Text";
    Player(folder, 0, 0, 0, 250);
    // Stops between the refused purchase at 12.5 and the Cancel at 12.8, while the price label
    // still shows the refusal.
    const auto refused = scenario::Play(folder, script, static_cast<int>(12.6 * kFps));
    ASSERT_EQ(refused.exitCode, 0) << refused.errors;
    EXPECT_EQ(refused.dump["boxes"]["open"], json::array({"mesBuyScoreMore"}));
    EXPECT_EQ(refused.dump["totals"]["scoreBooster"], 1);
    EXPECT_EQ(refused.dump["totals"]["coin"], 50);
    ASSERT_NE(LabelAt(refused.dump, priceLabel), nullptr);
    EXPECT_EQ((*LabelAt(refused.dump, priceLabel))["text"], "NOT ENOUGH");

    // Back to no boosters and 250 coins, because the first run saved its purchase in the same
    // folder.
    Player(folder, 0, 0, 0, 250);
    const auto used = scenario::Play(folder, script, 17 * kFps);
    ASSERT_EQ(used.exitCode, 0) << used.errors;
    EXPECT_TRUE(used.dump["boxes"]["open"].empty()) << used.dump["boxes"].dump();
    EXPECT_EQ(used.dump["timeScale"], 1.0);
    EXPECT_EQ(used.dump["run"]["countScoreUse"], 2) << used.dump["run"].dump();
    EXPECT_EQ(used.dump["totals"]["scoreBooster"], 0);
    EXPECT_EQ(Stored(folder, "SaveScoreBooster"), "0");
    EXPECT_EQ(Stored(folder, "SaveCoin"), "50");
}

TEST(BuyScenarioTest, HeadStartsWithoutBoostersShowBothButtonsThatCloseTenSecondsIn) {
    struct Check {
        double at;
        int buttons;
    };
    // The run starts (and the buttons show) at about 10.75 s; a key revives the hero at each
    // crash, so the run is still on when the buttons' ten seconds are up.
    std::string script = kStart;
    // This makes 44 presses, from 11 to 21.75 s, so the 100 keys would suffice even if each press
    // spent one. Steps of 0.25 are exact in binary and the times do not drift.
    for (double t = 11; t < 22; t += 0.25) script += std::to_string(t) + " press ButtonSaveMeClick\n";
    // Counted from 10.75 s, the last two checks fall 9.5 s and 10.5 s into the run, on either side
    // of the ten-second limit.
    for (Check c : {Check{12, 2}, Check{20.25, 2}, Check{21.25, 0}}) {
        scenario::Folder folder;
        scenario::PlayerWith(
            folder, {.bonusFirst = 1, .coins = 0, .keys = 100, .boards = 0, .boosters = 0, .headStarts = 2});
        const auto r = scenario::Play(folder, script, static_cast<int>(c.at * kFps));
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        // Needed for the last check to mean anything: with the run over, a count of 0 would not
        // show that the time limit closed the buttons.
        EXPECT_EQ(r.dump["statusGameName"], "play") << c.at;
        EXPECT_EQ(ButtonsCalling(r.dump, "ClickButton"), c.buttons) << c.at;
    }
}

}  // namespace
