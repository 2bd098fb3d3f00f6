// The small scenery and effect components: turning, blinking, effects that remove themselves,
// the reward effect's hand-over to the scratch card, and the passing planes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "run/scenery/AutoDisableMe.h"
#include "run/scenery/CallAniRandom.h"
#include "run/scenery/ChangeLightCar.h"
#include "run/scenery/ChangeLightFence.h"
#include "run/scenery/ChangeMesh.h"
#include "run/scenery/DestroyParticle.h"
#include "run/scenery/DisableMe.h"
#include "run/scenery/ETFXRotation.h"
#include "run/scenery/PlaneController.h"
#include "run/scenery/PlaneFly.h"
#include "run/scenery/RotateParticleSpeed.h"
#include "run/scenery/RotateQuads.h"
#include "run/scenery/RotateSkyBox.h"
#include "run/scenery/RotatingScript.h"
#include "run/scenery/SpawnParticles.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SceneryTest : public EngineTest {
  protected:
    // The base fixture is set up first, then Modules and RenderSettings go back to their starting
    // values. Both are shared between tests, so a reducedEffect or skyRotation left over from one
    // test would otherwise decide the result of the next.
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        RenderSettings::Reset();
    }
    // Modules is restored after the base teardown, so flags and pointers a test has set, such as
    // containMainGame, keep their values while that teardown runs.
    void TearDown() override {
        EngineTest::TearDown();
        Modules::RestoreDefaults();
    }
    // Each call makes a new material, so tests can tell two of them apart by pointer as well as by
    // name.
    static MaterialPtr Paint(const char* name) {
        auto m = std::make_shared<Material>();
        m->name = name;
        return m;
    }
    // An animator that records the triggers set on it: each trigger leads to a state of its name.
    static Animator* Recorder(GameObject* go) {
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Idle", 10, true);
        // None of these states leads back to Idle, so the animator stays in the state of the last
        // trigger taken and a test can still read it some frames later.
        for (const char* t : {"TriHide", "TriShow"}) {
            c->AddState(t, 10, true);
            c->AddParameter(t, AnimatorParameterType::Trigger);
            c->AddAnyStateTransition(t).When(t);
        }
        auto* a = go->AddComponent<Animator>();
        a->SetController(c);
        return a;
    }
};

TEST_F(SceneryTest, SpeedLinesLeanWithTheScreenShape) {
    GameObject* go = GameObject::Create("SpeedLines");
    auto* lean = go->AddComponent<RotateParticleSpeed>();
    struct Case {
        int width, height;
        float yaw;
    };
    // As width over height the cases are 0.6, 1, 2 and 0.125. From 0.6 to 1 the yaw rises 10
    // degrees, or 25 per unit. That slope would give -105 at 2 and about -152 at 0.125, but -110
    // and -145 are expected, so the extreme shapes lean less than a straight line would have it.
    for (const Case& c :
         {Case{480, 800, -140}, Case{800, 800, -130}, Case{1600, 800, -110}, Case{100, 800, -145}})
        EXPECT_NEAR(lean->YawFor(c.width, c.height), c.yaw, 1e-3) << c.width << "x" << c.height;
}

TEST_F(SceneryTest, SkyTurnsWithGameTimeUnlessEffectsAreReduced) {
    auto* sky = GameObject::Create("MainCamera")->AddComponent<RotateSkyBox>();
    sky->speed = 2;
    Frames(30);
    EXPECT_FLOAT_EQ(RenderSettings::skyRotation, 0) << "no sky material handed over yet";
    sky->SetSkyMaterial(Paint("Sky"));
    Frames(30);
    // The angle follows the whole game time, not the time since the material arrived. Sixty frames
    // make one second, so speed 2 gives about 2 degrees, while counting from the handover would
    // give 1 and miss the bound below.
    EXPECT_NEAR(RenderSettings::skyRotation, Time::time() * 2, 1e-4);
    EXPECT_GT(RenderSettings::skyRotation, 1.9f);
    Modules::reducedEffect = 2;
    // Reduced effects freeze the sky at its last angle; they don't turn it back to 0.
    const float held = RenderSettings::skyRotation;
    Frames(30);
    EXPECT_FLOAT_EQ(RenderSettings::skyRotation, held);
}

