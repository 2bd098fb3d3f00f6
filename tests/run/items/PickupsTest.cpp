// Pick-ups on the track: coins touched through the physics layer and pulled by magnets, their
// sound streak, their arming and reveal with their piece, and the stock items' effects.
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/recorder/RecorderDevice.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "run/hero/HeroFixture.h"
#include "run/items/CheckUsingDouble.h"
#include "run/items/HeroPickups.h"
#include "run/items/HighItemsController.h"
#include "run/items/ItemInformation.h"
#include "run/items/MagnetController.h"
#include "run/items/MoveToMagnet.h"
#include "run/items/RunItems.h"
#include "run/scenery/PlayParticle.h"
#include "run/scenery/SetValueDD.h"
#include "run/track/PieceBuilder.h"
#include "run/track/TerrainInformation.h"

using namespace engine;

namespace {

// Fixture for items on the track. Items are built by the real PieceBuilder and armed, then either
// scrolled through the standing hero, so that physics reports the touch, or applied directly with
// RunFunctionItem. Results are read from Modules, from the item's own state and from the audio
// recorder.
class PickupsTest : public HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Installed before a test builds its first item; TearDown clears PieceBuilder's item hook
        // again so that it does not reach other tests.
        RunItems::Install();
        SpawnHero();
        // The hero template carries its pick-up handling already.
        pickups = hero->gameObject()->GetComponent<HeroPickups>();
        if (!pickups) pickups = hero->gameObject()->AddComponent<HeroPickups>();
        Modules::mainCharacter = hero->gameObject();

        auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
        // A source that played on waking could put events of its own into the recorder.
        source->playOnAwake = false;
        Modules::audioSource.emplace_back(source);
        coinClip = std::make_shared<AudioClip>();
        // CoinPitches() finds the coin sounds by this name. The pooled effects share the one clip,
        // so it does not matter which of them is used for a coin.
        coinClip->name = "EatCoin";
        coinClip->samples.assign(100, 0);
        GameObject* poolObject = GameObject::Create("PoolOthers");
        auto* pools = poolObject->AddComponent<HighItemsController>();
        Modules::poolOthers = poolObject;
        for (int i = 0; i < 3; ++i) {
            auto* effect = GameObject::Create("EatCoin")->AddComponent<PlayParticle>();
            effect->audioPlay = coinClip;
            pools->listParEatCoins.emplace_back(effect->gameObject());
        }
        // Comes last so that sounds recorded during set-up are not counted by a test.
        Audio::recorder()->Clear();
    }
    void TearDown() override {
        PieceBuilder::SetItemHook(nullptr);
        HeroTest::TearDown();
    }

    // One item under a row object of its own at a world position, armed.
    static ItemInformation* Item(TypeItems kind, Vector3 at, bool high = false) {
        // A row of its own lets Scroll() move one item independently, and its name lets the magnet
        // test check that a pulled coin is back under its parent.
        GameObject* row = GameObject::Create("Row");
        // The position must be set before CallStart below, because arming can depend on distance:
        // in the menu an item at 20 is hidden while one at 90 is kept.
        row->transform()->localPosition = at;
        PieceItem it;
        it.typeItem = static_cast<int>(kind);
        it.heightItem = high;
        auto* info = PieceBuilder::BuildItem(it, row->transform())->GetComponent<ItemInformation>();
        info->CallStart();
        return info;
    }
    // A coin in the hero's lane `ahead` units in front of it, shown.
    ItemInformation* NearCoin(float ahead) {
        // `ahead` goes in as a world z, which equals the distance because the hero stands at z 0
        // and the track moves past it.
        ItemInformation* coin = Item(TypeItems::coin, {Pos().x, Pos().y, ahead});
        // A freshly armed coin waits with its mesh hidden; this frame gives it the chance to show.
        // Hidden coins are not counted, so the touch tests depend on it.
        Frames(1);
        return coin;
    }
    // Moves the objects toward the hero as the world scroll would, `step` units a frame.
    static void Scroll(const std::vector<GameObject*>& objects, int frames, float step = 0.5f) {
        // A frame follows each move, so physics sees the objects at every intermediate place. The
        // distance covered is frames times step: 30 frames at 0.5 take a coin from 8 ahead to 7
        // behind, through the hero.
        for (int i = 0; i < frames; ++i) {
            for (GameObject* o : objects) o->transform()->localPosition.z -= step;
            Frames(1);
        }
    }
    static GameObject* RowOf(ItemInformation* item) { return item->transform()->parent()->gameObject(); }
    // The look is the item's first child. This differs from the item's own active state: an item
    // waiting to show is active with its mesh off, while a collected one is inactive altogether.
    static bool MeshShown(ItemInformation* item) {
        return item->transform()->GetChild(0)->gameObject()->activeSelf();
    }
    // The pitches of the coin sounds played since the recorder was cleared, in the order the
    // recorder returns them.
    std::vector<float> CoinPitches() const {
        std::vector<float> out;
        for (const AudioEvent& e : Audio::recorder()->Filter(AudioEvent::Kind::Play, "EatCoin"))
            out.push_back(e.pitch);
        return out;
    }

    HeroPickups* pickups = nullptr;
    AudioClipPtr coinClip;
};

