// The sky coins of a flight: lane runs of coins high up ahead of the hero, a halfway coin after a
// lane change, power-ups beside a run, and the pools cleared when the flight ends.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "run/items/HighItemsController.h"
#include "run/items/ItemInformation.h"
#include "run/items/RunItems.h"
#include "run/track/PieceBuilder.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Lays sky coins and power-ups from hand-made pools and checks where they land. The pools hold
// inactive objects on a HighItemsController, and the controller shows one by placing it and
// switching it on, so an active object counts as laid. The flight flags on Modules turn the laying
// on and off. Fly stands in for the moving world: it shifts the shown objects and then runs one
// physics step, so distance travelled and steps taken stay in line.
class SkyCoinsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        // Comes before the pools are filled, because Make builds through PieceBuilder, whose item
        // hook TearDown clears again.
        RunItems::Install();
        GameObject* go = GameObject::Create("PoolOthers");
        pools = go->AddComponent<HighItemsController>();
        Modules::poolOthers = go;
        // Sixty coins but one object of each power-up kind, so two items shown at the same time
        // differ in kind.
        for (int i = 0; i < 60; ++i) pools->listCoins.push_back(Make(TypeItems::coin, go));
        for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::jetpack, TypeItems::xpoint,
                               TypeItems::hoverbike, TypeItems::jetball, TypeItems::doubleCoin})
            pools->listItems.push_back(Make(kind, go));
    }
    // The item hook and the Modules fields are static and would outlive this fixture, so both are
    // reset before the engine is taken down.
    void TearDown() override {
        PieceBuilder::SetItemHook(nullptr);
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }

    // Builds the item as a high one and leaves it switched off, since an active object would be
    // taken for one already laid.
    static Ref<GameObject> Make(TypeItems kind, GameObject* parent) {
        PieceItem item;
        item.typeItem = static_cast<int>(kind);
        item.heightItem = true;
        GameObject* o = PieceBuilder::BuildItem(item, parent->transform());
        o->SetActive(false);
        return o;
    }
    // Returns a separate list, so a caller may switch objects off while walking through it.
    static std::vector<GameObject*> Shown(const std::vector<Ref<GameObject>>& list) {
        std::vector<GameObject*> out;
        for (const auto& o : list)
            if (o && o->activeSelf()) out.push_back(o.get());
        return out;
    }
    // Physics steps with the shown objects drifting toward the hero as the world would carry them.
    void Fly(int steps, float perStep = 1.0f) {
        // Objects move before the frame runs, so one laid during the last frame still stands
        // exactly at its starting distance when the test looks at it.
        for (int i = 0; i < steps; ++i) {
            for (auto* list : {&pools->listCoins, &pools->listItems})
                for (GameObject* o : Shown(*list)) {
                    Vector3 p = o->transform()->position();
                    p.z -= perStep;
                    o->transform()->SetPosition(p);
                    // Switching the object off puts it back among the free ones of its pool.
                    if (p.z < -10) o->SetActive(false);  // passed
                }
            Frames(1, 1.0 / 50.0);
        }
    }
    static TypeItems Kind(GameObject* o) { return o->GetComponent<ItemInformation>()->typeItem; }

    HighItemsController* pools = nullptr;
};

