// The components that dress the gear: a model's look by the code in use, boost flames that cool
// down, boat sparks, effects hidden outside the run, and the short hoverboard warning.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "run/items/GearEffects.h"
#include "run/items/GearLooks.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Checks the small components that change how gear looks, with bare objects in place of real
// models. Some of them act when their object is switched on, so those tests build it inactive,
// fill in the lists and the Modules fields, and activate it last. Others are triggered by a call
// and undo themselves after a time, which the tests follow by running frames. Modules is reset on
// both sides of a test because its fields are static.
class VehicleLooksTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
    }
    void TearDown() override {
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }
    // The red value serves as a label: the test can tell which material a model wears by reading
    // one number.
    static MaterialPtr Paint(float r) {
        auto m = std::make_shared<Material>();
        m->color = {r, 0, 0, 1};
        return m;
    }
};

TEST_F(VehicleLooksTest, ABoardModelWearsTheTriedElseTheChosenBoardsLook) {
    struct Case {
        std::string chosen, tried;
        float red;  // the colour the model then shows
    };
    const Case cases[] = {
        {"009", "", 0.9f}, {"009", "015", 0.15f}, {"004", "", 0.5f} /* no entry: unchanged */};
    for (const Case& c : cases) {
        GameObject* model = GameObject::Create("Board");
        auto* mr = model->AddComponent<MeshRenderer>();
        mr->SetMaterial(Paint(0.5f));
        GameObject* dress = GameObject::Create("Dress", model->transform());
        // Kept off while the list and the codes are filled in, since the look is chosen at
        // activation.
        dress->SetActive(false);
        auto* looks = dress->AddComponent<ChangeMeshHoverboard>();
        // The entry for 015 stands first, so the case that chooses 009 passes only if the look is
        // found by its code and not by its place in the list.
        looks->listHoverboard = {{"015", nullptr, PrimitiveType::Sphere, Paint(0.15f)},
                                 {"009", nullptr, PrimitiveType::Box, Paint(0.9f)}};
        Modules::codeSkisUse = c.chosen;
        Modules::codeSkisTrying = c.tried;
        dress->SetActive(true);
        EXPECT_FLOAT_EQ(mr->material()->color.r, c.red) << c.chosen << "/" << c.tried;
    }
}

TEST_F(VehicleLooksTest, BoostFlamesBurnHotterAndCoolDownAfterTheirTime) {
    GameObject* flame = GameObject::Create("Flame");
    auto* ps = flame->AddComponent<ParticleSystem>();
    ps->startSpeed = 2;
    auto* flames = GameObject::Create("Board")->AddComponent<PlayFlameSkis>();
    // The entry carries the resting speed 2 and the boosted speed 9, both far enough apart to show
    // which one is set.
    flames->listFrames.push_back({flame, 2, 9});
    flames->timeReset = 1;
    flames->PlaySpeedFlame();
    EXPECT_FLOAT_EQ(ps->startSpeed, 9);
    Frames(40);
    flames->PlaySpeedFlame();  // a second boost starts the cool-down again
    // Eighty frames have now passed since the first boost, more than the seventy after which the
    // flame is cool below. Still reading 9 shows that the second call restarted the time instead
    // of leaving the first one running.
    Frames(40);
    EXPECT_FLOAT_EQ(ps->startSpeed, 9);
    Frames(30);
    EXPECT_FLOAT_EQ(ps->startSpeed, 2);
}

TEST_F(VehicleLooksTest, BoatSparksShowAndHideAndJetpackFlamesHideOutsideTheRun) {
    GameObject* sparks = GameObject::Create("Sparks");
    sparks->AddComponent<ParticleSystem>();
    auto* boat = GameObject::Create("Boat")->AddComponent<PlaySparksBoat>();
    boat->containSparks = sparks;
    boat->ShowHideSparks(false);
    EXPECT_FALSE(sparks->activeSelf());
    boat->ShowHideSparks(true);
    EXPECT_TRUE(sparks->activeSelf());
    EXPECT_TRUE(sparks->GetComponent<ParticleSystem>()->isPlaying());
    // With containSparks unset the call has to return without touching anything.
    GameObject::Create("Empty")->AddComponent<PlaySparksBoat>()->ShowHideSparks(true);  // no sparks: nothing

    for (bool inRun : {false, true}) {
        GameObject* run = GameObject::Create("ContainGameMain");
        run->SetActive(inRun);
        Modules::containMainGame = run;
        GameObject* jetpack = GameObject::Create("Jetpack");
        // The effect list must be filled before the jetpack is switched on, because that is when
        // the fire is hidden if the main game container is inactive.
        jetpack->SetActive(false);
        GameObject* fire = GameObject::Create("Fire", jetpack->transform());
        jetpack->AddComponent<TurnOffJectpackEffect>()->listEffect = {fire};
        jetpack->SetActive(true);
        EXPECT_EQ(fire->activeSelf(), inRun);
    }
}

// The second ShowWarning comes before the first one's second is up and starts the time again. The
// box is therefore still open 80 frames after the first call and closed 70 frames after the
// second.
TEST_F(VehicleLooksTest, TheHoverboardWarningShowsTheCountForAMoment) {
    GameObject* box = GameObject::Create("WarningHoverboard");
    auto* warning = box->AddComponent<WarningHoverboard>();
    warning->textNumber = GameObject::Create("Number", box->transform())->AddComponent<Label>();
    warning->timeShow = 1;
    Modules::totalSkis = 2;
    warning->ShowWarning();
    EXPECT_EQ(warning->textNumber->text, "2");
    Frames(40);
    warning->ShowWarning();
    Frames(40);
    EXPECT_TRUE(box->activeSelf());
    Frames(30);
    EXPECT_FALSE(box->activeSelf());
}

}  // namespace