TEST_F(PickupsTest, TouchedCoinCountsItsValueAndHides) {
    struct Case {
        bool doubleCoins;
        int value;
    };
    // A coin is worth 2, or 4 while double coins run. The counter is reset for each case so that
    // the second does not include the first.
    for (Case c : {Case{false, 2}, Case{true, 4}}) {
        Modules::coinPlayer = 0;
        Modules::useDouble = c.doubleCoins;
        ItemInformation* coin = NearCoin(8);
        // Stops here if the coin never showed, since the failed count below would then point at
        // the wrong cause.
        ASSERT_TRUE(MeshShown(coin));
        Scroll({RowOf(coin)}, 30);
        EXPECT_EQ(Modules::coinPlayer, c.value) << c.doubleCoins;
        EXPECT_FALSE(coin->gameObject()->activeSelf());
        EXPECT_FALSE(coin->IsArmed());
    }
}

TEST_F(PickupsTest, CoinRunRaisesTheSoundPitchAndReportsTasks) {
    Frames(60);  // game time 0 would read as no coin heard yet
    std::vector<GameObject*> rows;
    // The coins lie at 8, 14 and 20. At half a unit a frame they arrive 12 frames, or 0.2 seconds,
    // apart, close enough to count as one streak. The 60 frames of scrolling cover 30 units and
    // carry the last one past the hero.
    for (int i = 0; i < 3; ++i) rows.push_back(RowOf(NearCoin(8 + 6.0f * static_cast<float>(i))));
    Scroll(rows, 60);
    EXPECT_EQ(Modules::coinPlayer, 6);
    const std::vector<float> pitches = CoinPitches();
    ASSERT_EQ(pitches.size(), 3u);
    // The streak starts at 0.75 and each further coin adds 0.04. Had it broken between two coins,
    // the later pitch would not have gone on rising.
    EXPECT_NEAR(pitches[0], 0.75f, 1e-5);
    EXPECT_NEAR(pitches[1], 0.79f, 1e-5);
    EXPECT_NEAR(pitches[2], 0.83f, 1e-5);
    // The task counter takes the coins' value, 3 times 2, and not the number of coins touched.
    EXPECT_EQ(TaskData::Counter(0), 6);
}

TEST_F(PickupsTest, HiddenCoinIsNotCountedAndAFarRowStaysHidden) {
    // At 60 the coin is beyond the 50 units within which coins are revealed, so it stays armed and
    // waiting with its mesh off.
    ItemInformation* far = Item(TypeItems::coin, {Pos().x, Pos().y, 60});
    Frames(5);
    EXPECT_TRUE(far->IsWaitingToShow());
    EXPECT_FALSE(MeshShown(far));
    // A hidden coin under the hero is no pick-up.
    ItemInformation* under = Item(TypeItems::coin, {Pos().x, Pos().y, 0});
    // The coin is placed at the hero's own position and not scrolled, so an unchanged counter
    // shows that the position alone does not collect a hidden coin.
    Frames(3);
    EXPECT_FALSE(MeshShown(under));
    EXPECT_EQ(Modules::coinPlayer, 0);
}