TEST_F(SceneryTest, FenceLightCyclesThroughYellowOnlyWhenItHasOne) {
    for (bool withYellow : {false, true}) {
        GameObject* go = GameObject::Create("Fence");
        auto* mr = go->AddComponent<MeshRenderer>();
        auto* fence = go->AddComponent<ChangeLightFence>();
        fence->lightRed = Paint("Red");
        fence->lightGreen = Paint("Green");
        if (withYellow) fence->lightYellow = Paint("Yellow");
        mr->SetMaterial(fence->lightRed);
        // Equal ends of the range leave nothing to chance: each interval is one second, or 60
        // frames.
        fence->timeChange = {1, 1};
        // This single frame shifts the later samples just past each change, so none is read on the
        // very frame of a swap.
        Frames(1);
        std::string order;
        for (int i = 0; i < 5; ++i) {
            Frames(60);
            order += mr->material()->name + " ";
        }
        // The fence starts on red, so the first change gives green. With yellow the cycle is
        // green, yellow, red and the fifth sample is yellow again; without it the light alternates
        // and the fifth sample is green.
        EXPECT_EQ(order, withYellow ? "Green Yellow Red Green Yellow " : "Green Red Green Red Green ");
    }
}

TEST_F(SceneryTest, CarLightsSwapEveryBlink) {
    GameObject* go = GameObject::Create("Car");
    auto* a = GameObject::Create("A", go->transform())->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B", go->transform())->AddComponent<MeshRenderer>();
    auto* car = go->AddComponent<ChangeLightCar>();
    car->matRed = Paint("Red");
    car->matBlue = Paint("Blue");
    car->meshA = a;
    car->meshB = b;
    // Half a second is 30 frames, so each block of 30 below holds one swap.
    car->timeBlink = 0.5f;
    Frames(1);
    EXPECT_EQ(a->material(), nullptr) << "nothing before the first blink";
    Frames(30);
    // The first blink gives red to A and blue to B; the next one exchanges them. The two meshes
    // never share a colour at either sample.
    EXPECT_EQ(a->material(), car->matRed);
    EXPECT_EQ(b->material(), car->matBlue);
    Frames(30);
    EXPECT_EQ(a->material(), car->matBlue);
    EXPECT_EQ(b->material(), car->matRed);
}

TEST_F(SceneryTest, MeshesShowOneAtATimeInTurn) {
    GameObject* go = GameObject::Create("Sign");
    auto* change = go->AddComponent<ChangeMesh>();
    std::vector<GameObject*> looks;
    for (const char* n : {"L0", "L1", "L2"}) {
        looks.push_back(GameObject::Create(n, go->transform()));
        change->listMesh.push_back(looks.back());
    }
    // A range with equal ends fixes the interval at one second, which lets the order be checked
    // exactly.
    change->timeChange = {1, 1};
    std::string shown;
    Frames(1);
    for (int i = 0; i < 4; ++i) {
        Frames(60);
        // All three looks are created active, so a count of one also proves that a change switches
        // the others off, not just the chosen one on.
        int on = 0;
        for (GameObject* l : looks)
            if (l->activeSelf()) {
                ++on;
                shown += l->name();
            }
        EXPECT_EQ(on, 1);
    }
    // The first change goes to L1, so L0 counts as the look already showing. Four changes then
    // wrap round once: L1, L2, L0, L1.
    EXPECT_EQ(shown, "L1L2L0L1");
}

TEST_F(SceneryTest, QuadPulseTurnsAtTwoAndMinusTwo) {
    GameObject* go = GameObject::Create("Quad");
    go->transform()->localScale = {3, 3, 3};
    auto* quad = go->AddComponent<RotateQuads>();
    // The starting values lie outside the pulse on the wrong sides, so the first sample replaces
    // both.
    float lowest = 100, highest = -100;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        lowest = std::min(lowest, quad->numScale);
        highest = std::max(highest, quad->numScale);
        // The pulse is an offset from the scale the object had at the start, here 3. Adding it to
        // the current scale each frame would make the quad drift.
        EXPECT_FLOAT_EQ(go->transform()->localScale.x, 3 + quad->numScale);
    }
    // The pulse turns after reaching 2 or -2, so a step may overshoot a little; the bounds allow
    // less than 0.2 of it. The two seconds above have to be long enough to touch both ends.
    EXPECT_GE(highest, 2);
    EXPECT_LT(highest, 2.2f);
    EXPECT_LE(lowest, -2);
    EXPECT_GT(lowest, -2.2f);
}

