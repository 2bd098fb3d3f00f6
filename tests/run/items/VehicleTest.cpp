// Boards, boats and flights on a catalogue hero: what a double tap, a crash, water and the four
// flights do to the hero's flags, worn models and speed, and the gear look-ups they rely on.
#include <gtest/gtest.h>

#include "content/run/GearData.h"
#include "content/run/GearModels.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "run/items/ModulesItems.h"
#include "state/gear/SkisController.h"
#include "run/hero/HeroFixture.h"
#include "run/items/GearLooks.h"
#include "run/items/HeroPickups.h"
#include "run/items/ItemAddHero.h"
#include "run/items/ItemBuyCode.h"
#include "run/items/ItemInformation.h"
#include "run/items/PanelShowUseItem.h"
#include "state/SaveLoadData.h"

using namespace engine;

namespace {

// Puts a hero from the built-in catalogue on a patch of ground and checks what boards, boats and
// flights do to it. The fixture wires the slot container and templates into Modules, gives the
// hero its board, jetpack and boat templates, and lets it settle into a run before a test begins.
// Tests then call the hero or its HeroPickups directly and read the outcome in three places: flags
// and speeds on Modules, models found by name on the hero, and slots in the container. Slots and
// removed models change over frames, so many checks come after a short wait.
GameObject* SlotTemplate(const char* name) {
    GameObject* slot = GameObject::Create(name, World::Get().TemplateRoot());
    slot->AddComponent<RectTransform>();
    GameObject::Create("Icon", slot->transform())->AddComponent<Image>();
    GameObject::Create("RunTime", slot->transform())->AddComponent<Image>();
    GameObject::Create("Number", slot->transform())->AddComponent<Label>();
    return slot;
}

// Looks the entry up and hands it to the builder for its kind; a kind that is none of the three
// named ones is built as a hero. Without a catalogue or a matching entry the result is null. The
// kind is wrapped in std::string so that the text is compared and not the pointers.
GameObject* Template(const char* kind, const char* code) {
    const GearCatalogue* cat = GearData::BuiltIn();
    const GearEntry* e = cat ? cat->Find(kind, code) : nullptr;
    if (!e) return nullptr;
    if (std::string(kind) == "board") return GearModels::BuildBoard(*e);
    if (std::string(kind) == "jetpack") return GearModels::BuildJetpack(*e);
    if (std::string(kind) == "boat") return GearModels::BuildBoat(*e);
    return GearModels::BuildHero(*e);
}

class VehicleTest : public HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        Haptics::ResetCounts();
        items = GameObject::Create("ContainMesItems");
        items->AddComponent<RectTransform>();
        Modules::containMesItems = items;
        Modules::panelShowEatItemsLeft = SlotTemplate("Left");
        Modules::panelShowEatItemsRight = SlotTemplate("Right");
        ground = Ground();
        // Works on an instance, as the run does, and switches it on before fetching the components
        // the tests use.
        GameObject* copy = Instantiate(Template("hero", "001"));
        copy->SetActive(true);
        hero = copy->GetComponent<HeroController>();
        pickups = copy->GetComponent<HeroPickups>();
        // Equipment is assigned before ReStart, so the run starts with everything a ride or flight
        // will copy from.
        hero->mySkis = Template("board", "009");
        hero->myJetpack = Template("jetpack", "001");
        hero->myBoat = Template("boat", "001");
        Modules::mainCharacter = copy;
        // Two frames let the new hero start up, ReStart(0) begins the run, and thirty more let it
        // come to rest on the ground.
        Frames(2);
        hero->ReStart(0);
        Frames(30);
    }

    // Finds a worn model by the name it was given when attached, such as Skis or Rocket, and not
    // by its catalogue code.
    GameObject* Model(const char* name) const { return Modules::GetModelUseItem(hero->transform(), name); }
    // Null means no such slot is left; a closing slot is still returned, and a test can ask it for
    // RemovingPanel.
    PanelShowUseItem* SlotOf(TypeItems kind) const {
        Transform* t = items->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* s = t->GetChild(i)->gameObject()->GetComponent<PanelShowUseItem>();
                s && s->codeItemNow == kind)
                return s;
        return nullptr;
    }

    GameObject* items = nullptr;
    HeroPickups* pickups = nullptr;
};