TEST_F(PickupsTest, PieceCoinsAppearWhenNearAndAreReArmedWhenThePieceIsLaidAgain) {
    PieceBundle b;
    std::string error;
    ASSERT_TRUE(
        PieceData::Parse("piece \"Coins\"\n\tcode C\n\tlength 60\n\tcoins 0 0.5 0 4\n", "test", b, error))
        << error;
    GameObject* copy = Instantiate(PieceBuilder::BuildTemplate(b.pieces.at(0)));
    auto* piece = copy->GetComponent<TerrainInformation>();
    piece->GetStart();
    // The piece is placed before Restart because that call arms its coins anew, and they have to
    // be judged from where the piece now lies.
    copy->transform()->localPosition = {0, 0, 60};
    piece->Restart(false);
    ASSERT_EQ(piece->listDisplays.size(), 4u);
    std::vector<ItemInformation*> coins;
    for (auto& d : piece->listDisplays) coins.push_back(d->GetComponent<ItemInformation>());
    Frames(2);
    for (ItemInformation* c : coins) EXPECT_FALSE(MeshShown(c));
    // Each coin shows once it is within 50 ahead.
    Scroll({copy}, 22);
    // 22 frames bring the piece from 60 to 49. That is just enough for the first coin to come
    // within 50, while the ones further along the piece are still out of range.
    EXPECT_TRUE(MeshShown(coins[0]));
    for (size_t i = 1; i < coins.size(); ++i) EXPECT_FALSE(MeshShown(coins[i])) << i;
    Scroll({copy}, 120);
    // The further 60 units take the piece from 49 to 11 behind the hero, so all four coins have
    // passed: 4 times 2.
    EXPECT_EQ(Modules::coinPlayer, 8);
    for (ItemInformation* c : coins) EXPECT_FALSE(c->gameObject()->activeSelf());

    copy->transform()->localPosition = {0, 0, 60};
    // The same copy is used a second time, as when a piece is laid again. Restart must bring back
    // coins that were collected and put them in the waiting state, so that they are revealed by
    // distance once more.
    piece->Restart(false);
    for (ItemInformation* c : coins) {
        EXPECT_TRUE(c->gameObject()->activeSelf());
        EXPECT_TRUE(c->IsArmed());
        EXPECT_TRUE(c->IsWaitingToShow());
    }
}

TEST_F(PickupsTest, MagnetPullsCoinsInReachAndCountsThem) {
    auto* magnet = GameObject::Create("Magnet", hero->transform())->AddComponent<MagnetController>();
    magnet->speedMove = 20;
    magnet->radiusEnd = 0.5f;
    const Vector3 m = magnet->transform()->position();
    // Beside the hero in the next lane, out of its path: a coin whose pick-up sphere comes within
    // the reach of 10 is pulled, one beyond is left. Distances are to the sphere's near side.
    struct Case {
        float distance;
        bool pulled;
    };
    std::vector<std::pair<Case, ItemInformation*>> coins;
    for (Case c : {Case{5, true}, Case{9.5f, true}, Case{10.5f, false}, Case{30, false}}) {
        ItemInformation* coin = NearCoin(6);
        const auto* sphere = coin->GetComponent<SphereCollider>();
        // Reach is measured to the sphere's near side, so its radius is added to get the distance
        // to its centre. The 5 units sideways are one lane's width and keep the coin clear of the
        // hero.
        const float centre = c.distance + sphere->radius, side = 5;
        // Solves for the forward offset by Pythagoras: 5 across and the root of centre² - 25 ahead
        // lie exactly `centre` away. The smallest case is 5 plus the radius, so the value under
        // the root does not go negative.
        const Vector3 at{m.x + side, m.y, m.z + std::sqrt(centre * centre - side * side)};
        // `at` is where the sphere's centre should be, so the collider's own offset is taken off
        // to get the object's position.
        coin->transform()->SetPosition(at - sphere->center);
        coins.emplace_back(c, coin);
    }
    Frames(90);
    // Only the coins at 5 and 9.5 are within the reach of 10, and each is worth 2.
    EXPECT_EQ(Modules::coinPlayer, 4);
    for (auto [c, coin] : coins) {
        EXPECT_EQ(!coin->gameObject()->activeSelf(), c.pulled) << c.distance;
        // Holds for both outcomes: a coin left alone never got the mover, and a pulled one must
        // have lost it on arrival so that it can be used again with its piece.
        EXPECT_EQ(coin->GetComponent<MoveToMagnet>(), nullptr) << c.distance;
        EXPECT_EQ(coin->transform()->parent()->gameObject()->name(), "Row")
            << c.distance;  // back on its piece
    }
}

