// How the hero's contacts are classified and what each kind does: landings, bounces, side
// stumbles, slow-downs, crashes and the chaser closing in.
#include <cmath>
#include <optional>

#include "HeroFixture.h"
#include "engine/time/Time.h"
#include "run/items/PanelShowUseItem.h"

using namespace engine;

namespace {

// Moves its object toward the hero like the scrolling track does.
class Scroll : public Behaviour<Scroll> {
  public:
    // The speed is in units per second: at 60 frames a second the object moves a third of a unit
    // each frame.
    float speed = 20;
    void Update() override {
        Vector3 p = transform()->localPosition;
        p.z -= speed * Time::deltaTime();
        transform()->localPosition = p;
    }
};

// The defaults describe an ordinary barrier that throws the hero back, so an empty initializer in
// a row means a normal obstacle. With present set to false the component is removed altogether.
struct Info {
    bool present = true;
    TypeBarrier type = TypeBarrier::normal;
    bool wallLeft = false;
    TypeFalling falling = TypeFalling::back;
};

}  // namespace

// Each row places an obstacle and the hero, reports one contact point and checks two results
// separately: the kind of contact, and whether the run ended. They are not the same thing, since a
// head-on contact without barrier information is still classed as front but ends nothing.
TEST_F(HeroTest, ContactsAreClassifiedByWhereTheyTouchTheBody) {
    struct Case {
        const char* what;
        Vector3 position, size, euler;
        Info info;
        float heroX;  // the hero came from lane 0 (x 0)
        Vector3 contact;
        TypeCollider kind;
        bool over;
    };
    // Several rows share their geometry and differ only in the barrier's data. A box beside the
    // next lane gives right for a normal barrier but front and a crash for alwaysFall, and a
    // head-on box gives bottom for neverFall and slower for slowSpeed. The side graze gives
    // bottom, because that box stands in the lane the hero came from.
    const Case cases[] = {
        {"head-on", {0, 1, 3}, {3, 2, 1}, {}, {}, 0, {0, 1, 0.5f}, TypeCollider::front, true},
        {"head-on without information",
         {0, 1, 3},
         {3, 2, 1},
         {},
         {false},
         0,
         {0, 1, 0.5f},
         TypeCollider::front,
         false},
        {"stood on from above", {0, -1, 0}, {3, 2, 6}, {}, {}, 0, {0, 0.01f, 0}, TypeCollider::bottom, false},
        {"feet against a tall side",
         {0, 2, 3},
         {3, 4, 2},
         {},
         {},
         0,
         {0, 0.1f, 2},
         TypeCollider::front,
         true},
        {"below a high obstacle",
         {0, 3, 3},
         {3, 1, 2},
         {},
         {},
         0,
         {0, 1.9f, 0.5f},
         TypeCollider::front,
         true},
        {"ramp",
         {0, 0.5f, 2},
         {3, 0.2f, 6},
         {-15, 0, 0},
         {true, TypeBarrier::neverFall},
         0,
         {0, 0.02f, 0.3f},
         TypeCollider::bottom,
         false},
        {"run-on obstacle met head-on",
         {0, 1, 3},
         {3, 2, 1},
         {},
         {true, TypeBarrier::neverFall},
         0,
         {0, 1, 0.5f},
         TypeCollider::bottom,
         false},
        {"behind the hero", {0, 1, -2}, {3, 2, 1}, {}, {}, 0, {0, 1, -0.5f}, TypeCollider::bottom, false},
        {"side graze in the old lane",
         {0, 1, 0},
         {3, 2, 2},
         {},
         {},
         1.8f,
         {1.4f, 1, 0},
         TypeCollider::bottom,
         false},
        {"side of the next lane", {5, 1, 0}, {2, 2, 2}, {}, {}, 4, {4.25f, 1, 0}, TypeCollider::right, false},
        {"slowing obstacle",
         {0, 1, 3},
         {3, 2, 1},
         {},
         {true, TypeBarrier::slowSpeed},
         0,
         {0, 1, 0.5f},
         TypeCollider::slower,
         false},
        {"always-fall obstacle side",
         {5, 1, 0},
         {2, 2, 2},
         {},
         {true, TypeBarrier::alwaysFall},
         4,
         {4.25f, 1, 0},
         TypeCollider::front,
         true},
        {"wall met head-on",
         {0, 1, 3},
         {3, 2, 1},
         {},
         {true, TypeBarrier::normal, true},
         0,
         {0, 1, 0.5f},
         TypeCollider::left,
         false},
    };
    for (const Case& c : cases) {
        World::Reset();
        Physics::ResetSettings();
        Modules::RestoreDefaults();
        Modules::gameGuide = "NO";
        Modules::timeSaveMeLatest = -100;
        Modules::statusGame = StatusGame::play;
        // The chaser starts two steps away because a stumble brings it one step closer. From 1 a
        // mere side contact would end in a catch, and the run would be over for a reason the row
        // does not test.
        Modules::distanceEnemy = 2;
        SpawnHero();
        GameObject* o = Obstacle(c.position, c.size, "Barrier", c.euler);
        auto* info = o->GetComponent<BarrierInformation>();
        if (!c.info.present) {
            World::Get().Destroy(info);
            // The removal gets one frame to take effect before the contact is made, so the hero
            // finds no barrier information on the obstacle.
            Frames(1);
        } else {
            info->typeBarrier = c.info.type;
            info->isWallLeft = c.info.wallLeft;
            info->typeFalling = c.info.falling;
        }
        Vector3 p = Pos();
        // Only x comes from the row. The height found after spawning is kept, so the hero stays at
        // its standing height.
        hero->transform()->SetPosition({c.heroX, p.y, 0});
        Touch(o, c.contact);
        EXPECT_EQ(hero->typeCollider, c.kind) << c.what;
        EXPECT_EQ(Modules::statusGame == StatusGame::over, c.over) << c.what;
    }
}

