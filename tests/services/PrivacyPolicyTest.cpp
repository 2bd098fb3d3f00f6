// The first-run privacy popup: shown once, the 3 s real-time wait before the loading screen
// (also while time stands still), one start of the loading screen however it is answered, and
// answers given outside the loading scene.
#include "state/BootTest.h"
#include "engine/platform/Settings.h"
#include "services/PrivacyPolicy.h"

using namespace engine;

// Scenes are built by callback here: loading the loading scene runs Build, which creates a loader
// and a privacy component and points the fixture's Refs at them. Tests choose the stored flags and
// popupEnabled first, load the scene, then advance frames or seconds and read
// loader->startCount(). Two similar keys are in play: "PrivacyConsent" records that the popup was
// shown, "ConsentPrivacy" holds the answer.
class PrivacyPolicyTest : public BootTest {
  protected:
    void SetUp() override {
        BootTest::SetUp();
        // Build runs at each load, not here, so it picks up the value popupEnabled has at that
        // moment. The main scene's builder is empty and creates no loader.
        World::Get().RegisterScene(LoadController::kSceneLoadData, [this] { Build(); });
        World::Get().RegisterScene(LoadController::kSceneMainGame, [] {});
    }

    void Build() {
        loader = GameObject::Create("LoadController")->AddComponent<LoadController>();
        GameObject* go = GameObject::Create("PrivacyPolicy");
        privacy = go->AddComponent<PrivacyPolicy>();
        popup = GameObject::Create("Popup", go->transform());
        // Hidden from the start, so a visible popup is the component's doing.
        popup->SetActive(false);
        privacy->loadController = loader;
        privacy->popupPrivacyPolicy = popup;
        privacy->privacyPolicyLink = "https://example.com/privacy";
        privacy->privacyPopupEnabled = popupEnabled;
    }

    bool popupEnabled = true;
    // Refs turn empty when their object is destroyed, which lets a test see that a copy has
    // removed itself.
    Ref<LoadController> loader;
    Ref<PrivacyPolicy> privacy;
    Ref<GameObject> popup;
};

TEST_F(PrivacyPolicyTest, StartsTable) {
    struct Case {
        const char* name;
        bool asked;  // the flag from an earlier start
        bool enabled;
        float timeScale;
        bool popupShown;
    };
    const Case cases[] = {
        {"first start", false, true, 1, true},
        {"later start", true, true, 1, false},
        {"later start, time stopped", true, true, 0, false},
        {"popup switched off", false, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Settings::DeleteAll();
        // Called by hand because each row starts from a reset world and needs its scenes
        // registered again.
        SetUp();
        popupEnabled = c.enabled;
        if (c.asked) Settings::SetInt("PrivacyConsent", 1);
        World::Get().LoadSceneNow(LoadController::kSceneLoadData);
        Time::SetTimeScale(c.timeScale);
        Run(1);
        EXPECT_EQ(popup->activeSelf(), c.popupShown);
        // The condition groups as (asked || enabled) ? 1 : 0. The flag is written when the popup
        // appears, before any answer: the first start already reads 1, while a switched-off popup
        // leaves it at 0.
        EXPECT_EQ(Settings::GetInt("PrivacyConsent", 0), c.asked || c.enabled ? 1 : 0);
        if (c.popupShown) {
            RunFor(10);
            EXPECT_EQ(loader->startCount(), 0);  // the loading screen waits for the answer
            continue;
        }
        // 2.9 s stays just short of the 3 s wait and the next 0.15 s goes past it. The long run
        // afterwards shows that the start is not repeated.
        RunFor(2.9);
        EXPECT_EQ(loader->startCount(), 0);
        RunFor(0.15);
        EXPECT_EQ(loader->startCount(), 1);
        RunFor(10);
        EXPECT_EQ(loader->startCount(), 1);
    }
}

TEST_F(PrivacyPolicyTest, AnswersHideThePopupStoreTheAnswerAndStartOnce) {
    struct Case {
        const char* button;
        int consent;
    };
    for (const Case& c : {Case{"ButtonStartPlayingClicked", 1}, Case{"ButtonOptOutClicked", 0}}) {
        SCOPED_TRACE(c.button);
        World::Reset();
        Settings::DeleteAll();
        SetUp();
        World::Get().LoadSceneNow(LoadController::kSceneLoadData);
        Run(1);
        ASSERT_TRUE(popup->activeSelf());
        // The popup stays open for a second first. If the wait counted from its appearance, the
        // loader would already have started by the check 2.95 s after the answer.
        RunFor(1);
        privacy->CallOperation(c.button);
        privacy->CallOperation(c.button);  // a double press
        EXPECT_FALSE(popup->activeSelf());
        // The fallback of -1 tells a stored refusal, 0, from no answer at all.
        EXPECT_EQ(Settings::GetInt("ConsentPrivacy", -1), c.consent);
        Time::SetTimeScale(0);  // real time counts
        RunFor(2.95);
        EXPECT_EQ(loader->startCount(), 0);
        RunFor(0.1);
        EXPECT_EQ(loader->startCount(), 1);
        RunFor(5);
        EXPECT_EQ(loader->startCount(), 1);
    }
}

TEST_F(PrivacyPolicyTest, SurvivesSceneLoadsAsOneInstance) {
    Settings::SetInt("PrivacyConsent", 1);
    World::Get().LoadSceneNow(LoadController::kSceneLoadData);
    Run(1);
    // Kept apart because Build overwrites `privacy` on the next load, after which that Ref points
    // at the newer copy.
    Ref<PrivacyPolicy> first = privacy;
    EXPECT_EQ(PrivacyPolicy::Instance.get(), first.get());
    // A second copy destroys itself.
    World::Get().LoadSceneNow(LoadController::kSceneLoadData);
    Run(1);
    // The first instance outlives the scene it was built in, while the copy from the second load
    // is gone.
    EXPECT_TRUE(first);
    EXPECT_FALSE(privacy);
    EXPECT_EQ(PrivacyPolicy::Instance.get(), first.get());

    // Shown again in the main scene: the answer is stored, nothing starts.
    World::Get().LoadSceneNow(LoadController::kSceneMainGame);
    Run(1);
    ASSERT_TRUE(first);
    first->ShowPrivacyPopup();
    EXPECT_TRUE(first->popupPrivacyPolicy->activeSelf());
    first->ButtonOptOutClicked();
    EXPECT_FALSE(first->popupPrivacyPolicy->activeSelf());
    EXPECT_EQ(Settings::GetInt("ConsentPrivacy", -1), 0);
    // Still true after a refusal: it tells whether the player was asked, not what they chose.
    EXPECT_TRUE(first->PrivacyPolicyAsked());
}

TEST_F(PrivacyPolicyTest, PolicyLinkOpensOnlyAnHttpsAddress) {
    World::Get().LoadSceneNow(LoadController::kSceneLoadData);
    Run(1);
    privacy->ButtonPrivacyPolicyClicked();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy"}));
    // One refusal for each rule: an unencrypted scheme, a local file, a space inside the address,
    // and an empty text.
    for (const char* bad : {"http://example.com/privacy", "file:///etc/passwd", "https://x.com/a b", ""}) {
        privacy->privacyPolicyLink = bad;
        privacy->ButtonPrivacyPolicyClicked();
    }
    // Still the single entry from the good address, so none of the four was opened.
    EXPECT_EQ(opened.size(), 1u);
}