TEST_F(SceneryTest, StumbleStarsSwitchOffAfterTheirTimeCountingFromTheLastStart) {
    GameObject* go = GameObject::Create("Stars");
    auto* stars = go->AddComponent<ETFXRotation>();
    stars->rotateVector = {0, 90, 0};
    stars->timeDisable = 1;
    stars->StartEffect();
    Frames(30);
    // This restart comes at frame 30 and moves the end from frame 60 to frame 90. The check at
    // frame 75 falls between the two, and the one at frame 95 falls after both.
    stars->StartEffect();
    Frames(45);
    EXPECT_TRUE(go->activeSelf()) << "the second start moved the end";
    // The angle runs on through the restart: 75 frames at 90 degrees a second make 112.5. One
    // frame turns 1.5 degrees, so the tolerance of 0.5 would catch a single frame lost or added.
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90 * 75 / 60.0f, 0.5f);
    Frames(20);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SceneryTest, EffectLivesItsParticlesPlusTheMargin) {
    GameObject* go = GameObject::Create("Burst");
    go->AddComponent<ParticleSystem>()->duration = 1;
    go->AddComponent<DestroyParticle>()->timeMore = 0.5f;
    // A Ref turns false once its object is destroyed, so it can be tested afterwards, when a plain
    // pointer would dangle.
    Ref<GameObject> ref = go;
    // The life is 1 second of particles plus 0.5 of margin, which is 90 frames. The effect must be
    // there at frame 80 and gone at frame 100.
    Frames(80);
    EXPECT_TRUE(ref);
    Frames(20);
    EXPECT_FALSE(ref);

    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<DestroyParticle>()->timeMore = -1;
    Ref<GameObject> keptRef = kept;
    Frames(600);
    EXPECT_TRUE(keptRef) << "a negative margin never removes the effect";
}

TEST_F(SceneryTest, PraiseTextSendsTheDisplayAsideWhileItShows) {
    GameObject* panel = GameObject::Create("ShowHide");
    Animator* a = Recorder(panel);
    GameObject* text = GameObject::Create("Praise");
    // There is no particle system on this object, so the margin alone sets its life: 0.5 seconds,
    // or 30 frames. It shows at frame 2 and is gone by frame 42.
    auto* effect = text->AddComponent<DestroyParticle>();
    effect->timeMore = 0.5f;
    // The panel is handed over through the TrackTextEffect base before any frame runs. The effect
    // then sets TriHide on the panel's animator while it lives and TriShow once it goes.
    static_cast<TrackTextEffect*>(effect)->SetHideObjects(panel);
    Ref<GameObject> ref = text;
    Frames(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("TriHide"));
    Frames(40);
    EXPECT_FALSE(ref);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("TriShow"));
}

TEST_F(SceneryTest, PlaceholderGoesOnceItsPictureShows) {
    GameObject* go = GameObject::Create("Spinner");
    auto* image = GameObject::Create("Avatar")->AddComponent<Image>();
    // The component switches off its own object, the spinner, and leaves the watched image alone.
    // An image without a sprite counts as not showing yet.
    go->AddComponent<AutoDisableMe>()->imageCheck = image;
    Frames(5);
    EXPECT_TRUE(go->activeSelf());
    image->sprite = std::make_shared<Sprite>();
    Frames(5);
    EXPECT_FALSE(go->activeSelf());
}

// The main page as the reward effect sees it.
class FakeMainPage : public Behaviour<FakeMainPage>, public MainPageMenu {
  public:
    // The test switches this object on and off to play a main page with its menu shown or hidden.
    Ref<GameObject> menu;
    GameObject* MenuInterface() const override { return menu.get(); }
};

class FakeCardPage : public Behaviour<FakeCardPage> {
  public:
    int starts = 0;
    void CallStart() { ++starts; }
    // The code under test can't know this fake type, so CallStart is bound under its name and can
    // be called that way. The counter then shows how many times the card page was started.
    static void BindOperations(Operations<FakeCardPage>& ops) {
        ops.Bind("CallStart", &FakeCardPage::CallStart);
    }
};

