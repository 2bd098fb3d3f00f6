// Obstacles on the track: what the piece file gives them, when an armed obstacle shows, what
// shows in its place, running trains, the horn and lights, liveries, and the clearing behind
// the hero.
#include <memory>

#include "HeroFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/recorder/RecorderDevice.h"
#include "engine/render/MeshRenderer.h"
#include "run/hero/BarrierController.h"
#include "run/hero/RunBarriers.h"
#include "run/items/ItemInformation.h"
#include "run/items/RunItems.h"
#include "run/track/PieceBuilder.h"
#include "run/track/PieceData.h"
#include "run/track/TerrainInformation.h"

using namespace engine;

namespace {

// Of the train's three boxes two are solid, one takes a livery, and the sphere is its lamp. The
// barrier shows 40 times in 100, with a key as its extra and four coins in its place. The tests
// below read these numbers back.
const char* kPiece = R"(piece "Yard"
	code Y00
	length 60
	obstacle GroundTrain 5 0 10
		length 20
		speed -0.4
		far-hide 4
		horn 60
		box 0 2 0 3.8 4 20 solid falling front livery
		box 0 2.2 -14 3.8 0.3 10 rotate -26 0 0 solid barrier neverFall skis
		box 0 4.7 0 3.4 0.25 19
		sphere 1 1 -10 0.5 0.5 0.3 light
	obstacle Barrier -5 0 0
		show 40
		box 0 1 0 4 2 0.5 solid barrier alwaysFall wall-left never-destroy
		other
			coins -5 0.5 -3 4 spacing 2
		more
			item key -5 3 0
)";

class BarrierTest : public HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        horn = std::make_shared<AudioClip>();
        horn->name = "audioHorn";
        // The samples are silence; the tests find the clip by its name in the recorder.
        horn->samples.assign(100, 0);
        // The horn is installed before any piece is built, so the trains built later can carry it.
        RunBarriers::Install(horn);
        auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
        source->playOnAwake = false;
        Modules::audioSource.emplace_back(source);
        // Clearing the recorder last means that HornsPlayed counts nothing from the setup.
        Audio::recorder()->Clear();
    }
    void TearDown() override {
        // The hooks belong to PieceBuilder, not to one test, so they would stay in force for
        // whatever builds a piece next. The item hook is cleared too, although only some tests
        // install items.
        PieceBuilder::SetObstacleHook(nullptr);
        PieceBuilder::SetItemHook(nullptr);
        HeroTest::TearDown();
    }

    // The piece above, copied from its template and active, so obstacles run as on the track.
    GameObject* Piece() {
        PieceBundle bundle;
        std::string error;
        // A function that returns a value can't use ASSERT, so a parse error is reported here and
        // the code runs on; at(0) then throws if no piece was read.
        EXPECT_TRUE(PieceData::Parse(kPiece, "yard.txt", bundle, error)) << error;
        GameObject* copy = Instantiate(PieceBuilder::BuildTemplate(bundle.pieces.at(0)));
        copy->SetActive(true);
        return copy;
    }
    static BarrierController* ObstacleOf(GameObject* piece, const char* kind) {
        // Inactive children are searched as well, since an obstacle may be hidden when a test asks
        // for it. The first with the tag is returned, or null if there is none.
        for (auto* b : piece->GetComponentsInChildren<BarrierController>(true))
            if (b->gameObject()->CompareTag(kind)) return b;
        return nullptr;
    }
    // A lone obstacle of `length` at a world point, not yet armed.
    static BarrierController* Lone(Vector3 at, float length = 1, const char* kind = "Barrier") {
        GameObject* go = GameObject::Create(kind);
        go->tag = kind;
        go->transform()->localPosition = at;
        auto* b = go->AddComponent<BarrierController>();
        // The length is centred on the object, so the near end lies at z minus half of it. The
        // distances in the tests below are worked out that way.
        b->lengthBarrier = length;
        return b;
    }
    size_t HornsPlayed() const {
        return Audio::recorder()->Filter(AudioEvent::Kind::Play, "audioHorn").size();
    }

    AudioClipPtr horn;
};

}  // namespace