TEST_F(VehicleTest, ADoubleTapRidesABoardFromStockStoredAtOnceAndASecondDoesNothing) {
    // Exactly one board, so the first ride empties the stock and the second call has nothing to
    // take.
    Modules::totalSkis = 1;
    hero->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 0);
    // Read straight after the call with no frame between, which shows that the new stock is saved
    // by UseSkis itself.
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkis"), "0");
    EXPECT_EQ(Haptics::Count(3), 1);
    ASSERT_NE(SlotOf(TypeItems::hoverboard), nullptr);
    GameObject* board = Model("Skis");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->transform()->parent()->gameObject()->name(), "BoneFeetPoint");
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::callSkis);  // a hoverboard mounts first

    // Clearing the flag by hand rules out the other reason for a refusal, that a ride is already
    // going on.
    Modules::useSkis = false;  // even with the board gone, no stock means no ride
    hero->UseSkis();
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 0);
}

// Board 013 counts as a hoverbike, so unlike board 009 it skips the mounting clip and goes
// straight to the riding one. The starting value of 0.5 makes the rise to 1.0 visible.
TEST_F(VehicleTest, AHoverbikeBoardPlaysItsRunClipAtOnceAndRaisesTheWorldSpeed) {
    hero->mySkis = Template("board", "013");
    Modules::speedAddMoreUse = 0.5f;
    hero->UseSkis();
    EXPECT_TRUE(hero->RidingHoverbike());
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runSkis);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
}

TEST_F(VehicleTest, AJumpAfterTheBoardsTimeRanOutEndsTheRideFirstCountedAsFinished) {
    // UseSkis needs at least one board in stock, which here comes from the defaults.
    hero->UseSkis();
    Frames(1);
    SlotOf(TypeItems::hoverboard)->RemovePanel(true);
    hero->doneJumpHero = false;  // still in the air: the slot waits
    Frames(3);
    ASSERT_TRUE(SlotOf(TypeItems::hoverboard)->LastTime());
    // Called while the slot is still waiting for a landing. It ends the ride at once and sets the
    // slot closing, so the slot does not end the same ride again later.
    hero->RemoveSkisBeforeJump();
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_TRUE(SlotOf(TypeItems::hoverboard)->RemovingPanel());
}

TEST_F(VehicleTest, ABoardTakesAHeadOnCrashClearingObstaclesAndItemsButNotMarkers) {
    hero->UseSkis();
    GameObject* obstacle = Obstacle({0, 1, 8}, {3, 2, 1});
    // An obstacle is cleared by switching off its parent barrier object, so the test holds on to
    // that parent and not to the collider.
    GameObject* parent = obstacle->GetComponent<BarrierInformation>()->parentBarrier.get();
    // Builds a pick-up as a trigger with just a kind, so the two items differ in nothing but kind
    // and distance.
    auto item = [](TypeItems kind, float z) {
        GameObject* go = GameObject::Create("Item");
        go->transform()->localPosition = {0, 1, z};
        go->AddComponent<BoxCollider>()->isTrigger = true;
        go->AddComponent<ItemInformation>()->typeItem = kind;
        return go;
    };
    GameObject* coin = item(TypeItems::magnet, 12);
    GameObject* gate = item(TypeItems::nextGate, 14);
    Frames(1);
    // The crash is called directly. The obstacle and the magnet ahead go away while the gate
    // marker stays, since a marker steers the run and is not something to collect.
    hero->RebornSkis(true);
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_TRUE(gate->activeSelf());
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 2);
    // The ride outlives the call itself: the check waits a few frames for the slot to be cut, then
    // confirms that the run goes on.
    Frames(3);
    EXPECT_FALSE(Modules::useSkis);  // the board's slot was cut with its end
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(VehicleTest, WaterReplacesTheBoardWithTheBoatAndDryGroundEndsIt) {
    hero->UseSkis();
    Frames(1);
    GameObject* water = Ground(15, 0, "Water");
    // The tag is what marks this ground as water; the object's name plays no part in the checks.
    water->tag = "WaterSurface";
    hero->CheckBoatGround(water);
    EXPECT_TRUE(Modules::useBoat);
    EXPECT_FALSE(Modules::useSkis);
    Frames(30);  // the cut slot closes
    EXPECT_EQ(SlotOf(TypeItems::hoverboard), nullptr);
    EXPECT_NE(Model("Skis"), nullptr);  // the boat model wears the board's name
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 2);
    // The water goes first and a frame passes, so the dry ground is the surface left when the hero
    // is checked again.
    Destroy(water);  // the canal ends
    Frames(1);
    hero->CheckBoatGround(ground);
    EXPECT_FALSE(Modules::useBoat);
    // The boat flag falls during the call, but the model is looked for a frame later, after its
    // removal has taken effect.
    Frames(1);
    EXPECT_EQ(Model("Skis"), nullptr);
}