TEST_F(SceneryTest, RewardEffectOpensAWaitingScratchCard) {
    GameObject* mainGame = GameObject::Create("ContainGameMain");
    GameObject* page = GameObject::Create(
        "MainCamera", GameObject::Create("CamContent", mainGame->transform())->transform());
    auto* mainPage = page->AddComponent<FakeMainPage>();
    mainPage->menu = GameObject::Create("ContainUIMenu", page->transform());
    GameObject* card = GameObject::Create("ContainScratchCard");
    auto* cardPage = GameObject::Create("MainCamera", card->transform())->AddComponent<FakeCardPage>();
    // The card content starts hidden, so finding it active later means that the effect opened it.
    card->SetActive(false);
    Modules::containMainGame = mainGame;
    Modules::containScratchCard = card;
    Modules::statusGame = StatusGame::menu;
    Modules::totalScratchCard = 1;

    struct Case {
        const char* what;
        bool pending;
        bool menuShown;
        bool opens;
        StatusGame after;
    };
    // With nothing pending the effect only switches itself off. With a card pending it swaps the
    // main content for the card and starts the card page once; the status stays menu if the menu
    // was showing and becomes over if it was hidden.
    for (const Case& c : {Case{"nothing pending", false, true, false, StatusGame::menu},
                          Case{"menu shown", true, true, true, StatusGame::menu},
                          Case{"menu hidden", true, false, true, StatusGame::over}}) {
        // A case that opens the card leaves the main content off, the pending flag cleared and the
        // next page changed, so everything is set again for each case.
        mainGame->SetActive(true);
        card->SetActive(false);
        Modules::statusGame = StatusGame::menu;
        Modules::effectBonusCard = c.pending;
        // A value other than MenuGame makes the change visible, and shows that the page is left
        // alone when no card is pending.
        Modules::nextPageScratchCard = "ShowAchievement";
        mainPage->menu->SetActive(c.menuShown);
        cardPage->starts = 0;
        GameObject* effect = GameObject::Create("Effect");
        effect->AddComponent<DisableMe>()->DisableShowCardPage();
        EXPECT_FALSE(effect->activeSelf()) << c.what;
        EXPECT_EQ(card->activeSelf(), c.opens) << c.what;
        EXPECT_EQ(mainGame->activeSelf(), !c.opens) << c.what;
        EXPECT_EQ(cardPage->starts, c.opens ? 1 : 0) << c.what;
        EXPECT_EQ(Modules::nextPageScratchCard, c.opens ? "MenuGame" : "ShowAchievement") << c.what;
        EXPECT_FALSE(Modules::effectBonusCard) << c.what;
        EXPECT_EQ(Modules::statusGame, c.after) << c.what;
    }
}

