// The boot page: the splash, its texts in the picked language, the explanation until both
// permissions were granted once, and one load of the loading scene however it is asked for.
#include "BootTest.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "state/PageBoot.h"
#include "texts/AllLanguages.h"

using namespace engine;

// Builds a bare boot page by hand and registers it as a scene, so a test can set the stored flag,
// language and permission answers first and then call Start. The loading scene is replaced by a
// counter, loadDataLoads, which shows how often the page asked for it. Tests press the page's
// buttons by calling its methods, then run frames, because permission answers and the scene load
// arrive after the call returns.
class BootPageTest : public BootTest {
  protected:
    void SetUp() override {
        BootTest::SetUp();
        World::Get().RegisterScene(LoadController::kSceneLoadData, [this] { ++loadDataLoads; });
        World::Get().RegisterScene("Boot", [this] { Build(); });
    }
    void Build() {
        GameObject* go = GameObject::Create("PageBoot");
        page = go->AddComponent<PageBoot>();
        splash = GameObject::Create("Splash", go->transform());
        image = splash->AddComponent<RawImage>();
        // Starts fully transparent, so an alpha of 1 after Start proves that the page made the
        // splash visible.
        image->color = Color{1, 1, 1, 0};
        show = GameObject::Create("Show", go->transform());
        load = GameObject::Create("Load", go->transform());
        // All three contents start hidden, so whichever is active later was switched on by the
        // page.
        for (GameObject* g : {splash.get(), show.get(), load.get()}) g->SetActive(false);
        page->contentSplash = splash;
        page->contentShow = show;
        page->contentLoad = load;
        page->mySplashImage = image;
        page->textContent = GameObject::Create("Content", go->transform())->AddComponent<Label>();
        page->textButNext = GameObject::Create("Next", go->transform())->AddComponent<Label>();
        page->textLoading = GameObject::Create("Loading", go->transform())->AddComponent<Label>();
        // Each font is named by its list and language index, so a label's font name tells what was
        // picked: "B1" is list B, language 1.
        for (int i = 0; i < 11; ++i) {
            page->listFontLangA.push_back(
                std::make_shared<Font>(Font{"A" + std::to_string(i), "Noto Sans", true}));
            page->listFontLangB.push_back(
                std::make_shared<Font>(Font{"B" + std::to_string(i), "Noto Sans", false}));
        }
        // Copied while the scene is built, so a test must set showSplash before Start.
        page->showVideo = showSplash;
    }
    void Start() {
        World::Get().LoadSceneNow("Boot");
        Run(1);
    }

    bool showSplash = false;
    int loadDataLoads = 0;
    // These handles turn empty when their object is destroyed, which lets a test check that the
    // page is gone.
    Ref<PageBoot> page;
    Ref<GameObject> splash, show, load;
    Ref<RawImage> image;
};