TEST_F(HeroTest, AHeadOnCrashWithAScrollingObstacleEndsTheRunAndSchedulesTheReviveBox) {
    SpawnHero();
    GameObject* o = Obstacle({0, 1, 12}, {3, 2, 1});
    // The script goes on the obstacle's parent, which carries the collider along as it moves. This
    // crash therefore comes from the physics step and not from a contact reported by hand.
    o->transform()->parent()->gameObject()->AddComponent<Scroll>();
    o->GetComponent<BarrierInformation>()->typeFalling = TypeFalling::front;
    // The near face starts at z = 11.5 and covers a third of a unit per frame, so it needs about
    // 35 frames to reach z = 0. The limit of 120 leaves ample room.
    ASSERT_TRUE(FramesUntil([&] { return Modules::statusGame == StatusGame::over; }, 120));
    EXPECT_EQ(hero->typeCollider, TypeCollider::front);
    EXPECT_EQ(hero->statusHero, StatusHero::fallA);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieFront);
    EXPECT_TRUE(hero->IsInvoking("ShowBoxSaveMe"));
    // The order inside the crash matters: the old delayed calls are cancelled, yet the revive box
    // is still pending, so it must be scheduled after the cancelling.
    EXPECT_FALSE(hero->IsInvoking("CheckCeintBlock")) << "a crash cancels the hero's delayed calls";
}

TEST_F(HeroTest, CrashKindsChooseTheFallAndTheReviveDelay) {
    struct Case {
        TypeFalling kind;
        bool boat;
        StatusHero status;
        TypeAniRun ani;
        int frames;  // the revive box is due after 1, 2 or 3 s
    };
    // The two rows with TypeFalling::front show that the boat overrides the kind of crash: fallA
    // with a 1 s delay becomes fallB with 2 s. A catch changes the clip but leaves the hero's
    // status at run.
    const Case cases[] = {
        {TypeFalling::front, false, StatusHero::fallA, TypeAniRun::dieFront, 60},
        {TypeFalling::back, false, StatusHero::fallA, TypeAniRun::dieBack, 60},
        {TypeFalling::backScene, false, StatusHero::fallB, TypeAniRun::dieBackScene, 120},
        {TypeFalling::front, true, StatusHero::fallB, TypeAniRun::dieBackScene,
         120},  // a boat is always thrown
        {TypeFalling::policeCatch, false, StatusHero::run, TypeAniRun::dieCatch, 180},
    };
    for (const Case& c : cases) {
        World::Reset();
        Physics::ResetSettings();
        Modules::RestoreDefaults();
        Modules::gameGuide = "NO";
        Modules::timeSaveMeLatest = -100;
        Modules::statusGame = StatusGame::play;
        SpawnHero();
        Modules::useBoat = c.boat;
        hero->ColliderWithBarrier(c.kind);
        EXPECT_EQ(Modules::statusGame, StatusGame::over);
        EXPECT_EQ(hero->statusHero, c.status) << static_cast<int>(c.kind);
        EXPECT_EQ(hero->mesAniRunNow, c.ani) << static_cast<int>(c.kind);
        // The delay is checked from both sides. For a 1 s delay the call must still be pending at
        // frame 58 and be gone by frame 62, which allows two frames of rounding each way.
        Frames(c.frames - 2);
        EXPECT_TRUE(hero->IsInvoking("ShowBoxSaveMe")) << static_cast<int>(c.kind);
        Frames(4);
        EXPECT_FALSE(hero->IsInvoking("ShowBoxSaveMe")) << static_cast<int>(c.kind);
    }
}