class PlaneFixture : public SceneryTest {
  protected:
    void SetUp() override {
        SceneryTest::SetUp();
        Modules::containMainGame = GameObject::Create("ContainGameMain");
        controller = GameObject::Create("Planes")->AddComponent<PlaneController>();
        // The controller tries to start a plane once a second, so each block of 60 frames below
        // holds one try.
        controller->timeCheck = 1;
        for (const char* n : {"P0", "P1"}) {
            GameObject* go = GameObject::Create(n);
            auto* fly = go->AddComponent<PlaneFly>();
            fly->listPath.emplace_back(Vector3{-50, 30, 100}, Vector3{50, 30, 100}, false);
            // An inactive plane is an idle one. Starting a flight activates its object, which is
            // what Flying counts.
            go->SetActive(false);
            controller->listPlane.push_back(fly);
        }
    }
    int Flying() const {
        int n = 0;
        for (auto& p : controller->listPlane) n += p->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    PlaneController* controller = nullptr;
};

TEST_F(PlaneFixture, OnePlaneACallWhileAnyIsIdle) {
    controller->CallPlaneStart();
    Frames(30);
    EXPECT_EQ(Flying(), 0);
    Frames(31);
    EXPECT_EQ(Flying(), 1);
    // A crossing is 100 units at 20 a second, so it takes 5 seconds. The first plane is therefore
    // still in the air when the second starts, and both still are at the next try.
    Frames(60);
    EXPECT_EQ(Flying(), 2);
    // Every plane is flying: none starts, and the call comes again.
    Frames(60);
    EXPECT_EQ(Flying(), 2);
    EXPECT_TRUE(controller->IsInvoking("CallPlane"));
    controller->RemoveAllPlane();
    EXPECT_EQ(Flying(), 0);
    // RemoveAllPlane grounds the planes but does not stand for cancelling the call; this does. The
    // 120 frames after it would hold two more tries.
    controller->RemoveCallPlane();
    Frames(120);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(PlaneFixture, NoPlanesInATempleRunOrOffThePage) {
    controller->CallPlaneStart();
    Modules::useTemple = true;
    // The tries near frames 60 and 120 start nothing, yet the one near frame 180 does. A refused
    // try must schedule the next, or planes would not come back once the run allows them.
    Frames(70);
    EXPECT_EQ(Flying(), 0);
    Modules::useTemple = false;
    Modules::containMainGame->SetActive(false);
    Frames(60);
    EXPECT_EQ(Flying(), 0);
    Modules::containMainGame->SetActive(true);
    Frames(60);
    EXPECT_EQ(Flying(), 1);
}

TEST_F(PlaneFixture, PlaneCrossesItsPathAndSwitchesOff) {
    PlaneFly* fly = controller->listPlane[0].get();
    fly->gameObject()->SetActive(true);
    fly->CallStart();
    // CallStart puts the plane on the first point of its path at once, before any frame has run.
    EXPECT_EQ(fly->transform()->position(), (Vector3{-50, 30, 100}));
    Frames(60);
    EXPECT_NEAR(fly->transform()->position().x, -30, 0.01f) << "20 units a second toward the end";
    // After the first second 80 units remain, which take 4 seconds; five leave room for the plane
    // to arrive and switch off.
    Frames(5 * 60);
    EXPECT_FALSE(fly->gameObject()->activeSelf());
    EXPECT_FALSE(fly->startFly);

    auto* pathless = GameObject::Create("NoPath")->AddComponent<PlaneFly>();
    // With an empty path list there is nowhere to fly, so the start must leave startFly false.
    pathless->CallStart();
    Frames(1);
    EXPECT_FALSE(pathless->startFly);
}

}  // namespace

namespace {

TEST_F(SceneryTest, WheelSpinsAboutItsAxis) {
    GameObject* go = GameObject::Create("Wheel");
    auto* spin = go->AddComponent<RotatingScript>();
    spin->xRotation = 1;
    // The speed is in degrees a second, so 30 frames turn the wheel by 30 degrees about x.
    spin->SpeedRotation = 60;
    Frames(30);
    EXPECT_NEAR(Quaternion::Angle(go->transform()->localRotation, Quaternion::Euler(30, 0, 0)), 0, 0.05f);
    spin->xRotation = 0;  // no axis: stays put
    Frames(30);
    EXPECT_NEAR(Quaternion::Angle(go->transform()->localRotation, Quaternion::Euler(30, 0, 0)), 0, 0.05f);
}

TEST_F(SceneryTest, RandomTriggerOnlyWhileTheMainPageShows) {
    GameObject* mainGame = GameObject::Create("ContainGameMain");
    GameObject* go = GameObject::Create("Billboard", mainGame->transform());
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", 10, true);
    c->AddState("Play", 10, true);
    c->AddParameter("TriPlay", AnimatorParameterType::Trigger);
    c->AddTransition("Idle", "Play").When("TriPlay");
    auto* a = go->AddComponent<Animator>();
    a->SetController(c);
    auto* random = go->AddComponent<CallAniRandom>();
    random->myAnimator = a;
    random->timeRandom = {0.5f, 0.5f};
    // The first try comes after 30 frames and finds no main content, so it sets no trigger but
    // schedules itself again. The next one, near frame 60, falls inside the later 30 frames and
    // plays.
    Frames(40);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle")) << "no main page content known";
    EXPECT_TRUE(random->IsInvoking("PlayAnimation"));
    Modules::containMainGame = mainGame;
    Frames(30);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Play"));
}

TEST_F(SceneryTest, ParticleViewerStepsThroughItsTemplatesBothWays) {
    GameObject* holder = GameObject::Create("Templates");
    // The templates sit under an inactive parent, so they don't run themselves; the copies are
    // found among the world's roots.
    holder->SetActive(false);
    auto* viewer = GameObject::Create("Viewer")->AddComponent<SpawnParticles>();
    for (const char* n : {"Fx0", "Fx1", "Fx2"})
        viewer->particles.push_back(GameObject::Create(n, holder->transform()));
    Frames(1);
    ASSERT_TRUE(viewer->currentParticle);
    EXPECT_EQ(viewer->currentParticle->name(), "Fx0(Clone)");
    // The key is down for one frame and up for the next, so one press moves the viewer by one
    // step.
    auto press = [](KeyCode k) {
        Input::BeginFrame();
        Input::KeyDown(k);
        Frames(1);
        Input::KeyUp(k);
        Input::BeginFrame();
        Frames(1);
    };
    press(KeyCode::DownArrow);
    EXPECT_EQ(viewer->currentParticle->name(), "Fx2(Clone)") << "before the first: the last";
    press(KeyCode::UpArrow);
    EXPECT_EQ(viewer->currentParticle->name(), "Fx0(Clone)") << "after the last: the first";
    int copies = 0;
    for (Transform* root : World::Get().roots())
        copies += root->gameObject()->name().ends_with("(Clone)") ? 1 : 0;
    // Each step has to remove the copy before it; after three spawns a viewer that kept them would
    // leave three.
    EXPECT_EQ(copies, 1);
    Input::Reset();
}

}  // namespace