TEST_F(PickupsTest, SneakerMagnetTakesOnlyCoinsJumpedOver) {
    auto* magnet = GameObject::Create("Shoe", hero->transform())->AddComponent<MagnetController>();
    magnet->typeMagnet = TypeMagnet::sneaker;
    // Slow on purpose, 1 against the 20 of the test above: the coin must still be on its way after
    // six frames, because the mover on it is what shows that it was taken.
    magnet->speedMove = 1;
    magnet->radiusEnd = 0.5f;
    const Vector3 h = Pos();
    ItemInformation* behindBelow = NearCoin(6);
    // The one coin that qualifies: below the hero, already behind it and nearly in its lane. The
    // next two each break one condition, the first by lying ahead and the second by being a lane's
    // width to the side.
    behindBelow->transform()->SetPosition({h.x + 0.3f, h.y - 2, -3});
    ItemInformation* ahead = NearCoin(6);
    ahead->transform()->SetPosition({h.x, h.y - 2, 4});
    ItemInformation* otherLane = NearCoin(6);
    otherLane->transform()->SetPosition({h.x + 5, h.y - 2, -3});
    Frames(6);
    EXPECT_NE(behindBelow->GetComponent<MoveToMagnet>(), nullptr);
    EXPECT_EQ(ahead->GetComponent<MoveToMagnet>(), nullptr);
    EXPECT_EQ(otherLane->GetComponent<MoveToMagnet>(), nullptr);
    // With the real magnet running the sneakers leave every coin alone.
    Modules::useMagnet = true;
    ItemInformation* later = NearCoin(6);
    // Placed where the sneakers would otherwise take it and given twice the frames of the first
    // check, so the running magnet is what keeps it in place.
    later->transform()->SetPosition({h.x, h.y - 2, -3});
    Frames(12);
    EXPECT_EQ(later->GetComponent<MoveToMagnet>(), nullptr);
}

TEST_F(PickupsTest, PulledCoinWhoseTargetIsGoneIsDroppedUncounted) {
    GameObject* target = GameObject::Create("Target");
    // The target is 20 units beyond the coin and the speed is 1, so the pull is still under way
    // when the target is destroyed.
    target->transform()->localPosition = {0, 1, 40};
    ItemInformation* coin = NearCoin(20);
    auto* move = coin->gameObject()->AddComponent<MoveToMagnet>();
    move->myMagnet = target;
    move->speedMove = 1;
    Frames(2);
    World::Get().Destroy(target);
    Frames(3);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_EQ(coin->GetComponent<MoveToMagnet>(), nullptr);
    // The collider must end up enabled, or the coin could not be touched when it is used again.
    EXPECT_TRUE(coin->GetComponent<Collider>()->enabled());
}