TEST_F(BootPageTest, SplashThenTheExplanation) {
    showSplash = true;
    Start();
    EXPECT_TRUE(splash->activeSelf());
    EXPECT_EQ(image->color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(show->activeSelf());
    // Just over two seconds: by then the splash must have given way to the explanation, as no flag
    // is stored.
    RunFor(2.05);
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_TRUE(show->activeSelf());
    EXPECT_FALSE(load->activeSelf());
    EXPECT_EQ(page->textButNext->text, "NEXT");
    EXPECT_EQ(page->textButNext->font->name, "A0");
    EXPECT_EQ(page->textContent->font->name, "B0");
    EXPECT_EQ(page->textLoading->text, AllLanguages::menuWaitMoment()[0]);
    EXPECT_EQ(loadDataLoads, 0);
}

TEST_F(BootPageTest, LanguagePick) {
    struct Case {
        SystemLanguage device;
        const char* stored;
        int index;
    };
    // The index also picks the font and the text. "ZZ" on an English device and an Italian device
    // both end at 0.
    const Case cases[] = {{SystemLanguage::Russian, "", 1},
                          {SystemLanguage::Russian, "DE", 3},  // a stored choice wins
                          {SystemLanguage::English, "ZZ", 0},
                          {SystemLanguage::Italian, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Application::SetSystemLanguage(c.device);
        Settings::SetString("SaveSetLanguage", c.stored);
        // Static, so the table needs no page; the built page is checked once, below.
        EXPECT_EQ(PageBoot::BootLanguageIndex(), c.index);
    }
    Application::SetSystemLanguage(SystemLanguage::Russian);
    Settings::SetString("SaveSetLanguage", "");
    Start();
    EXPECT_EQ(page->textContent->font->name, "B1");
    EXPECT_EQ(page->textContent->text, AllLanguages::notifiPermission()[1]);
}

TEST_F(BootPageTest, FlagSetGoesStraightToTheLoadingScene) {
    Settings::SetInt("SaveBootGame", 1);
    Start();
    EXPECT_FALSE(show->activeSelf());
    EXPECT_TRUE(load->activeSelf());
    // The load is not checked right after Start; two more frames let it happen and would show a
    // second one.
    Run(2);
    EXPECT_EQ(loadDataLoads, 1);
}

TEST_F(BootPageTest, NextTable) {
    struct Case {
        const char* name;
        bool storage, state;  // granted before
        bool storageAnswer, stateAnswer;
        // Counts calls and permissions apart: two missing permissions go into one request, giving
        // 1 and 2.
        size_t requests, asked;
        int flag;
    };
    const Case cases[] = {
        {"both granted", true, true, true, true, 0, 0, 1},
        {"only phone state missing", true, false, true, true, 1, 1, 1},
        {"storage granted, phone state denied", false, false, true, false, 1, 2, 0},
        {"both denied", false, false, false, false, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Settings::DeleteAll();
        // Repeats the whole set-up because the world was reset and the scenes must be registered
        // again. It also resets the permissions, so the grants and answers below have to come
        // after it. The load counter belongs to the fixture and is cleared by hand.
        SetUp();
        loadDataLoads = 0;
        Permissions::SetGranted(PageBoot::STORAGE_PERMISSION, c.storage);
        Permissions::SetGranted(PageBoot::STATE_PERMISSION, c.state);
        Permissions::SetAnswer(PageBoot::STORAGE_PERMISSION, c.storageAnswer);
        Permissions::SetAnswer(PageBoot::STATE_PERMISSION, c.stateAnswer);
        Start();
        ASSERT_TRUE(show->activeSelf());
        page->NextButtonClick();
        EXPECT_FALSE(show->activeSelf());
        // No frame has run since the click, so the request was made inside it; the answers and the
        // flag follow in the frames below.
        EXPECT_EQ(Permissions::requestCount(), c.requests);
        EXPECT_EQ(page->totalPermission, static_cast<int>(c.asked));
        Run(3);
        EXPECT_EQ(Settings::GetInt("SaveBootGame", 0), c.flag);
        EXPECT_EQ(loadDataLoads, 1);  // the game goes on, even after a denial
    }
}

TEST_F(BootPageTest, NextAndNextPageLoadTheSceneOnce) {
    Start();
    // Three clicks with no frame between them, so the page itself has to merge them into one load.
    page->NextButtonClick();
    page->NextPageClick();
    page->NextPageClick();
    Run(3);
    EXPECT_EQ(loadDataLoads, 1);
}

TEST_F(BootPageTest, AnswersAfterThePageIsGoneOnlyStoreTheFlag) {
    Permissions::SetGranted(PageBoot::STORAGE_PERMISSION, false);
    Start();
    page->NextButtonClick();
    // The answer must still be queued here, or the test would not cover an answer that outlives
    // its page.
    ASSERT_EQ(Permissions::pendingCount(), 1u);
    World::Get().LoadSceneNow(LoadController::kSceneLoadData);  // the page goes first
    ASSERT_FALSE(page);
    // Delivers the answer by hand. No answer was scripted, and it comes back as granted, hence the
    // flag of 1.
    Permissions::Pump();
    EXPECT_EQ(Settings::GetInt("SaveBootGame", 0), 1);
    Run(3);
    EXPECT_EQ(loadDataLoads, 1);  // the answer loads nothing more
}
