// The main page's free-key and free-hoverboard boxes: one claim per cooldown, armed by the
// click and granting the box's own item, and the grant's caps.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "ServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "services/CooldownKey.h"
#include "services/CooldownSkis.h"
#include "services/ModulesRewards.h"

using namespace engine;

namespace {

class FreeRewardsTest : public ServicesTest {
  protected:
    template <class Box>
    Box* MakeBox() {
        return GameObject::Create("Box")->AddComponent<Box>();
    }
    // The box's button: its click, then the reward call bound beside it.
    template <class Box>
    static void Click(Box* box) {
        box->ButtonViewAdsClick();
        box->CallReward(true);
    }
};

TEST_F(FreeRewardsTest, TheKeyBoxGrantsOneKeyPerCooldown) {
    Modules::totalKey = 3;
    Modules::totalSkis = 4;
    Modules::SaveNewDateTime("GetKey");
    auto* box = MakeBox<CooldownKey>();
    struct Step {
        double after;  // seconds since the last step
        int clicks;
        int keys;  // afterwards
    };
    const Step steps[] = {
        {10, 1, 3},   // 10 s into the cooldown: nothing
        {5, 3, 4},    // 15 s: the first click grants, the next two in the same second do not
        {0.5, 1, 4},  // the cooldown started again at the claim
        {14, 2, 4},   // 14.5 s later: still waiting
        {1, 1, 5},    // 15.5 s after the claim: one more
    };
    for (const Step& s : steps) {
        now = now.AddSeconds(s.after);
        box->UpdateTime();
        for (int i = 0; i < s.clicks; ++i) Click(box);
        EXPECT_EQ(Modules::totalKey, s.keys) << "at +" << s.after;
    }
    EXPECT_EQ(Modules::totalSkis, 4) << "the key box never grants boards";
}

TEST_F(FreeRewardsTest, AClaimIsGrantedByTheBoxItWasArmedOnAndOnlyOnce) {
    Modules::totalKey = 0;
    Modules::totalSkis = 0;
    now = now.AddSeconds(-60);
    Modules::SaveNewDateTime("GetKey");
    Modules::SaveNewDateTime("GetSkis");
    now = now.AddSeconds(60);
    auto* keys = MakeBox<CooldownKey>();
    auto* skis = MakeBox<CooldownSkis>();
    keys->UpdateTime();
    skis->UpdateTime();
    // The board box's click marks boards; the key box's reward call still grants a key.
    skis->ButtonViewAdsClick();
    keys->ButtonViewAdsClick();
    // One to two boards, by a fixed source's draw.
    Random::InitState(31);
    const int drawn = Random::Range(1, 3);
    Random::InitState(31);
    skis->CallReward(true);
    keys->CallReward(true);
    EXPECT_EQ(Modules::totalKey, 1);
    EXPECT_EQ(Modules::totalSkis, drawn);
    const int boards = Modules::totalSkis;
    // A reward call with no armed claim, or with false, grants nothing.
    keys->CallReward(true);
    skis->CallReward(true);
    keys->CallReward(false);
    EXPECT_EQ(Modules::totalKey, 1);
    EXPECT_EQ(Modules::totalSkis, boards);
    // Over many draws a board claim pays one board or two, both seen, and a key claim one key.
    std::set<int> paidBoards, paidKeys;
    for (int seed = 0; seed < 40; ++seed) {
        Random::InitState(static_cast<uint64_t>(seed));
        Modules::totalSkis = Modules::totalKey = 0;
        Modules::itemBonusViewAds = "Skis";
        Modules::RewardKeysSkis();
        Modules::itemBonusViewAds = "Key";
        Modules::RewardKeysSkis();
        paidBoards.insert(Modules::totalSkis);
        paidKeys.insert(Modules::totalKey);
    }
    EXPECT_EQ(paidBoards, (std::set<int>{1, 2}));
    EXPECT_EQ(paidKeys, (std::set<int>{1}));
}

TEST_F(FreeRewardsTest, AClockSetBackRestartsTheCooldownFromNow) {
    Modules::SaveNewDateTime("GetKey");
    auto* box = MakeBox<CooldownKey>();
    now = now.AddSeconds(-3600);
    box->UpdateTime();
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), now);
    EXPECT_FALSE(box->allowClick());
}

TEST_F(FreeRewardsTest, GrantsStayWithinTheirCaps) {
    struct Case {
        const char* marker;
        int keys, skis, maxHoverboard;
        int keysAfter, skisAfter;  // -1: the stock plus the draw of 1 or 2
    };
    const Case cases[] = {
        {"Key", INT_MAX, 0, 9999, INT_MAX, 0}, {"Key", 7, 0, 9999, 8, 0},
        {"Skis", 0, 9999, 9999, 0, 9999},      {"Skis", 0, 9998, 9999, 0, 9999},
        {"Skis", 0, 12000, 9999, 0, 12000},  // a stock above the cap is not cut down
        {"Skis", 0, 3, 9999, 0, -1},           {"Coins", 5, 5, 9999, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.marker) + " " + std::to_string(c.keys) + " " + std::to_string(c.skis));
        Modules::itemBonusViewAds = c.marker;
        Modules::totalKey = c.keys;
        Modules::totalSkis = c.skis;
        Modules::maxHoverboard = c.maxHoverboard;
        Random::InitState(57);
        const int skisAfter = c.skisAfter >= 0 ? c.skisAfter : c.skis + Random::Range(1, 3);
        Random::InitState(57);
        Modules::RewardKeysSkis();
        EXPECT_EQ(Modules::totalKey, c.keysAfter);
        EXPECT_EQ(Modules::totalSkis, skisAfter);
    }
}

}  // namespace