TEST_F(PickupsTest, ArmingShowsOnlyWhatTheRunAllows) {
    struct Case {
        const char* what;
        TypeItems kind;
        bool high;
        float z;
        // Runs before the item is built, since the run's state is read when the item is armed.
        std::function<void()> setUp;
        bool shown;
    };
    // Most rules come with their exception: the tutorial drops coins but keeps traps, the jetpack
    // drops ground coins but keeps high ones, and the menu drops items at 20 but keeps those at
    // 90. A change to one rule should keep its partner row passing.
    const std::vector<Case> cases = {
        {"tutorial hides coins", TypeItems::coin, false, 20, [] { Modules::gameGuide = "YES"; }, false},
        {"tutorial keeps traps", TypeItems::trap, false, 20, [] { Modules::gameGuide = "YES"; }, true},
        {"bag hides keys", TypeItems::key, false, 20, [] { Modules::useTakeBag = true; }, false},
        {"bag keeps its goal", TypeItems::endBag, false, 20, [] { Modules::useTakeBag = true; }, true},
        {"jetpack hides ground coins", TypeItems::coin, false, 20, [] { Modules::useRocket = true; }, false},
        {"jetpack keeps sky coins", TypeItems::coin, true, 20, [] { Modules::useRocket = true; }, true},
        {"menu hides near items", TypeItems::key, false, 20, [] { Modules::statusGame = StatusGame::menu; },
         false},
        {"menu keeps far items", TypeItems::key, false, 90, [] { Modules::statusGame = StatusGame::menu; },
         true},
        {"over hides all", TypeItems::key, false, 90, [] { Modules::statusGame = StatusGame::over; }, false},
        {"no mission, no mission item", TypeItems::missions, false, 20, [] {}, false},
    };
    for (const Case& c : cases) {
        // Puts back what an earlier case may have changed, so each row is judged from normal play
        // with only its own setUp applied.
        Modules::gameGuide = "NO";
        Modules::useTakeBag = Modules::useRocket = false;
        Modules::statusGame = StatusGame::play;
        c.setUp();
        ItemInformation* item = Item(c.kind, {0, 1, c.z}, c.high);
        // No frame runs after arming, so the decision has to be made within CallStart. An item
        // that is refused is switched off as a whole, unlike one that merely waits to show.
        EXPECT_EQ(item->gameObject()->activeSelf(), c.shown) << c.what;
        EXPECT_EQ(item->IsArmed(), c.shown) << c.what;
    }
}

TEST_F(PickupsTest, StockItemsAddToTheirStocksUpToTheirCaps) {
    Modules::totalKey = 3;
    Modules::totalSkis = Modules::maxHoverboard;
    // One below the cap, and two head starts are picked up: the first fills the stock and the
    // second must add nothing. Hoverboards start at their cap, so there a single pick-up is
    // enough.
    Modules::totalHeadStart = 9;
    Modules::totalScoreBooster = 0;
    Modules::totalMysteryBox = 0;
    Modules::totalWheelSpin = 0;
    for (TypeItems k : {TypeItems::key, TypeItems::hoverboard, TypeItems::headStart, TypeItems::headStart,
                        TypeItems::scoreBooster, TypeItems::mysteryBox, TypeItems::spinWheel})
        pickups->RunFunctionItem(k, 0, false);
    pickups->RunFunctionItem(TypeItems::scoreBooster, 0, true);  // a buy in the run adds no stock
    EXPECT_EQ(Modules::totalKey, 4);
    EXPECT_EQ(Modules::totalSkis, Modules::maxHoverboard);
    EXPECT_EQ(Modules::totalHeadStart, Modules::maxHeadstart);
    EXPECT_EQ(Modules::totalScoreBooster, 1);
    EXPECT_EQ(Modules::totalMysteryBox, 1);
    EXPECT_EQ(Modules::totalWheelSpin, 1);

    // During a balloon ride nothing applies, picked up or bought.
    Modules::statusGame = StatusGame::flyScene;
    // Tried once as a pick-up and once as a purchase, which the third argument tells apart,
    // because both ways must be blocked.
    pickups->RunFunctionItem(TypeItems::key, 0, false);
    pickups->RunFunctionItem(TypeItems::coin, 0, true);
    EXPECT_EQ(Modules::totalKey, 4);
    EXPECT_EQ(Modules::coinPlayer, 0);
}