TEST_F(HeroTest, ASideHitBouncesBackToTheOldLane) {
    SpawnHero();
    Modules::distanceEnemy = 2;
    // The box is two wide around x = 5, so its near side is at x = 4 and the hero meets it before
    // reaching the right lane.
    Obstacle({5, 1, 0}, {2, 2, 2});
    hero->MoveRight(false);
    ASSERT_TRUE(FramesUntil([&] { return hero->mesStartBack; }, 60));
    EXPECT_EQ(hero->typeCollider, TypeCollider::right);
    EXPECT_TRUE(hero->mesStartBack);
    EXPECT_FALSE(hero->doneBackHero);
    // The target lane is put back to the old one as soon as the bounce starts, and a sight of -1
    // points the way back to the left.
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_EQ(hero->sightCheckBack, -1);
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 1);
    // The world stands still during the bounce and moves again at full speed only when the hero is
    // back in its lane.
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0);
    EXPECT_TRUE(hero->IsInvoking("UpdateFarEnemy"));
    ASSERT_TRUE(FramesUntil([&] { return hero->doneBackHero; }, 120));
    // The hero must end exactly on the lane's centre, as a leftover offset would shift the lane
    // changes that follow.
    EXPECT_FLOAT_EQ(Pos().x, 0);
    EXPECT_FALSE(hero->mesStartBack);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(HeroTest, TwoSideContactsInOneBounceThrowTheHeroOutOfTheScene) {
    SpawnHero();
    Modules::distanceEnemy = 2;
    hero->MoveRight(false);
    // After a third of a second the lane change is still under way, so a side contact finds the
    // hero between two lanes.
    Frames(20);
    GameObject* o = Obstacle({5, 1, 0}, {1, 2, 2});
    Touch(o, {Pos().x + 0.25f, 1, 0});
    // The second contact only counts as a double hit while the first bounce is running, so the
    // test stops here if that bounce has already ended.
    ASSERT_FALSE(hero->doneBackHero);
    GameObject* other = Obstacle({-5, 1, 0}, {2, 2, 2});
    Touch(other, {Pos().x - 0.25f, 1, 0});
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
}

