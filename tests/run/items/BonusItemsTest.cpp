// The bonus-road entry and reward boxes, the day's mission items and challenge letters, the
// reward popup's grants and the double-coin banner.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "run/hero/HeroFixture.h"
#include "run/items/HeroPickups.h"
#include "run/items/ItemInformation.h"
#include "run/items/RunItems.h"
#include "run/scenery/DestroyParticle.h"
#include "run/scenes/BonusRoadRun.h"
#include "run/track/PieceBuilder.h"

using namespace engine;

namespace {

// Fixture for the bonus rewards. A test gets a spawned hero with its pick-up handler and a hidden
// reward popup, drives RunFunctionItem or the grant directly, then reads the outcome from the
// static fields of Modules. That state is shared, so the tests compare against values taken
// beforehand or set the fields they depend on first.
class BonusItemsTest : public HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        SpawnHero();
        pickups = hero->gameObject()->GetComponent<HeroPickups>();
        // A handler the spawned hero already carries is reused, so that one object does not end up
        // with two of them.
        if (!pickups) pickups = hero->gameObject()->AddComponent<HeroPickups>();
        Modules::mainCharacter = hero->gameObject();
        Modules::panelBonus = BonusPanel();
    }

    // The reward popup as the scene lays it out: child 1 holds the title, the icon and the amount.
    static GameObject* BonusPanel() {
        GameObject* panel = GameObject::Create("PanelBonus");
        // Creation order fixes the child indices: Glow takes index 0 so that Content lands at
        // index 1, where Shown() looks for the texts.
        GameObject::Create("Glow", panel->transform());
        GameObject* content = GameObject::Create("Content", panel->transform());
        GameObject::Create("Title", content->transform())->AddComponent<Label>();
        GameObject::Create("Icon", content->transform());
        GameObject::Create("Amount", content->transform())->AddComponent<Label>();
        // The popup starts hidden, so finding it active later proves that a grant opened it.
        panel->SetActive(false);
        return panel;
    }
    // Reads one text of the popup by its index under Content: 0 is the title and 2 the amount.
    // Index 1 is the icon, which gets no Label here and so has no text to read.
    static std::string Shown(int child) {
        Transform* t = Modules::panelBonus->transform()->GetChild(1)->GetChild(child);
        return t->gameObject()->GetComponent<Label>()->text;
    }

    HeroPickups* pickups = nullptr;
};

TEST_F(BonusItemsTest, RewardPopupGrantsEachKindWithItsRules) {
    // From 8, the grant of 10 further down would reach 18. The expected 10 therefore shows the cap
    // at work and not a plain addition.
    Modules::totalHeadStart = 8;  // the cap is 10
    // The coin checks below are cumulative against this one baseline: 200, then 400 more, then the
    // minimum of 100, which makes 700.
    const int coins = Modules::totalCoin, keys = Modules::totalKey, skis = Modules::totalSkis;
    // Coins are paid in whole hundreds, halves going to the even hundred, at least one hundred.
    Modules::BonusMissionsChallenge(0, "", 250, {0, 0, 0}, false);
    // 250 is 2.5 hundreds and goes to the even 2, while 350 below is 3.5 and goes to 4. Both cases
    // are needed: rounding halves up would pay 300 for the first, rounding them down 300 for the
    // second.
    EXPECT_EQ(Modules::totalCoin, coins + 200);
    EXPECT_EQ(Shown(2), "x200");
    Modules::BonusMissionsChallenge(0, "", 350, {0, 0, 0}, false);
    EXPECT_EQ(Modules::totalCoin, coins + 600);
    // 0.2 hundreds would round to nothing, so the minimum of one hundred applies and the total
    // goes from 600 to 700.
    Modules::BonusMissionsChallenge(0, "", 20, {0, 0, 0}, false);
    EXPECT_EQ(Modules::totalCoin, coins + 700);
    Modules::BonusMissionsChallenge(1, "", 15, {0, 0, 0}, false);
    EXPECT_EQ(Modules::totalKey, keys + 15);
    Modules::BonusMissionsChallenge(2, "", 15, {0, 0, 0}, false);
    EXPECT_EQ(Modules::totalSkis, skis + 15);
    Modules::BonusMissionsChallenge(3, "", 10, {0, 0, 0}, false);
    EXPECT_EQ(Modules::totalHeadStart, 10);
    Modules::BonusMissionsChallenge(6, "", 1, {0, 0, 0}, true);
    EXPECT_EQ(Modules::totalScratchCard, 1);
    EXPECT_TRUE(Modules::effectBonusCard);
    Modules::BonusMissionsChallenge(9, "", 5, {0, 0, 0}, false);  // an unknown kind pays nothing
    EXPECT_EQ(Modules::totalCoin, coins + 700);
    EXPECT_TRUE(Modules::panelBonus->activeSelf());
    // An empty title hides the title line; a title shows.
    EXPECT_FALSE(Modules::panelBonus->transform()->GetChild(1)->GetChild(0)->gameObject()->activeSelf());
    Modules::BonusMissionsChallenge(1, "MISSION COMPLETE", 1, {0, 0, 0}, false);
    EXPECT_EQ(Shown(0), "MISSION COMPLETE");
}