TEST_F(PickupsTest, TouchedKeyHidesAndCounts) {
    Modules::totalKey = 0;
    ItemInformation* key = Item(TypeItems::key, {Pos().x, Pos().y, 6});
    // The key starts 6 ahead and 24 frames move it 12 units, to 6 behind the hero. It has no
    // waiting frame of its own beforehand; the frames of the scroll give it time to show.
    Scroll({RowOf(key)}, 24);
    EXPECT_EQ(Modules::totalKey, 1);
    EXPECT_FALSE(key->gameObject()->activeSelf());
}

TEST_F(PickupsTest, ExplosiveCrateNeverLeavesCoinsBelowZero) {
    // The loss is drawn between 15 and 37, so 10 coins are too few for any draw and the result
    // must be 0. With 100 coins the floor cannot come into play and the full range can be checked.
    Modules::coinPlayer = 10;
    pickups->RunFunctionItem(TypeItems::boomTNT, 0, false);
    EXPECT_EQ(Modules::coinPlayer, 0);
    Modules::coinPlayer = 100;
    pickups->RunFunctionItem(TypeItems::boomTNT, 0, false);
    EXPECT_GE(Modules::coinPlayer, 100 - 37);
    EXPECT_LE(Modules::coinPlayer, 100 - 15);
}

// A label whose text shows through Modules' multiplier display.
Label* MultiplierLabel() {
    auto* label = GameObject::Create("TextXPoint")->AddComponent<Label>();
    Modules::textXPointPlay = label;
    return label;
}

TEST_F(PickupsTest, SecretBoxesAddUpAndLeaveTogetherAMinuteAfterTheLast) {
    Label* label = MultiplierLabel();
    RunItems::UpdateXPointText();
    ASSERT_EQ(label->text, "x1");
    pickups->RunFunctionItem(TypeItems::secretBox, 0, false);
    const int first = Modules::xPointPlayer;
    // The first box replaces the base multiplier of 1 and is not added to it: a draw of 30 reads
    // x30, not x31. Only a further box adds to what is there.
    EXPECT_TRUE(first == 30 || first == 50 || first == 80 || first == 12 || first == 18) << first;
    EXPECT_EQ(label->text, "x" + std::to_string(first));
    Frames(1800);  // 30 s
    pickups->RunFunctionItem(TypeItems::secretBox, 0, false);
    const int second = Modules::xPointPlayer - first;
    // 12 is the smallest value a box can give.
    EXPECT_GE(second, 12);
    // A minute after the first box its share would have run out alone. The second box, now 30
    // seconds old, has moved the end for both.
    Frames(1800);  // 60 s after the first: the second box keeps both
    EXPECT_EQ(Modules::xPointPlayer, first + second);
    // Together with the 1800 frames above this makes 60.5 seconds since the second box. Both
    // shares go at once and the multiplier returns to 1, not to the first box's value.
    Frames(1830);
    EXPECT_EQ(Modules::xPointPlayer, 1);
    EXPECT_EQ(Modules::xPointSecretBox, 0);
    EXPECT_EQ(label->text, "x1");

    // Nothing of the multiplier is left outside the bonus: it stays as it is.
    Modules::xPointPlayer = 5;
    Modules::xPointSecretBox = 5;
    // Taking the boxes' 5 away from a multiplier of 5 would leave 0, so the call must change
    // neither field.
    pickups->RemoveXPointSecretBox();
    EXPECT_EQ(Modules::xPointPlayer, 5);
    EXPECT_EQ(Modules::xPointSecretBox, 5);
}