TEST_F(SkyCoinsTest, AFlightLaysCoinsInLaneRunsAheadAndClearsThemWhenItEnds) {
    Fly(5);
    EXPECT_TRUE(Shown(pools->listCoins).empty()) << "no coins without a flight";

    Modules::useRocket = true;
    Fly(1);
    std::vector<GameObject*> coins = Shown(pools->listCoins);
    // The first coin comes on the first step of the flight, without five units of travel before
    // it.
    ASSERT_EQ(coins.size(), 1u);
    const Vector3 first = coins[0]->transform()->position();
    EXPECT_FLOAT_EQ(first.x, 0);
    EXPECT_FLOAT_EQ(first.y, pools->heighItems);
    EXPECT_FLOAT_EQ(first.z, pools->farMaxItems);
    EXPECT_TRUE(coins[0]->GetComponent<ItemInformation>()->IsArmed());
    // The run length is random, from 15 up to 29, so the steps that follow are worked out from the
    // value actually drawn.
    EXPECT_GE(pools->TotalCoinLane(), 15);
    EXPECT_LT(pools->TotalCoinLane(), 30);

    // A coin every five units of travel, all in the run's lane until the run is over.
    const int runLength = pools->TotalCoinLane();
    // One coin is already out, so the run needs runLength - 1 more at five steps apiece: a run of
    // 15 takes 70 further steps.
    Fly(5 * (runLength - 1));
    coins = Shown(pools->listCoins);
    std::set<float> xs;
    for (GameObject* c : coins) xs.insert(c->transform()->position().x);
    EXPECT_EQ(xs, std::set<float>{0.0f});
    EXPECT_EQ(pools->RunCoinLane(), 1) << "a new run starts";
    EXPECT_NE(pools->IndexLane(), 0) << "from the middle lane the next run goes to a side";

    // The first coin of the new run lies halfway to it, the rest in the new lane.
    const int lane = pools->IndexLane();
    // Two coin intervals: the first brings the halfway coin, the second a coin fully in the new
    // lane. For lane 1 their x values are 2.5 and 5.
    Fly(5);
    Fly(5);
    std::vector<float> newest;
    // The window of 11 units also reaches the last coin of the old run, now 10 units nearer and
    // still at x 0. That is why the checks search for values instead of comparing the whole list.
    for (GameObject* c : Shown(pools->listCoins))
        if (c->transform()->position().z > pools->farMaxItems - 11)
            newest.push_back(c->transform()->position().x);
    std::sort(newest.begin(), newest.end());
    EXPECT_NE(std::find(newest.begin(), newest.end(), 2.5f * static_cast<float>(lane)), newest.end());
    EXPECT_NE(std::find(newest.begin(), newest.end(), 5.0f * static_cast<float>(lane)), newest.end());

    Modules::useRocket = false;
    Fly(1);
    EXPECT_TRUE(Shown(pools->listCoins).empty());
    EXPECT_TRUE(Shown(pools->listItems).empty());
}

// Each mode runs over 40 fixed seeds, so the draws vary yet repeat from one test run to the next.
// The kinds seen are gathered over all seeds, because a single laying shows too few to judge what
// is on offer.
TEST_F(SkyCoinsTest, OnlyAJumperIsOfferedFlightsAndItAlwaysGetsTwoItemsBesideItsLane) {
    struct Case {
        bool jumper;
        const char* what;
    };
    for (Case c : {Case{false, "jetpack flight"}, Case{true, "jumper"}}) {
        std::set<TypeItems> laid;
        int layings = 0;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Random::InitState(seed);
            // Empties the pools and restarts the run before the new flags are set, so a seed's
            // result does not depend on the one before.
            pools->ResetAllItems();
            Modules::useJumper = c.jumper;
            Modules::useRocket = !c.jumper;
            pools->percentItems = 100;  // every run's midpoint lays items
            Fly(1);
            Fly(5 * 7);  // up to the run's midpoint
            std::vector<GameObject*> items = Shown(pools->listItems);
            if (!items.empty()) ++layings;
            // A jumper must get exactly two items, while for the jetpack flight the count of
            // layings merely asks for at least one.
            if (c.jumper) EXPECT_EQ(items.size(), 2u) << "seed " << seed;
            std::set<float> lanes;
            for (GameObject* item : items) {
                laid.insert(Kind(item));
                lanes.insert(item->transform()->position().x);
                EXPECT_NE(item->transform()->position().x, 5.0f * static_cast<float>(pools->IndexLane()))
                    << "never in the run's own lane";
            }
            // A set drops repeated positions, so equal sizes mean no two items share a lane.
            EXPECT_EQ(lanes.size(), items.size());
            // The step with both flags down is a flight ending, which clears the shown objects
            // before the next seed.
            Modules::useJumper = Modules::useRocket = false;
            Fly(1);
        }
        EXPECT_EQ(layings, 40) << c.what;
        // Either flight kind is enough, seen at least once in the 40 seeds for a jumper and not at
        // all for a jetpack.
        const bool flights = laid.count(TypeItems::jetpack) || laid.count(TypeItems::jetball);
        EXPECT_EQ(flights, c.jumper) << c.what;
        EXPECT_FALSE(laid.count(TypeItems::hoverbike)) << "hoverbikes are not allowed in this game";
    }
}

}  // namespace