// Off the bonus road the box must leave the keys and the popup alone. On it the reward is drawn at
// random, so the test opens many boxes under each hoverbike setting and sorts them by which stock
// moved.
TEST_F(BonusItemsTest, BoxBonusPaysOnlyOnTheBonusRoadAndHeadStartsOnlyWhereHoverbikesAreAllowed) {
    const int keysBefore = Modules::totalKey;
    pickups->RunFunctionItem(TypeItems::boxBonus, 0, false);
    EXPECT_EQ(Modules::totalKey, keysBefore);
    EXPECT_FALSE(Modules::panelBonus->activeSelf());

    Modules::useBonus = true;
    for (bool hoverbikes : {false, true}) {
        Modules::allowHoverbike = hoverbikes;
        std::map<std::string, int> seen;
        // Enough draws that a possible kind is practically sure to turn up: with four equally
        // likely kinds, one would be missed with a chance of 0.75 to the power 120, about 1e-15.
        for (int i = 0; i < 120; ++i) {
            // Taken anew for each box because the stocks keep growing. A reward is recognised by
            // its exact step: 15 keys, 15 boards or 7 boosters.
            const int keys = Modules::totalKey, boards = Modules::totalSkis,
                      boosters = Modules::totalScoreBooster;
            // Head starts are recognised by the value 10, which is also their cap. Without this
            // reset the stock would stay at 10 after the first such reward and every later box
            // would be counted as a head start too.
            Modules::totalHeadStart = 0;
            pickups->RunFunctionItem(TypeItems::boxBonus, 0, false);
            if (Modules::totalKey == keys + 15) ++seen["keys"];
            if (Modules::totalSkis == boards + 15) ++seen["boards"];
            if (Modules::totalHeadStart == 10) ++seen["headStarts"];
            if (Modules::totalScoreBooster == boosters + 7) ++seen["boosters"];
        }
        EXPECT_GT(seen["keys"], 0) << hoverbikes;
        EXPECT_GT(seen["boards"], 0) << hoverbikes;
        EXPECT_GT(seen["boosters"], 0) << hoverbikes;
        // Checks both directions at once: no head start may appear while hoverbikes are forbidden,
        // and at least one must appear while they are allowed.
        EXPECT_EQ(seen["headStarts"] > 0, hoverbikes);
        // The tallies must add up to the number of boxes. A box that paid nothing or an unexpected
        // amount would leave the sum short, and one that paid two kinds would push it over.
        EXPECT_EQ(seen["keys"] + seen["boards"] + seen["headStarts"] + seen["boosters"], 120) << hoverbikes;
    }
}

// Stands in for the bonus road's own ride up to the road, counting the rides.
class BonusRoadRide : public engine::Behaviour<BonusRoadRide> {
  public:
    int rides = 0;
    void SetAniAddBonus() { ++rides; }
    // The pick-up code cannot know this test's own type, so it can only reach the ride through the
    // operation name bound here. The string has to stay the same as the name the road entry calls.
    static void BindOperations(engine::Operations<BonusRoadRide>& ops) {
        ops.Bind("SetAniAddBonus", &BonusRoadRide::SetAniAddBonus);
    }
};