TEST_F(PickupsTest, MultiplierBoostAddsWhatIsShownAndShowsItLater) {
    Label* label = MultiplierLabel();
    GameObject* panel = GameObject::Create("AddPoint");
    GameObject::Create("TextXPoint", panel->transform())->AddComponent<Label>();
    panel->SetActive(false);
    Modules::panelEffectAddPoint = panel;
    Modules::containEffectAddPoint = GameObject::Create("Effects");
    Modules::xPointPlayer = 2;
    RunItems::UpdateXPointText();
    pickups->RunFunctionItem(TypeItems::xpoint, 0, false);
    // The boost adds the x2 on display to the multiplier, 2 plus 2. The value changes at once,
    // while the label keeps the old text until the flying "+2" has finished.
    EXPECT_EQ(Modules::xPointPlayer, 4);
    EXPECT_EQ(label->text, "x2");
    Transform* shown = Modules::containEffectAddPoint->transform()->GetChild(0);
    EXPECT_EQ(shown->Find("TextXPoint")->gameObject()->GetComponent<Label>()->text, "+2");
    Frames(20);
    // After 20 frames, a third of a second, the label has caught up and the effect's copy has
    // removed itself.
    EXPECT_EQ(label->text, "x4");
    EXPECT_EQ(Modules::containEffectAddPoint->transform()->childCount(), 0);

    // Without a label the boost adds nothing.
    Modules::textXPointPlay = {};
    // The amount to add comes from the label, so with no label the multiplier must stay at 4 and
    // not double to 8.
    pickups->RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, 4);
}

TEST_F(PickupsTest, CrateShowsItsLossWithAMinusSign) {
    GameObject* message = GameObject::Create("Deduction");
    auto* amount = message->AddComponent<SetValueDD>();
    amount->textValue = GameObject::Create("Value", message->transform())->AddComponent<Label>();
    message->SetActive(false);
    Modules::mesDiamondDeduction = message;
    Modules::containMesBoom = GameObject::Create("Messages");
    // Fewer coins than the smallest loss: the message still shows the loss that was drawn, 15 to
    // 37, and not the 10 coins that were really there to take.
    Modules::coinPlayer = 10;
    pickups->RunFunctionItem(TypeItems::boomTNT, 0, false);
    Transform* shown = Modules::containMesBoom->transform()->GetChild(0);
    const std::string text = shown->GetChild(0)->gameObject()->GetComponent<Label>()->text;
    // Must hold before the rest is parsed, since the number is read from the second character on.
    ASSERT_EQ(text.substr(0, 1), "-");
    const int loss = std::stoi(text.substr(1));
    EXPECT_GE(loss, 15);
    EXPECT_LE(loss, 37);
}

TEST_F(PickupsTest, CoinWearsTheDoubleLookWhileDoubleCoinsRun) {
    // Two separate meshes, so that comparing the pointers tells which look is worn.
    Modules::mesCoinNormal = std::make_shared<Mesh>();
    Modules::mesCoinDouble = std::make_shared<Mesh>();
    auto* coin = GameObject::Create("Coin")->AddComponent<MeshRenderer>();
    coin->gameObject()->AddComponent<CheckUsingDouble>();
    pickups->RunFunctionItem(TypeItems::doubleCoin, 0, false);
    EXPECT_TRUE(Modules::useDouble);
    Frames(2);
    EXPECT_EQ(coin->mesh, Modules::mesCoinDouble);
    // The flag is cleared by hand in place of waiting for the effect to run out; the coin follows
    // the flag whatever changed it.
    Modules::useDouble = false;
    Frames(2);
    EXPECT_EQ(coin->mesh, Modules::mesCoinNormal);
}

TEST_F(PickupsTest, JumperSpeedComesBackAtEveryFlightEndUntilAPoweredFlightClearsIt) {
    ASSERT_TRUE(hero->myCollider);
    Modules::speedGame = 0.9f;
    // A negative value means a jumper: its size, 1.2, becomes the game speed and the previous 0.9
    // is kept in oldSpeedRun. The hero's collider is doubled in width for the flight.
    pickups->CreateEffectItemFly(-1.2f);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_FLOAT_EQ(hero->myCollider->transform()->localScale.x, 2 * hero->originScaleX);
    pickups->RemoveEffectItemFly();
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    // The saved speed is not cleared by landing. That is why the second removal below, with the
    // speed at 1.3 and no new flight, sets it back to 0.9 again.
    EXPECT_FLOAT_EQ(hero->oldSpeedRun, 0.9f);
    EXPECT_FLOAT_EQ(hero->myCollider->transform()->localScale.x, hero->originScaleX);
    Modules::speedGame = 1.3f;
    pickups->RemoveEffectItemFly();
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    Modules::speedGame = 1.3f;
    pickups->CreateEffectItemFly(1.0f);  // a jetpack: the saved speed one last time
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    // -1 marks that no speed is saved. The powered flight restores 0.9 and then clears it, so the
    // final removal finds nothing to restore and leaves 1.3 alone.
    EXPECT_FLOAT_EQ(hero->oldSpeedRun, -1);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
    Modules::speedGame = 1.3f;
    pickups->RemoveEffectItemFly();
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.3f);
}