TEST_F(BarrierTest, ObstaclesCarryTheValuesOfThePieceFile) {
    GameObject* piece = Piece();
    BarrierController* train = ObstacleOf(piece, "GroundTrain");
    BarrierController* barrier = ObstacleOf(piece, "Barrier");
    ASSERT_TRUE(train && barrier);
    EXPECT_FLOAT_EQ(train->lengthBarrier, 20);
    EXPECT_FLOAT_EQ(train->speedMove, -0.4f);
    EXPECT_FLOAT_EQ(train->farMoreHide, 4);
    EXPECT_EQ(train->percentPlay, 60);
    EXPECT_EQ(train->audioHorn, horn);
    EXPECT_EQ(barrier->audioHorn, nullptr) << "only trains sound a horn";
    EXPECT_EQ(barrier->percentShow, 40);
    ASSERT_TRUE(train->listLights);
    // The lamps must hang under this train and not under the template's, or lighting one copy
    // would not show on it.
    EXPECT_EQ(train->listLights->transform()->parent(), train->transform());
    ASSERT_EQ(train->listMaterials.size(), 1u);

    // Each solid shape reads as part of its obstacle; the piece's copy points into the copy.
    auto infos = train->gameObject()->GetComponentsInChildren<BarrierInformation>(true);
    ASSERT_EQ(infos.size(), 2u) << "the roof is not solid";
    EXPECT_EQ(infos[0]->typeFalling, TypeFalling::front);
    // The livery list holds the train's own first box, so painting one copy leaves the others as
    // they are.
    EXPECT_EQ(infos[0]->gameObject(), train->listMaterials[0].get());
    EXPECT_EQ(infos[1]->typeBarrier, TypeBarrier::neverFall);
    EXPECT_TRUE(infos[1]->supportSkis);
    for (auto* info : infos) EXPECT_EQ(info->parentBarrier.get(), train->gameObject());
    auto* wall = barrier->gameObject()->GetComponentInChildren<BarrierInformation>(true);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->typeBarrier, TypeBarrier::alwaysFall);
    EXPECT_EQ(wall->typeFalling, TypeFalling::back) << "the default crash";
    EXPECT_TRUE(wall->isWallLeft);
    EXPECT_FALSE(wall->isWallRight);
    EXPECT_TRUE(wall->neverDestroy);
}