TEST_F(BonusItemsTest, RoadBonusTakesTheRunOntoTheBonusRoadOnlyWhereARideAnswers) {
    // Without the road's ride the run would be stuck in its bonus state: the entry does nothing.
    engine::World::Get().Destroy(hero->GetComponent<BonusRoadRun>());
    // The frame lets the destruction take effect. The assertion after it matters because a ride
    // still on the hero could answer the entry and defeat the first half of the test.
    Frames(1);
    ASSERT_EQ(hero->GetComponent<BonusRoadRun>(), nullptr);
    Modules::statusGame = StatusGame::play;
    pickups->RunFunctionItem(TypeItems::roadBonus, 0, false);
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);

    auto* ride = hero->gameObject()->AddComponent<BonusRoadRide>();
    // Both fields start at values the entry must change, 1 to 2 and true to false, so the checks
    // below cannot pass on leftovers.
    Modules::distanceEnemy = 1;
    Modules::runAffterDownBonus = true;
    pickups->RunFunctionItem(TypeItems::roadBonus, 0, false);
    EXPECT_TRUE(Modules::useBonus);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_EQ(ride->rides, 1);
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 2);
    EXPECT_FALSE(Modules::runAffterDownBonus);
    EXPECT_FALSE(Modules::allowUseHoverbike);
    // Nothing applies during a balloon ride.
    Modules::useBonus = false;
    // The ride is still on the hero and useBonus has just been cleared, so the balloon state is
    // the one thing left that can hold the entry back.
    Modules::statusGame = StatusGame::flyScene;
    pickups->RunFunctionItem(TypeItems::roadBonus, 0, false);
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_EQ(ride->rides, 1);
}

// With two items required, the first pick-up only moves the counter to 1/2 and shows the panel.
// The second completes the mission: the panel closes, the reward is paid and the mission's text
// moves from dataMissionsUse to dataMissionsOld.
TEST_F(BonusItemsTest, MissionItemsCountUpAndTheLastOnePaysAndClosesTheMission) {
    GameObject* panel = GameObject::Create("PanelMissions");
    GameObject* outer = GameObject::Create("TextMissions", panel->transform());
    Label* count = GameObject::Create("TextMissions", outer->transform())->AddComponent<Label>();
    panel->SetActive(false);
    Modules::panelMissions = panel;
    // The last three fields agree with the values set below: 2 items, reward kind 0 and an amount
    // of 250. Keep them in step when changing either.
    Modules::dataMissionsUse = "3;2;0;250";
    Modules::totalItemMissions = 2;
    Modules::indexBonusMissions = 0;
    Modules::totalBonusMissions = 250;
    const int coins = Modules::totalCoin;

    pickups->RunFunctionItem(TypeItems::missions, 0, false);
    EXPECT_EQ(count->text, "1/2");
    EXPECT_TRUE(panel->activeSelf());
    pickups->RunFunctionItem(TypeItems::missions, 0, false);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Modules::dataMissionsOld, "3;2;0;250");
    // Kind 0 pays coins by the popup's rounding rule, so the 250 promised comes out as 200.
    EXPECT_EQ(Modules::totalCoin, coins + 200);
    EXPECT_TRUE(Modules::panelBonus->activeSelf());
}