TEST_F(HeroTest, ASideGrazeStumblesWithoutEndingTheRun) {
    SpawnHero();
    Modules::distanceEnemy = 2;
    GameObject* o = Obstacle({0, 1, 0}, {3, 2, 2});
    // The box reaches to x = 1.5 and the hero stands at 1.8, just outside the lane it is leaving.
    // The contact at 1.4 is on its left side and belongs to the old lane, so it causes a stumble
    // instead of a bounce.
    hero->transform()->SetPosition({1.8f, 0, 0});
    Touch(o, {1.4f, 1, 0});
    EXPECT_TRUE(hero->stumbleSide);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::seeSideRight);
    EXPECT_TRUE(hero->effectStunned->activeSelf());
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 1);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(HeroTest, TheChaserClosesInOnEveryStumbleAndCatchesAtZero) {
    struct Case {
        const char* what;
        int distance;
        bool boat, skis, temple, guide;
        int after;
        bool over;
    };
    // A stumble normally takes one step off the distance, and reaching 0 is the catch. The
    // hoverboard turns a catch from 1 into a distance of 2, while the boat, the temple and the
    // tutorial leave the distance as it was.
    const Case cases[] = {
        {"far to near", 2, false, false, false, false, 1, false},
        {"near: caught", 1, false, false, false, false, 0, true},
        {"hoverboard saves the catch", 1, false, true, false, false, 2, false},
        {"a boat keeps the chaser away", 2, true, false, false, false, 2, false},
        {"the temple has no chaser", 1, false, false, true, false, 1, false},
        {"the tutorial forgives", 1, false, false, false, true, 1, false},
    };
    for (const Case& c : cases) {
        World::Reset();
        Physics::ResetSettings();
        Modules::RestoreDefaults();
        Modules::timeSaveMeLatest = -100;
        Modules::statusGame = StatusGame::play;
        SpawnHero();
        // Both values are written out for each row, so the tutorial setting of one row can't carry
        // over into another.
        Modules::gameGuide = c.guide ? "YES" : "NO";
        Modules::distanceEnemy = c.distance;
        Modules::useBoat = c.boat;
        Modules::useSkis = c.skis;
        Modules::useTemple = c.temple;
        hero->ColliderObjectSlowSpeed(0.5f);
        EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), c.after) << c.what;
        EXPECT_EQ(Modules::statusGame == StatusGame::over, c.over) << c.what;
        if (c.over) {
            EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieCatch) << c.what;
        }
        // The tutorial skips the slow-down as well as the chaser's step: the factor of 0.5 passed
        // in is not applied and the speed stays at 1.
        if (c.guide) {
            EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1) << c.what;
        }
    }
}

TEST_F(HeroTest, ACatchOverWaterThrowsTheHeroBackAndLeavesTheChaserFar) {
    SpawnHero();
    // Whether a catch is possible depends on the surface under the hero. The same stumble from
    // distance 1 that gives dieCatch on a street gives dieBackScene here, and the chaser goes to 2
    // instead of 0.
    ground->tag = "WaterSurface";
    Modules::distanceEnemy = 1;
    hero->ColliderObjectSlowSpeed(0);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieBackScene);
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 2);
}

TEST_F(HeroTest, ASlowingObstacleHalvesTheWorldSpeedUntilTheRunResumes) {
    SpawnHero();
    Modules::distanceEnemy = 2;
    GameObject* o = Obstacle({0, 1, 3}, {3, 2, 1});
    // The kind of barrier decides here, not the place of contact: the same head-on point on a
    // normal barrier would be a crash.
    o->GetComponent<BarrierInformation>()->typeBarrier = TypeBarrier::slowSpeed;
    Touch(o, {0, 1, 0.5f});
    EXPECT_TRUE(hero->stumbleSlow);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::stumble);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0.5f);
    // The stumble clip's end returns to the run and restores the speed.
    ASSERT_TRUE(FramesUntil([&] { return hero->mesAniRunNow == TypeAniRun::runNormal; }, 120));
    EXPECT_FALSE(hero->stumbleSlow);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
}