TEST_F(BarrierTest, EachPassOfThePieceShowsTheObstacleWithItsExtrasOrWhatStandsInItsPlace) {
    // Items are installed before the piece is built, so the coins and the key are made as real
    // items.
    RunItems::Install();
    GameObject* piece = Piece();
    BarrierController* barrier = ObstacleOf(piece, "Barrier");
    ASSERT_EQ(barrier->objectOther.size(), 1u);
    ASSERT_EQ(barrier->objectMore.size(), 1u);
    GameObject* coins = barrier->objectOther[0].get();
    GameObject* key = barrier->objectMore[0].get();
    EXPECT_EQ(coins->transform()->childCount(), 4);
    auto* info = piece->GetComponent<TerrainInformation>();
    info->GetStart();
    int shown = 0, replaced = 0;
    // The barrier shows 40 times in 100. If the draws are independent, twenty passes without it
    // have a chance of 0.6 to the power 20, about 1 in 27,000, so both counts should end above
    // zero.
    for (int pass = 0; pass < 20; ++pass) {
        info->Restart(false);
        const bool shows = barrier->gameObject()->activeSelf();
        (shows ? shown : replaced) += 1;
        EXPECT_EQ(key->activeSelf(), shows) << pass;
        // The coins are checked one by one, because a pass may switch the items and leave their
        // parent alone.
        for (Transform* coin : coins->transform()->children())
            EXPECT_EQ(coin->gameObject()->activeSelf(), !shows) << pass;
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(replaced, 0);
}

TEST_F(BarrierTest, ArmingShowsTheObstacleOnlyWhereTheRunLetsIt) {
    struct Case {
        const char* what;
        StatusGame state;
        float z, length, speed;
        bool shown;
        bool guide = false, bag = false, bonus = false, rocket = false;
    };
    // After shown, the flags stand in the order guide, bag, bonus, rocket. An obstacle of length 1
    // at z 70.5 has its near end at 70 and stays hidden, while one at 71 shows. Under a jetpack a
    // length of 3 is hidden and 3.5 shows.
    const Case cases[] = {
        {"in play, close by", StatusGame::play, 10, 1, 0, true},
        {"at the start, inside the free stretch", StatusGame::start, 70.5f, 1, 0, false},
        {"at the start, beyond it", StatusGame::start, 71, 1, 0, true},
        {"in the menu, a running train needs more room", StatusGame::menu, 100, 1, -0.4f, false},
        {"in the menu, a running train far enough", StatusGame::menu, 111, 1, -0.4f, true},
        {"entering the bonus road", StatusGame::bonusEffect, 50, 1, 0, false},
        {"on the bonus road", StatusGame::bonusEffect, 50, 1, 0, true, false, false, true},
        {"after a crash", StatusGame::over, 200, 1, 0, false},
        {"while stopped", StatusGame::stop, 200, 1, 0, false},
        {"during the guide", StatusGame::play, 10, 1, 0, false, true},
        {"with the delivery bag", StatusGame::play, 10, 1, 0, false, false, true},
        {"a short one under a jetpack", StatusGame::play, 10, 3, 0, false, false, false, false, true},
        {"a long one under a jetpack", StatusGame::play, 10, 3.5f, 0, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        // Each case sets all the run's flags, so nothing carries over from the case before.
        Modules::statusGame = c.state;
        Modules::gameGuide = c.guide ? "YES" : "NO";
        Modules::useTakeBag = c.bag;
        Modules::useBonus = c.bonus;
        Modules::useRocket = c.rocket;
        BarrierController* b = Lone({0, 0, c.z}, c.length);
        b->speedMove = c.speed;
        // Whether the obstacle shows is decided here, from its place, length and speed as well as
        // the run's state, so these must be set before the call.
        b->CallStart();
        EXPECT_EQ(b->gameObject()->activeSelf(), c.shown) << c.what;
        EXPECT_EQ(b->IsArmed(), c.shown) << c.what;
    }
}

TEST_F(BarrierTest, WhatShowsWithOrInPlaceOfAnObstacleIsArmedWithIt) {
    RunItems::Install();
    auto item = [](Vector3 at) {
        PieceItem it;
        it.typeItem = PieceData::ItemKind("key");
        GameObject* go = PieceBuilder::BuildItem(it, nullptr);
        go->transform()->localPosition = at;
        // The item starts inactive, so finding it active later means that arming the obstacle
        // switched it on.
        go->SetActive(false);
        return go;
    };
    // 0 and 100 take the chance out of the draw: the obstacle is surely replaced or surely shown.
    for (int percent : {0, 100}) {
        BarrierController* b = Lone({0, 0, 20});
        b->percentShow = percent;
        GameObject* other = item({0, 0, 20});
        GameObject* more = item({0, 3, 20});
        BarrierController* nested = Lone({5, 0, 20});
        nested->gameObject()->SetActive(false);
        b->objectOther = {other};
        b->objectMore = {more, nested->gameObject()};
        b->CallStart();
        const bool shows = percent == 100;
        EXPECT_EQ(b->gameObject()->activeSelf(), shows);
        EXPECT_EQ(other->activeSelf(), !shows) << percent;
        EXPECT_EQ(other->GetComponent<ItemInformation>()->IsArmed(), !shows) << percent;
        EXPECT_EQ(more->activeSelf(), shows) << percent;
        EXPECT_EQ(nested->IsArmed(), shows) << "an obstacle shown with it is armed as an obstacle";
    }
}

TEST_F(BarrierTest, ARunningTrainStartsWithinRangeAndHidesOncePassed) {
    Modules::speedGameNow = 1;
    BarrierController* train = Lone({0, 0, 170}, 20, "GroundTrain");
    train->speedMove = -0.4f;  // 20 units a second toward the hero at speed 1
    train->farMoreHide = 2;
    train->CallStart();
    // The near end is at 170 - 10 = 160, so the train waits. At z 160 it is at 150, within range,
    // and six frames at 20 units a second bring it 2 units closer, to 158.
    Frames(6);
    EXPECT_FLOAT_EQ(train->transform()->position().z, 170) << "its near end is beyond the range";
    train->transform()->localPosition = {0, 0, 160};  // near end at 150
    Frames(6);
    EXPECT_NEAR(train->transform()->position().z, 158, 0.01f);

    // Passed once its near end lies a train length, the hide range and its extra behind z 0.
    train->speedMove = 0;
    train->transform()->localPosition = {0, 0, -21.9f};  // near end -31.9
    Frames(1);
    EXPECT_TRUE(train->gameObject()->activeSelf());
    train->transform()->localPosition = {0, 0, -22};  // near end -32
    Frames(1);
    EXPECT_FALSE(train->gameObject()->activeSelf());

    // Nothing moves outside play.
    BarrierController* still = Lone({0, 0, 100}, 20, "GroundTrain");
    still->speedMove = -0.4f;
    still->CallStart();
    // The train is armed during play and its near end at 90 is within range, so the pause alone
    // holds it still.
    Modules::statusGame = StatusGame::pause;
    Frames(6);
    EXPECT_FLOAT_EQ(still->transform()->position().z, 100);
}

TEST_F(BarrierTest, TheHornSoundsOnceForAHeroInTheTrainsLaneAndLightsTheLamps) {
    SpawnHero();
    Modules::mainCharacter = hero->gameObject();
    struct Case {
        float x;
        int percentPlay;
        bool horn;
    };
    // The first train is in the hero's lane and sure to sound, the second is a lane away, and the
    // third has no chance of sounding.
    for (Case c : {Case{0, 100, true}, Case{5, 100, false}, Case{0, 0, false}}) {
        Audio::recorder()->Clear();
        BarrierController* train = Lone({c.x, 0, 60}, 20, "GroundTrain");
        GameObject* lights = GameObject::Create("Lights", train->transform());
        train->listLights = lights;
        train->audioHorn = horn;
        train->percentPlay = c.percentPlay;
        train->CallStart();
        EXPECT_FALSE(lights->activeSelf()) << "the lamps are off when armed";
        Frames(2);
        EXPECT_FALSE(train->HornChecked()) << "its near end is 50 ahead";
        // The near end is now 39 ahead, and 30 after the next move. Two steps inside the range
        // show that the horn does not sound a second time.
        train->transform()->localPosition = {c.x, 0, 49};
        Frames(2);
        train->transform()->localPosition = {c.x, 0, 40};
        Frames(2);
        // The check counts as done even when no horn came of it, as in the last two cases.
        EXPECT_TRUE(train->HornChecked());
        EXPECT_EQ(HornsPlayed(), c.horn ? 1u : 0u) << c.x << " " << c.percentPlay;
        EXPECT_EQ(lights->activeSelf(), c.horn);
        // The train is removed so that it does not stand in the world during the next case.
        World::Get().Destroy(train->gameObject());
    }
}

TEST_F(BarrierTest, EachPassPaintsTheWagonsInOneDrawnLivery) {
    GameObject* piece = Piece();
    BarrierController* train = ObstacleOf(piece, "GroundTrain");
    auto* body = train->listMaterials[0]->GetComponent<MeshRenderer>();
    const MaterialPtr base = body->material();
    train->CallStart();
    EXPECT_EQ(body->material(), base) << "no liveries: the template's look stays";

    for (Color c : {Color{1, 0, 0}, Color{0, 0, 1}}) {
        auto m = std::make_shared<Material>();
        m->color = c;
        Modules::listMaterTrain.push_back(m);
    }
    for (int pass = 0; pass < 6; ++pass) {
        train->CallStart();
        // The livery is laid over the base material as a second one. The count must still be 2 on
        // the sixth pass, so a new pass replaces the old livery and does not add another.
        ASSERT_EQ(body->materials.size(), 2u);
        EXPECT_EQ(body->materials[0], base);
        const MaterialPtr& livery = body->materials[1];
        EXPECT_TRUE(livery == Modules::listMaterTrain[0] || livery == Modules::listMaterTrain[1]);
    }
}

TEST_F(BarrierTest, AfterACrashObstaclesBehindInTheHerosLaneAreCleared) {
    SpawnHero();
    Modules::mainCharacter = hero->gameObject();
    BarrierController* behindSameLane = Lone({0, 0, -2}, 2);
    BarrierController* behindOtherLane = Lone({5, 0, -2}, 2);
    BarrierController* ahead = Lone({0, 0, 0.5f}, 2);
    // The obstacles are armed while the run is in play, because arming after a crash would hide
    // them straight away.
    for (auto* b : {behindSameLane, behindOtherLane, ahead}) b->CallStart();
    Modules::statusGame = StatusGame::over;
    // The first obstacle reaches from -3 to -1, wholly behind z 0, and goes. The second lies just
    // as far back but a lane away, and the third ends at 1.5, so both stay.
    Frames(1);
    EXPECT_FALSE(behindSameLane->gameObject()->activeSelf());
    EXPECT_TRUE(behindOtherLane->gameObject()->activeSelf());
    EXPECT_TRUE(ahead->gameObject()->activeSelf()) << "its far end reaches past z 0";
}

namespace {

// Moves its object toward the hero as the scrolling track does.
class Scroll : public Behaviour<Scroll> {
  public:
    float speed = 26;
    void Update() override { transform()->Translate({0, 0, -speed * Time::deltaTime()}, Space::World); }
};

// The body's top is 2.65 + 3.9 / 2 = 4.6, the roof height checked below. The ramp, 10 long at 26
// degrees, climbs about 4.4 and ends near the train's front. Its box must stay the last line,
// since the test cuts the text there.
const char* kTrainWithRamp = R"(piece "Ramp"
	code R00
	length 60
	obstacle GroundTrain 0 0 40
		length 20
		box 0 2.65 0 3.8 3.9 20 solid falling front
		box 0 0.4 0 3 0.8 19 solid falling front
		box 0 2.2 -14 3.8 0.3 10 rotate -26 0 0 solid barrier neverFall
)";

}  // namespace

TEST_F(BarrierTest, ARampTakesTheHeroOntoTheTrainsRoofAndItsFrontCrashesIt) {
    for (bool ramp : {true, false}) {
        // Each round starts in a new world and in play, because the round before leaves its hero
        // and piece behind and may have ended the run.
        World::Reset();
        Physics::ResetSettings();
        Modules::statusGame = StatusGame::play;
        SpawnHero();
        std::string text = kTrainWithRamp;
        // Cutting at the last box removes the ramp and leaves the rest of the piece as it was.
        if (!ramp) text = text.substr(0, text.rfind("\t\tbox"));
        PieceBundle bundle;
        std::string error;
        ASSERT_TRUE(PieceData::Parse(text, "ramp.txt", bundle, error)) << error;
        GameObject* piece = Instantiate(PieceBuilder::BuildTemplate(bundle.pieces.at(0)));
        piece->SetActive(true);
        // The piece itself is scrolled, so the train and its ramp move together as its children.
        piece->AddComponent<Scroll>();
        ObstacleOf(piece, "GroundTrain")->CallStart();
        // Ninety frames at 26 units a second are 39 units, which brings the train from z 40 to 1.
        // Without the ramp its front, at 30, reaches z 0 after about 69 frames, so the crash has
        // happened by now.
        Frames(90);  // up the ramp and halfway along the roof
        if (ramp) {
            EXPECT_EQ(Modules::statusGame, StatusGame::play);
            EXPECT_NEAR(Pos().y, 4.6f, 0.2f) << "on the roof";
            // After 150 frames the piece has moved 65 units and the train's far end is at -15,
            // well behind the hero.
            Frames(60);
            EXPECT_LT(Pos().y, 3.0f) << "off its end and down again";
            EXPECT_EQ(Modules::statusGame, StatusGame::play);
        } else {
            EXPECT_EQ(Modules::statusGame, StatusGame::over);
            EXPECT_EQ(hero->statusHero, StatusHero::fallA);
            EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieFront);
        }
    }
}