TEST_F(BonusItemsTest, ChallengeLettersCountOnlyInOrderAndTheWordPays) {
    GameObject* panel = GameObject::Create("PanelChallenge");
    GameObject* content = GameObject::Create("Content", panel->transform());
    GameObject::Create("Text", content->transform())->AddComponent<Label>();
    panel->SetActive(false);
    Modules::panelChallenge = panel;
    // The word and the list of its letters must match, one list entry per letter. The reward set
    // below is kind 1, keys, with an amount of 3.
    Modules::dataChallengeUse = "RUN";
    Modules::listTextRequire = {"R", "U", "N"};
    Modules::indexBonusChallenge = 1;
    Modules::totalBonusChallenge = 3;
    const int keys = Modules::totalKey;
    // RunFunctionItem has no parameter for the letter, so the text and its position travel through
    // the hero's fields and have to be set before the call.
    auto letter = [&](const char* text, int index) {
        hero->valueChallenge = text;
        hero->indexChallenge = index;
        pickups->RunFunctionItem(TypeItems::challenge, 0, false);
    };

    letter("U", 1);  // out of order: nothing but the pick-up counts
    EXPECT_TRUE(Modules::listTextColect.empty());
    EXPECT_FALSE(panel->activeSelf());
    letter("R", 0);
    EXPECT_EQ(Modules::listTextColect, (Modules::TextList{"R"}));
    EXPECT_TRUE(panel->activeSelf());
    // Content was laid out with one label already. The count of 3 means that this label is not
    // left over as a fourth beside the letters.
    EXPECT_EQ(content->transform()->childCount(), 3);  // one label per letter of the word
    Frames(130);                                       // the panel hides itself again after two seconds
    EXPECT_FALSE(panel->activeSelf());
    letter("U", 1);
    letter("N", 2);
    // The last letter closes the challenge within the pick-up call itself; no frame runs between
    // it and these checks. The word moves to dataChallengeOld, the keys are paid and the panel is
    // hidden again without its two-second wait.
    EXPECT_EQ(Modules::dataChallengeUse, "");
    EXPECT_EQ(Modules::dataChallengeOld, "RUN");
    EXPECT_EQ(Modules::totalKey, keys + 3);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(BonusItemsTest, AChallengeItemOffersTheNextLetterStillToCollect) {
    RunItems::Install();
    Modules::dataChallengeUse = "GO";
    Modules::listTextRequire = {"G", "O"};
    // Builds a challenge item under a row of its own and arms it by calling CallStart directly.
    // Arming is the moment the item takes its letter from the current progress, so each call has
    // to come after the state it should see.
    auto arm = [] {
        PieceItem it;
        it.typeItem = static_cast<int>(TypeItems::challenge);
        auto* info = PieceBuilder::BuildItem(it, GameObject::Create("Row")->transform())
                         ->GetComponent<ItemInformation>();
        info->CallStart();
        return info;
    };
    ItemInformation* first = arm();
    EXPECT_EQ(first->valueText, "G");
    EXPECT_EQ(first->indexText, 0);
    hero->valueChallenge = first->valueText;
    hero->indexChallenge = first->indexText;
    pickups->RunFunctionItem(TypeItems::challenge, 0, false);
    ItemInformation* second = arm();
    EXPECT_EQ(second->valueText, "O");
    EXPECT_EQ(second->indexText, 1);
    // Progress is written by hand because really picking up the O would complete the word and
    // empty dataChallengeUse. The item would then be hidden for want of a challenge and not for
    // want of a letter.
    Modules::listTextColect = {"G", "O"};
    Modules::dataChallengeUse = "GO";  // still held, but every letter is in
    EXPECT_FALSE(arm()->gameObject()->activeSelf());
    // This fixture has no TearDown of its own, so the hook is cleared here to keep it from later
    // tests. An ASSERT added above would return before this line when it fails.
    PieceBuilder::SetItemHook(nullptr);
}

TEST_F(BonusItemsTest, DoubleCoinsShowTheirBannerInThePlayersLanguageInPlaceOfTheLastText) {
    GameObject* parent = GameObject::Create("ParentTextEffect");
    // Held through a Ref because it turns false once the object is destroyed, which a plain
    // pointer could not show.
    Ref<GameObject> older = GameObject::Create("OldPraise", parent->transform());
    Modules::parentTextEffect = parent;
    Modules::parentShowHide = GameObject::Create("Markers");
    GameObject* holder = GameObject::Create("Templates");
    holder->SetActive(false);
    // The order is the language index, so index 1 below must pick the second text. Each template's
    // timeMore of 1 leaves the 120 frames at the end, two seconds, with room to spare.
    for (const char* text : {"DOUBLE COINS!", "ДВОЙНЫЕ МОНЕТЫ!"}) {
        GameObject* t = GameObject::Create("TextDiamond", holder->transform());
        t->AddComponent<Label>()->text = text;
        t->AddComponent<DestroyParticle>()->timeMore = 1;
        Modules::textDiamond.emplace_back(t);
    }
    Modules::indexLanguage = 1;
    pickups->UseDoubleCoin();
    // One frame lets the old text's removal take effect; only then is the new banner the parent's
    // single child.
    Frames(1);
    EXPECT_FALSE(older);
    ASSERT_EQ(parent->transform()->childCount(), 1);
    GameObject* shown = parent->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(shown->GetComponent<Label>()->text, "ДВОЙНЫЕ МОНЕТЫ!");
    // The templates were given no hideObjects, so finding the markers here shows that
    // UseDoubleCoin sets them on the copy it puts up.
    EXPECT_EQ(shown->GetComponent<DestroyParticle>()->hideObjects.get(), Modules::parentShowHide.get());
    Frames(120);  // the banner removes itself
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

}  // namespace
