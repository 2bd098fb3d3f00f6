// The scratch card: the share of the cover that pays, one payout per card however it is
// finished, the card count spent with the prize in one store write, the press that finishes a
// card not also going on, and where the last card leads.
#include <gtest/gtest.h>

#include "RewardPageFixture.h"
#include "content/menus/ScratchCardPage.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "menus/pages/PageOpenMysteryBox.h"
#include "menus/pages/PageScratchCard.h"
#include "menus/pages/PageSpinWheel.h"
#include "menus/pages/ScratchDemoUI.h"
#include "menus/pages/ScratchSurface.h"

using namespace engine;

namespace {

class PageScratchCardTest : public RewardPageFixture {
  protected:
    void SetUp() override {
        RewardPageFixture::SetUp();
        GameObject* camera = Camera(Modules::containScratchCard);
        GameObject* cover = GameObject::Create("MeshSurfaceCard", camera->transform());
        cover->AddComponent<RectTransform>()->sizeDelta = {100, 50};
        cover->AddComponent<RawImage>();
        surface = cover->AddComponent<ScratchSurface>();
        auto texture = std::make_shared<Texture>();
        texture->width = 40;
        texture->height = 20;
        texture->rgba.assign(40 * 20 * 4, 200);
        surface->cover = texture;
        surface->Rearm();
        card = camera->AddComponent<PageScratchCard>();
        link = camera->AddComponent<ScratchDemoUI>();
        link->eraseProgress = surface;
        card->meshSurfaceCard = cover;
        Camera(Modules::containWheelSpin)->AddComponent<PageSpinWheel>();
        Camera(Modules::containOpenBox)->AddComponent<PageOpenMysteryBox>();
    }
    void Open(const char* next) {
        Modules::nextPageScratchCard = next;
        Modules::containScratchCard->SetActive(true);
        card->CallStart();
    }
    // A press and release of the primary pointer in one frame.
    static void Press() {
        Input::BeginFrame();
        Input::PointerDown(0, {10, 10});
        Frames(1);
        Input::BeginFrame();
        Input::PointerUp(0, {10, 10});
        Frames(1);
        Input::BeginFrame();
    }
    int Total() const {
        return Modules::totalCoin + Modules::totalKey + Modules::totalSkis + Modules::totalWheelSpin +
               Modules::totalScoreBooster;
    }
    ScratchSurface* surface = nullptr;
    PageScratchCard* card = nullptr;
    ScratchDemoUI* link = nullptr;
};

TEST_F(PageScratchCardTest, MoreThanEightyPerCentRubbedAwayPays) {
    for (auto [progress, pays] : {std::pair{0.5f, false},
                                  {0.8f, false},
                                  {0.804f, false},
                                  {0.806f, true},
                                  {0.81f, true},
                                  {1.0f, true}})
        EXPECT_EQ(ScratchDemoUI::Pays(progress), pays) << progress;
    // Rubbing the surface reports a share that grows to all of it; re-arming covers it again.
    float last = -1;
    surface->onProgress.AddListener([&](float p) { last = p; });
    surface->Scratch({0.1f, 0.5f}, {0.3f, 0.5f});
    const float some = last;
    EXPECT_GT(some, 0.0f);
    EXPECT_LT(some, 0.8f);
    for (float y = 0; y <= 1; y += 0.1f) surface->Scratch({0, y}, {1, y});
    EXPECT_FLOAT_EQ(last, 1.0f);
    surface->Rearm();
    EXPECT_EQ(surface->progress(), 0.0f);
}

TEST_F(PageScratchCardTest, ACardPaysItsDrawOnceAndStoresTheCardSpentWithIt) {
    Modules::totalScratchCard = 1;
    Random::InitState(9);
    const int index = Random::Range(0, 7);
    const int amount = PageScratchCard::DrawAmount(index);
    Random::InitState(9);
    Open("MenuGame");
    EXPECT_EQ(card->indexBonus(), index);
    EXPECT_EQ(card->valueBonus(), amount);
    const int before = Total();
    // Rubbed past the mark, then quick scratch, then more rubbing: one payout.
    link->OnEraseProgress(0.79f);
    EXPECT_FALSE(card->isDone());
    link->OnEraseProgress(0.9f);
    card->ButtonQuickScratch();
    link->OnEraseProgress(1.0f);
    EXPECT_TRUE(card->isDone());
    EXPECT_EQ(Total() - before, amount);
    EXPECT_EQ(Modules::totalScratchCard, 0);
    EXPECT_EQ(Stored("SaveScratchCard"), "0");
}

TEST_F(PageScratchCardTest, TheDrawsStayInsideEachPrizesRange) {
    struct Range {
        int least, most;
    };
    const Range ranges[] = {{15, 18}, {5, 10}, {1, 3}, {3, 7}, {5000, 5000}, {10000, 10000}, {15000, 15000}};
    for (int index = 0; index < 7; ++index) {
        bool least = false, most = false;
        for (int i = 0; i < 400; ++i) {
            const int v = PageScratchCard::DrawAmount(index);
            EXPECT_GE(v, ranges[index].least);
            EXPECT_LE(v, ranges[index].most);
            least |= v == ranges[index].least;
            most |= v == ranges[index].most;
        }
        EXPECT_TRUE(least && most) << "both ends drawn for " << index;
    }
    EXPECT_EQ(PageScratchCard::DrawAmount(7), 0);
}

TEST_F(PageScratchCardTest, OnlyANewPressAfterThePayoutGoesOn) {
    Modules::totalScratchCard = 2;
    Open("ShowAchievement");
    // The press that rubs the card past the mark does not also show the next card.
    Input::BeginFrame();
    Input::PointerDown(0, {10, 10});
    link->OnEraseProgress(0.95f);
    Frames(1);
    Input::BeginFrame();
    Input::PointerUp(0, {10, 10});
    Frames(1);
    Input::BeginFrame();
    EXPECT_TRUE(card->isDone());
    EXPECT_EQ(Modules::totalScratchCard, 1);
    Press();
    EXPECT_FALSE(card->isDone()) << "the second card shows";
    Press();
    EXPECT_FALSE(card->isDone()) << "taps before the payout only scratch";
    card->ButtonQuickScratch();
    EXPECT_EQ(Modules::totalScratchCard, 0);
    Frames(1);
    Press();
    EXPECT_EQ(Shown(), "ContainAchievement");
}

// The shipped card in a 540 x 960 window (canvas scale 1.125, a canvas taller than the
// reference): a finger rubbed along the screen erases the cover's pixels under its path and
// nowhere else. Where things stand, by the page's layout: the cover is 306 x 176 units, 14 units
// below the centre (the card 20 above it, the cover 6 below the card's centre); its mask is
// 153 x 88 pixels, so one pixel is 2.25 screen pixels, from the screen point (97.875, 365.25).
TEST_F(PageScratchCardTest, RubbingTheShippedCardErasesTheCoverUnderTheFinger) {
    const int screenW = Screen::width(), screenH = Screen::height();
    Screen::SetSize(540, 960);
    Input::Reset();
    UiSystem::Reset();
    GameObject* root = GameObject::Create("ShippedScratchCard");
    GameObject* camera = GameObject::Create("MainCamera", root->transform());
    auto* rt = camera->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    camera->AddComponent<Canvas>();
    ScratchCardPage::Build(root);
    auto* shipped = camera->GetComponent<PageScratchCard>();
    Modules::totalScratchCard = 1;
    shipped->CallStart();
    Frames(40);  // the card's pulse is over
    const Texture& mask = *shipped->meshSurfaceCard->GetComponent<RawImage>()->texture;
    ASSERT_EQ(mask.width, 153);
    ASSERT_EQ(mask.height, 88);
    auto alpha = [&](int x, int y) { return mask.rgba[(static_cast<size_t>(y) * 153 + x) * 4 + 3]; };
    auto toScreen = [](float x, float y) { return Vector2{97.875f + 2.25f * x, 365.25f + 2.25f * y}; };
    auto step = [](auto event) {
        Input::BeginFrame();
        event();
        UiSystem::Update();
    };
    // A stroke along the mask's row 15, from its column 25 to 125 (the brush reaches 13.8 pixels).
    step([&] { Input::PointerDown(0, toScreen(25.5f, 15.5f)); });
    for (float x = 35.5f; x <= 125.5f; x += 10) step([&] { Input::PointerMove(0, toScreen(x, 15.5f)); });
    step([&] { Input::PointerUp(0, toScreen(125.5f, 15.5f)); });
    struct Pixel {
        int x, y;
        bool erased;
    };
    const Pixel pixels[] = {{25, 15, true}, {76, 15, true},   {125, 15, true}, {76, 3, true},
                            {76, 27, true}, {76, 32, false},  {76, 72, false},  // below the stroke, and where
                                                                                // a flipped mask would erase
                            {8, 15, false}, {145, 15, false}, {76, 87, false}};
    for (const Pixel& p : pixels)
        EXPECT_EQ(alpha(p.x, p.y) == 0, p.erased) << "mask pixel " << p.x << ", " << p.y;
    Screen::SetSize(screenW, screenH);
}

TEST_F(PageScratchCardTest, TheLastCardLeadsWhereItsOpenerSaid) {
    struct Case {
        const char* next;
        int spins, boxes;
        const char* wheelNext;
        const char* shown;
        const char* then;  // the page name set for the page opened, when one is
    };
    const Case cases[] = {
        {"ShowWheelSpin", 1, 2, "", "ContainWheelSpin", "ShowOpenBox"},
        {"ShowWheelSpin", 1, 0, "", "ContainWheelSpin", "ShowAchievement"},
        {"ShowOpenBox", 0, 2, "", "ContainOpenBox", "ShowAchievement"},
        {"ShowAchievement", 0, 0, "", "ContainAchievement", ""},
        {"MenuGame", 0, 0, "", "ContainGameMain", ""},
        {"WheelSpin", 2, 0, "ShowAchievement", "ContainWheelSpin", ""},
        // A card won on the last spin: on where the wheel would have led.
        {"WheelSpin", 0, 0, "ShowAchievement", "ContainAchievement", ""},
        {"", 0, 0, "", "ContainGameMain", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.next) + " " + std::to_string(c.spins) + " " + std::to_string(c.boxes));
        for (const Modules::ObjectRef* r : {&Modules::containMainGame, &Modules::containOpenBox,
                                            &Modules::containAchievement, &Modules::containWheelSpin})
            (*r)->SetActive(false);
        Modules::totalScratchCard = 1;
        card->listIconBonus = {nullptr};  // always boards, so no spin is won on the way
        Modules::totalWheelSpin = c.spins;
        Modules::totalMysteryBox = c.boxes;
        Modules::nextPageWheelSpin = c.wheelNext;
        Open(c.next);
        card->ButtonQuickScratch();
        Frames(1);
        Press();
        EXPECT_EQ(Shown(), c.shown);
        if (std::string(c.shown) == "ContainWheelSpin" && *c.then) {
            EXPECT_EQ(Modules::nextPageWheelSpin, c.then);
        }
        if (std::string(c.shown) == "ContainOpenBox") {
            EXPECT_EQ(Modules::nextPageOpenBox, c.then);
        }
    }
}

}  // namespace