// A flight pauses a ride and does not end it: useSkis stays true and the board model is kept in
// skisHide, switched off.
TEST_F(VehicleTest, AJetpackHidesTheBoardAndTheBoardShowsAgainAfterTheFlight) {
    hero->UseSkis();
    Frames(1);
    pickups->RunFunctionItem(TypeItems::jetpack, 0, false);
    EXPECT_TRUE(Modules::useRocket);
    EXPECT_TRUE(Modules::useSkis);
    ASSERT_NE(hero->skisHide.get(), nullptr);
    EXPECT_FALSE(hero->skisHide->activeSelf());
    EXPECT_NE(Model("Rocket"), nullptr);
    EXPECT_TRUE(hero->FlightSlotShowing());
    // Coming back takes two calls in this order. EndFlightAtFall drops the rocket flag and returns
    // the run state to the board's, and once SetReturnRunBasic has run the hidden board is visible
    // again.
    hero->EndFlightAtFall();
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
    hero->SetReturnRunBasic(false);
    EXPECT_TRUE(hero->skisHide->activeSelf());
}

TEST_F(VehicleTest, ATrampolineEndsOnlyTheRunningFlightsAndKeepsItsOwnSpeedAndBody) {
    pickups->RunFunctionItem(TypeItems::jetpack, 0, false);
    ASSERT_TRUE(Modules::useRocket);
    // Set between the two pick-ups, so 0.9 is the speed the trampoline finds and has to give back
    // at its fall.
    Modules::speedGame = 0.9f;
    pickups->RunFunctionItem(TypeItems::trampoline, 0, false);
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_FLOAT_EQ(Modules::speedPercentJetpack, 0);
    Frames(1);
    EXPECT_EQ(Model("Rocket"), nullptr);
    // The trampoline puts 1.2 in place of the run's 0.9 and doubles the collider's width, measured
    // against originScaleX.
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    EXPECT_FLOAT_EQ(hero->myCollider->transform()->localScale.x, 2 * hero->originScaleX);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runJumper);
    // The fall gives the run its speed and the body its width back.
    hero->EndFlightAtFall();
    EXPECT_FALSE(Modules::useJumper);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    EXPECT_FLOAT_EQ(hero->myCollider->transform()->localScale.x, hero->originScaleX);
}

// The cases run one after another without ending a flight in between, so each start has to clear
// away the one before it.
TEST_F(VehicleTest, EachFlightReplacesTheOthersWithItsOwnModelAndClipState) {
    struct Case {
        TypeItems kind;
        const char* model;
        TypeAniRun state;
    };
    const Case cases[] = {{TypeItems::jetpack, "Rocket", TypeAniRun::runRocket},
                          {TypeItems::hoverbike, "Cable", TypeAniRun::runCable},
                          {TypeItems::jetball, "JetBall", TypeAniRun::runJetBall}};
    // The run's own power-up models stand in for the scene's.
    Modules::itemCable = Template("board", "001");
    Modules::itemJetBall = Template("board", "002");
    for (GameObject* m : {Modules::itemCable.get(), Modules::itemJetBall.get()})
        m->GetComponent<ItemAddHero>()->setupItem = {{"N01", "BoneFeet", {}, {}, {1, 1, 1}}};
    for (const Case& c : cases) {
        pickups->RunFunctionItem(c.kind, 0, false);
        Frames(1);
        EXPECT_NE(Model(c.model), nullptr) << c.model;
        EXPECT_EQ(hero->typeAniRun, c.state) << c.model;
        // Adds the four flags as zeros and ones, so a sum of 1 means a single flight is on and the
        // former one has been switched off.
        int flying = Modules::useRocket + Modules::useCable + Modules::useJetBall + Modules::useJumper;
        EXPECT_EQ(flying, 1) << c.model;
        for (const Case& other : cases) {
            if (other.kind != c.kind) {
                EXPECT_EQ(Model(other.model), nullptr) << c.model << " keeps " << other.model;
            }
        }
    }
}