TEST_F(PickupsTest, ScoreBoostersSetASpeedFloor) {
    // Each row gives boosters used, the speed before and the speed expected. One booster sets no
    // floor; two set 0.8, which lifts 0.5 but leaves 0.85 alone; eight set 1.15. A count of nine
    // is outside the range and changes nothing.
    for (auto [used, speed, expected] :
         {std::tuple{1, 0.5f, 0.5f}, {2, 0.5f, 0.8f}, {2, 0.85f, 0.85f}, {8, 0.5f, 1.15f}, {9, 0.5f, 0.5f}}) {
        Modules::countScoreUse = used;
        Modules::speedGame = speed;
        RunItems::UpdateSpeedScoreBooster();
        EXPECT_FLOAT_EQ(Modules::speedGame, expected) << used << " " << speed;
    }
}

TEST_F(PickupsTest, LaneSnapGoesToTheNearestLaneWithHalvesToEven) {
    // The rows fit x itself being rounded and then held within -1 to 1, without dividing by the
    // lane width: -2.6 gives -3 and so -1, and 1.5 gives 2 and so 1. The 0.5 row pins the halves,
    // since rounding up would give lane 1.
    for (auto [x, lane] : {std::pair{-2.6f, -1}, {0.5f, 0}, {1.5f, 1}, {-0.4f, 0}, {7.0f, 1}}) {
        pickups->SetLaneFollowItem(x);
        EXPECT_EQ(hero->numberLaneNew, lane) << x;
        // Old and new lane must agree after the snap, so that the hero is not left in the middle
        // of a lane change. Lanes are 5 units apart, and the position along the track stays as it
        // was.
        EXPECT_EQ(hero->numberLaneOld, lane) << x;
        EXPECT_FLOAT_EQ(Pos().x, 5.0f * static_cast<float>(lane)) << x;
        EXPECT_FLOAT_EQ(Pos().z, 0) << x;
    }
}

TEST_F(PickupsTest, EachBlueArrowRestartsItsFifteenSeconds) {
    pickups->RunFunctionItem(TypeItems::blueArrow, 0, false);
    Frames(600);  // 10 s
    pickups->RunFunctionItem(TypeItems::blueArrow, 0, false);
    Frames(600);
    // 20 seconds after the first arrow its own 15 would be over, but the second restarted the time
    // at 10 seconds. The later 330 frames reach 15.5 seconds after the second arrow, just past its
    // end.
    EXPECT_FLOAT_EQ(Modules::speedBuleArrow, 0.35f);
    Frames(330);
    EXPECT_FLOAT_EQ(Modules::speedBuleArrow, 0);
}

TEST_F(PickupsTest, BridgeAndTunnelMarkersSetTheirFlags) {
    // The marker starts 4 ahead and 20 frames carry it 10 units, through the hero. The flag it
    // raises is still up when the end marker arrives, so the second half sees a real change from
    // true to false.
    ItemInformation* bridge = Item(TypeItems::startBridge, {0, 0, 4});
    Scroll({RowOf(bridge)}, 20);
    EXPECT_TRUE(Modules::underBridge);
    ItemInformation* end = Item(TypeItems::endBridge, {0, 0, 4});
    Scroll({RowOf(end)}, 20);
    EXPECT_FALSE(Modules::underBridge);
}

}  // namespace