TEST_F(HeroTest, ContactsHaveNoEffectWhileFlying) {
    SpawnHero();
    Modules::useJetBall = true;
    GameObject* o = Obstacle({0, 1, 3}, {3, 2, 1});
    Touch(o, {0, 1, 0.5f});
    // The contact is still classified while flying, and only its consequences are left out. Code
    // that reads typeCollider therefore can't take front to mean that the hero has crashed.
    EXPECT_EQ(hero->typeCollider, TypeCollider::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(HeroTest, AHoverboardAbsorbsAHeadOnCrash) {
    SpawnHero();
    // A ride under way: the board's slot in the run's item column.
    GameObject* column = GameObject::Create("ContainMesItems");
    Modules::containMesItems = column;
    // The flag useSkis alone does not make up a ride. The slot in the item column is set up too,
    // so that there is a ride to end once the board has taken the crash.
    auto* slot = GameObject::Create("Hoverboard", column->transform())->AddComponent<PanelShowUseItem>();
    slot->codeItemNow = TypeItems::hoverboard;
    slot->timeUseItem = {30, 30};
    Modules::mainCharacter = hero->gameObject();
    Modules::useSkis = true;
    Frames(2);
    // The counter is static and may hold crashes from earlier tests, so the checks compare with
    // the value found here and not with 0.
    const int taken = HeroController::countRebornSkis;
    Touch(Obstacle({0, 1, 3}, {3, 2, 1}), {0, 1, 0.5f});
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(HeroController::countRebornSkis, taken + 1);  // the board took it
    // ...and is gone with it: the ride ends and the next crash ends the run.
    EXPECT_TRUE(FramesUntil([] { return !Modules::useSkis; }, 30));
    Touch(Obstacle({0, 1, 3}, {3, 2, 1}), {0, 1, 0.5f});
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    // The count has not moved since the first crash, which confirms that the second one was not
    // absorbed.
    EXPECT_EQ(HeroController::countRebornSkis, taken + 1);
}

TEST_F(HeroTest, JustAfterAReviveTheMiddleLanePassesThroughAllButWalls) {
    SpawnHero();
    Frames(60);
    // Setting the revive time to the current time opens the grace period, and the hero stands in
    // the middle lane, where it applies.
    Modules::timeSaveMeLatest = Time::time();
    GameObject* o = Obstacle({0, 1, 3}, {3, 2, 1});
    Touch(o, {0, 1, 0.5f});
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    GameObject* wall = Obstacle({0, 1, 3}, {3, 2, 1});
    // The wall has the same shape and contact point as the barrier that was just passed. The flag
    // alone turns the head-on contact into a right side hit, and the hero bounces even within the
    // grace.
    wall->GetComponent<BarrierInformation>()->isWallRight = true;
    Touch(wall, {0, 1, 0.5f});
    EXPECT_EQ(hero->typeCollider, TypeCollider::right);
    EXPECT_FALSE(hero->doneBackHero);

    // Half a second later the grace is over.
    World::Reset();
    Physics::ResetSettings();
    Modules::statusGame = StatusGame::play;
    SpawnHero();
    Modules::timeSaveMeLatest = Time::time();
    // 31 frames are about 0.517 s, just past the half second, so a grace that lasted noticeably
    // longer would fail here.
    Frames(31);
    Touch(Obstacle({0, 1, 3}, {3, 2, 1}), {0, 1, 0.5f});
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(HeroTest, LandingOnABarrierStumblesOnceAndOnTrainsNamesTheSurface) {
    SpawnHero();
    // The box is one high around y = -0.5, which puts its top at y = 0, right under the hero's
    // feet.
    GameObject* box = Obstacle({0, -0.5f, 0}, {3, 1, 6}, "Barrier");
    // A contact from above counts as a landing only while the hero is falling, so the flag is
    // raised by hand before each touch.
    hero->checkFalling = true;
    Touch(box, {0, 0.01f, 0});
    EXPECT_FALSE(hero->checkFalling);
    EXPECT_EQ(hero->typeRunOn, "Barrier");
    EXPECT_TRUE(hero->stumbleSlow);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::stumble);

    // The flag is cleared so that a second stumble would show. Landing on the same box again must
    // not set it, and the surface name then reads "Null" instead of "Barrier".
    hero->stumbleSlow = false;
    hero->checkFalling = true;
    Touch(box, {0, 0.01f, 0});
    EXPECT_FALSE(hero->stumbleSlow) << "the same object stumbles the hero once";
    EXPECT_EQ(hero->typeRunOn, "Null");

    GameObject* train = Obstacle({0, -0.5f, 0}, {3, 1, 6}, "MonoTrain");
    hero->checkFalling = true;
    Touch(train, {0, 0.01f, 0});
    EXPECT_EQ(hero->typeRunOn, "MonoTrain");
    // The train is a new object too, but landing on it goes straight to the run. The stumble thus
    // depends on the kind of surface and not just on its being touched for the first time.
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
}

TEST_F(HeroTest, OutsidePlayAContactOnlyRemembersTheSurface) {
    SpawnHero();
    Modules::statusGame = StatusGame::start;
    GameObject* o = Obstacle({0, 1, 3}, {3, 2, 1});
    // A head-on contact would be classified as front in play. Starting from top makes any such
    // write visible.
    hero->typeCollider = TypeCollider::top;
    Touch(o, {0, 1, 0.5f});
    EXPECT_EQ(hero->typeCollider, TypeCollider::top);
    // The contact is still recorded before play begins, so the hero knows what it touches even
    // though nothing is classified.
    EXPECT_NE(hero->checkEnterExitCol, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::start);
}

TEST_F(HeroTest, AFallenHeroSplashingIntoWaterDisappears) {
    SpawnHero();
    // The crash comes first because the splash concerns a hero that has already fallen. Contacts
    // must therefore still be handled after the run is over.
    hero->ColliderWithBarrier(TypeFalling::back);
    GameObject* water = Ground(15, -3, "Water");
    water->tag = "WaterSurface";
    Touch(water, {0, -3, 0});
    // The hero is switched off and not destroyed, so its object can still be asked for its state.
    EXPECT_FALSE(hero->gameObject()->activeSelf());
}

TEST_F(HeroTest, OnAHoverboardASupportingSideIsRiddenUpAndTheHeroComesBackAtTheTop) {
    SpawnHero();
    Modules::useSkis = true;
    hero->typeAniRun = TypeAniRun::runSkis;
    hero->MoveRight(false);
    Frames(20);
    GameObject* o = Obstacle({5.6f, 1, 0}, {1, 2, 2});  // clear of the body: only this contact counts
    // This flag is what turns the side contact into a ride up the wall. Without it, a side hit in
    // the middle of a lane change bounces the hero back at once.
    o->GetComponent<BarrierInformation>()->supportSkis = true;
    Touch(o, {Pos().x + 0.25f, 1, 0});
    EXPECT_EQ(hero->handleJumpSkisWall, 2);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::wallRightSkis);
    EXPECT_TRUE(hero->mesStartJump);
    EXPECT_TRUE(hero->stopMoveLeftRight);
    // A move toward the wall is refused while riding it.
    hero->MoveRight(false);
    // The first MoveRight had set a new target lane. Equal values here mean that the ride has
    // taken that target back and that the second swipe has not set it again.
    EXPECT_EQ(hero->numberLaneNew, hero->numberLaneOld);
    ASSERT_TRUE(FramesUntil([&] { return hero->mesStartBack; }, 300)) << "the top of the ride bounces back";
    // The value was 2 during the ride on the right and must be 0 once the bounce starts, so that
    // the wall ride is over before the hero heads back.
    EXPECT_EQ(hero->handleJumpSkisWall, 0);
    EXPECT_FLOAT_EQ(hero->speedBack, 2 * 5 * 0.3f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(HeroTest, BouncingBackIntoAnotherObstacleThrowsTheHeroOut) {
    SpawnHero();
    Modules::distanceEnemy = 2;
    hero->MoveRight(false);
    Frames(20);
    // The box covers x from 0.4 to 1.6, across the way back to x = 0, so the bounce has to pass
    // through it.
    GameObject* behind = Obstacle({1, 1, 0}, {1.2f, 2, 2});  // appears in the lane the hero left
    behind->GetComponent<Collider>()->isTrigger = true;      // only the bounce's own check sees it
    GameObject* o = Obstacle({5.6f, 1, 0}, {1, 2, 2});       // clear of the body: only this contact counts
    Touch(o, {Pos().x + 0.25f, 1, 0});
    ASSERT_TRUE(hero->mesStartBack);
    // The first contact alone must not end the run. Otherwise the wait below would succeed at once
    // without the obstacle behind having been met.
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    ASSERT_TRUE(FramesUntil([&] { return Modules::statusGame == StatusGame::over; }, 120));
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
}

TEST_F(HeroTest, ARollOnABoatBoostsItAndTheFirstOneIsRemembered) {
    SpawnHero();
    Modules::useBoat = true;
    hero->typeAniRun = TypeAniRun::runSkis;
    hero->MoveDown(false);
    // On a boat the swipe down gives a speed bonus, and the delayed call is already scheduled to
    // take it away again.
    EXPECT_FLOAT_EQ(Modules::speedBoatUp, 0.18f);
    EXPECT_TRUE(hero->IsInvoking("RemoveBoatSpeedUp"));
    EXPECT_EQ(Modules::showDownBoat, 1);
    // The fallback passed to GetInt is 0, so a 1 can only come from a stored value: the first roll
    // is written to the settings as well as to the module's own field.
    EXPECT_EQ(engine::Settings::GetInt("ShowDownBoat", 0), 1);
}