// Goes through the ways an attachment can fail. With no placement, no model or no hero the result
// is null, while a placement whose bone is missing still attaches the model.
TEST_F(VehicleTest, AModelHangsFromItsBoneOrFallsBackWithoutEverFollowingAnEmptyHandle) {
    GameObject* templ = GameObject::Create("Thing", World::Get().TemplateRoot());
    auto* add = templ->AddComponent<ItemAddHero>();
    Transform* t = hero->transform();
    EXPECT_EQ(Modules::SetModelUseItem(t, "N01", templ, "Thing"), nullptr);  // no placement
    EXPECT_EQ(Modules::SetModelUseItem(t, "N01", nullptr, "Thing"), nullptr);
    EXPECT_EQ(Modules::SetModelUseItem(nullptr, "N01", templ, "Thing"), nullptr);
    // The first entry belongs to another hero code and must be passed over. The second matches but
    // names a bone that does not exist, so the model ends up on the hero's first child.
    add->setupItem = {{"X99", "BoneFeet", {}, {}, {1, 1, 1}}, {"N01", "NoSuchBone", {}, {}, {1, 1, 1}}};
    GameObject* lost = Modules::SetModelUseItem(t, "N01", templ, "Lost");
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->transform()->parent(), t->GetChild(0));
    GameObject* leaf = GameObject::Create("Leaf", t);
    // With an existing bone the model hangs from it and takes the scale of the placement, here 2
    // on each axis.
    add->setupItem = {{"N01", "Leaf", {0, 1, 0}, {0, 90, 0}, {2, 2, 2}}};
    GameObject* onLeaf = Modules::SetModelUseItem(t, "N01", templ, "OnLeaf");
    EXPECT_EQ(onLeaf->transform()->parent(), leaf->transform());
    EXPECT_EQ(onLeaf->transform()->localScale, (Vector3{2, 2, 2}));
    // Removing a name the hero does not wear must pass quietly, and hiding one returns null.
    // Hiding a worn model returns that model, so a caller can keep it to show it again.
    Modules::RemoveModelUseItem(t, "NotThere");
    EXPECT_EQ(Modules::HideModelUseItem(t, "NotThere"), nullptr);
    EXPECT_EQ(Modules::HideModelUseItem(t, "OnLeaf"), onLeaf);
    EXPECT_FALSE(onLeaf->activeSelf());
}

TEST_F(VehicleTest, TunnelMarkersChangeWhetherAHoverbikeMayBeUsedNotWhetherHoverbikesExist) {
    // A minimal buy button: the code it reports through ItemBuyCode is how it is recognised as the
    // head start button whose lock is switched.
    struct LockButton : Behaviour<LockButton>, ItemBuyCode {
        std::string code = "headStart";
        const std::string& ItemCode() const override { return code; }
    };
    GameObject* buttons = GameObject::Create("ContainButtonBuy");
    GameObject* button = GameObject::Create("HeadStart", buttons->transform());
    button->AddComponent<LockButton>();
    GameObject* lock = GameObject::Create("IconLock", button->transform());
    // Starts hidden, so the check after the first marker sees a real change.
    lock->SetActive(false);
    Modules::containButtonBuy = buttons;
    Modules::allowHoverbike = true;
    GameObject* marker = GameObject::Create("Marker");
    auto* collider = marker->AddComponent<BoxCollider>();
    collider->isTrigger = true;
    marker->AddComponent<ItemInformation>()->typeItem = TypeItems::startTunner;
    // Hands the collider straight to the trigger handler, so no physics contact is needed. The
    // start marker takes away the right to use a hoverbike and shows the lock, but allowHoverbike
    // keeps its value.
    pickups->OnTriggerEnter(collider);
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_TRUE(Modules::allowHoverbike);
    EXPECT_TRUE(lock->activeSelf());
    // The same marker is turned into the end of the tunnel, which undoes both changes.
    marker->GetComponent<ItemInformation>()->typeItem = TypeItems::endTunner;
    pickups->OnTriggerEnter(collider);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_FALSE(lock->activeSelf());
}

// For boards a given code wins, then the tried one, then the chosen one: an empty code gives 009,
// then 015 once that is on trial, while 003 is answered as asked.
TEST_F(VehicleTest, IconsFollowTheGivenTheTriedOrTheChosenCode) {
    // Fills the icon lists on Modules that both the look-ups and this test read, so it must come
    // first.
    GearModels::Publish();
    ASSERT_FALSE(Modules::listIcon.empty());
    auto iconOf = [](const std::string& code) {
        for (const auto& e : Modules::listIcon)
            if (e.code == code) return e.icon;
        return SpritePtr{};
    };
    Modules::codeSkisUse = "009";
    EXPECT_EQ(Modules::ChangeIconHoverboard(""), iconOf("009"));
    Modules::codeSkisTrying = "015";
    EXPECT_EQ(Modules::ChangeIconHoverboard(""), iconOf("015"));
    EXPECT_EQ(Modules::ChangeIconHoverboard("003"), iconOf("003"));
    // An unknown code gives null and does not fall back to the board in use.
    EXPECT_EQ(Modules::ChangeIconHoverboard("999"), nullptr);
    // A trial jetpack shows in the slot's icon and on the hero.
    Modules::codeJetpackUse = "001";
    // Jetpacks follow a different order from boards: the tried code 008 wins even though 001 is
    // passed in.
    Modules::codeJetpackTrying = "008";
    SpritePtr trial;
    for (const auto& e : Modules::listIconJetpacks)
        if (e.code == "008") trial = e.icon;
    EXPECT_EQ(Modules::ChangeIconJetpack("001"), trial);
}

TEST_F(VehicleTest, TheBackBoardShowsWhileABoardIsOwnedAndNoneIsRidden) {
    auto* check = hero->GetComponent<CheckUseSkis>();
    ASSERT_NE(check, nullptr);
    GameObject* back = check->meshShowSkis.get();
    // Two boards, so one is still owned during the ride. The back board then hides because of the
    // riding and not because the stock is empty.
    Modules::totalSkis = 2;
    Frames(2);
    EXPECT_TRUE(back->activeSelf());
    hero->UseSkis();
    Frames(2);
    EXPECT_FALSE(back->activeSelf());
    // Changed before the ride ends, so once the hero is on foot again, with a board still in
    // stock, the hoverbike code is the reason left for hiding the model.
    Modules::codeSkisUse = "013";  // a hoverbike is not carried on the back
    hero->RemoveSkisItem(true, false);
    Frames(2);
    EXPECT_FALSE(back->activeSelf());
}

}  // namespace

namespace {

// The hero's own board template is still 009 from SetUp, so finding 901 or 902 on the worn model
// shows that the box number took precedence over it.
TEST_F(VehicleTest, ASecretBoxBoardReplacesTheChosenBoardForTheRide) {
    struct Case {
        int box;
        const char* code;
    };
    for (const Case c : {Case{1, "901"}, Case{2, "902"}}) {
        Modules::hoverSecretBox1 = GearModels::BuildSecretBoard(1);
        Modules::hoverSecretBox2 = GearModels::BuildSecretBoard(2);
        Modules::useHoverSecretBox = c.box;
        // A ride uses up one board, so the stock is refilled for each case.
        Modules::totalSkis = 1;
        hero->UseSkis();
        ASSERT_TRUE(Modules::useSkis) << c.code;
        GameObject* board = Model("Skis");
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->GetComponent<SkisController>(), nullptr);
        EXPECT_EQ(board->GetComponent<SkisController>()->idSkis, c.code);
        // Ends the ride and gives the old model two frames to go; otherwise the next look-up of
        // Skis could return the previous board.
        hero->RemoveSkisItem(false, false);
        Frames(2);
    }
}

}  // namespace
