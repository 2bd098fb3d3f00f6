// The small display helpers of the menu pages: a label background that grows with its text, a
// button's disabled look, a model's loop of clips that waits for the main page, and list rows
// that open one at a time.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "menus/display/AutoScaleUILabel.h"
#include "menus/shop/ButtonDownItem.h"
#include "state/ButtonStatus.h"
#include "menus/display/RunAnimationWings.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Each test builds a small scene by hand, fills in the component's public fields, runs frames and
// reads the result from the objects around it. Where a component could start work on activation,
// its object is kept inactive until the fields are set. Modules is the state the tests share; it
// is restored before and after each one, since the clip test stores its main page there.
class DisplayHelpersTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
    }
    void TearDown() override {
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(DisplayHelpersTest, ALabelBackgroundGrowsSevenUnitsPerCharacter) {
    GameObject* back = GameObject::Create("Background");
    auto* backRect = back->AddComponent<RectTransform>();
    backRect->sizeDelta = {120, 40};
    GameObject* text = GameObject::Create("Text", back->transform());
    auto* textRect = text->AddComponent<RectTransform>();
    textRect->sizeDelta = {100, 30};
    auto* label = text->AddComponent<Label>();
    // Inactive while the component is added, so that it first runs with its background already
    // set.
    text->SetActive(false);
    auto* grow = text->AddComponent<AutoScaleUILabel>();
    grow->background = backRect;
    text->SetActive(true);
    const struct {
        const char* text;
        // Expected background width: 100 plus 7 per character. "HIGH SCORE!!" has 12 characters,
        // so 100 + 84 = 184. The two CJK letters take six bytes but count as two, so 100 + 14 =
        // 114.
        float width;
    } cases[] = {{"", 100}, {"HIGH SCORE!!", 184}, {"\xe8\xa8\xad\xe5\xae\x9a", 114}};  // two CJK letters
    // The third text is shorter than the second, so the width has to be worked out afresh for each
    // text and not added to the last one.
    for (const auto& c : cases) {
        label->text = c.text;
        Frames(1);
        EXPECT_FLOAT_EQ(backRect->sizeDelta.x, c.width) << c.text;
        EXPECT_FLOAT_EQ(textRect->sizeDelta.x, c.width - 20) << c.text;
        // The text takes the background's height of 40 in place of its own 30.
        EXPECT_FLOAT_EQ(textRect->sizeDelta.y, 40);
    }
}

TEST_F(DisplayHelpersTest, ADisabledButtonTakesNoPressAndShowsItsDisabledColours) {
    GameObject* go = GameObject::Create("Spin");
    go->AddComponent<RectTransform>();
    auto* button = go->AddComponent<Button>();
    auto* background = go->AddComponent<Image>();
    GameObject* text = GameObject::Create("Text", go->transform());
    text->AddComponent<RectTransform>();
    auto* label = text->AddComponent<Label>();
    auto* status = go->AddComponent<ButtonStatus>();
    status->myBackground = background;
    status->myText = label;  // no icon: the look still changes
    status->disableColorBackground = Color{0.3f, 0.3f, 0.3f, 1};
    status->disableColorText = Color{0.5f, 0.5f, 0.5f, 1};
    int presses = 0;
    button->onClick.AddListener([&presses] { ++presses; });
    status->Disable();
    button->Press();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(background->color, (Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(label->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    status->Enable();
    button->Press();
    // Exactly one: the press made while disabled was dropped, not kept for later.
    EXPECT_EQ(presses, 1);
    // The test sets no enabled colours, so it compares with those the component itself holds.
    EXPECT_EQ(background->color, status->enableColorBackground);
    EXPECT_EQ(label->color, status->enableColorText);
}

TEST_F(DisplayHelpersTest, AClipLoopStartsOnlyWhileTheMainPageShowsAndGoesRoundItsOrder) {
    GameObject* main = GameObject::Create("ContainGameMain");
    Modules::containMainGame = main;
    GameObject* model = GameObject::Create("Wings");
    model->SetActive(false);
    auto* animation = model->AddComponent<Animation>();
    animation->playAutomatically = false;
    animation->AddClip("Open", 0.1f);
    animation->AddClip("Flap", 0.1f);
    auto* wings = model->AddComponent<RunAnimationWings>();
    wings->listAnimations = {"Open", "Flap"};
    // Positions in listAnimations, in playing order: Flap, Open, Flap.
    wings->listIndex = {1, 0, 1};

    // With the main page hidden, activating the model must start nothing. The model is then hidden
    // again, because the loop starts on activation.
    main->SetActive(false);
    model->SetActive(true);
    EXPECT_FALSE(wings->mesRun);
    EXPECT_FALSE(animation->isPlaying());
    model->SetActive(false);

    main->SetActive(true);
    model->SetActive(true);
    EXPECT_TRUE(wings->mesRun);
    EXPECT_TRUE(animation->IsPlaying("Flap"));
    // Nine frames at 60 a second are 0.15 s: past the 0.1 s of the first clip, but still inside
    // the second.
    Frames(9);  // past the first clip's end
    // indexRun is the place in listIndex, not the clip's number: place 1 holds 0, which is "Open".
    EXPECT_EQ(wings->indexRun, 1);
    EXPECT_TRUE(animation->IsPlaying("Open"));
    model->SetActive(false);
    // Hiding the model sets the loop back to its first place.
    EXPECT_EQ(wings->indexRun, 0);
}

TEST_F(DisplayHelpersTest, OpeningARowClosesTheOpenOneAndATapWhileItMovesIsIgnored) {
    GameObject* list = GameObject::Create("ContentList");
    list->AddComponent<RectTransform>();
    ButtonDownItem* rows[2] = {};
    LayoutElement* sizes[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject* row = GameObject::Create("Row", list->transform());
        row->AddComponent<RectTransform>();
        sizes[i] = row->AddComponent<LayoutElement>();
        sizes[i]->preferredHeight = 80;
        GameObject* all = GameObject::Create("AllElements", row->transform());
        GameObject* down = GameObject::Create("ButDown", all->transform());
        // Inactive until listItems and objParent are set, as activation may already use them.
        down->SetActive(false);
        rows[i] = down->AddComponent<ButtonDownItem>();
        rows[i]->listItems = list;
        rows[i]->objParent = list;
        down->SetActive(true);
    }
    auto* listRect = list->GetComponent<RectTransform>();
    // Noted before the first tap, so that the check at the end covers both openings.
    const Vector2 listAt = listRect->anchoredPosition;
    rows[0]->ButtonClick();
    Frames(10);
    rows[0]->ButtonClick();  // still opening: ignored
    Frames(40);
    EXPECT_TRUE(rows[0]->statusOpen);
    // The open height is twice the closed 80. The tap ignored on the way must neither stop the row
    // short nor turn it back.
    EXPECT_FLOAT_EQ(sizes[0]->preferredHeight, 160);
    rows[1]->ButtonClick();
    Frames(40);
    EXPECT_TRUE(rows[1]->statusOpen);
    // Nothing tapped row 0 again; opening row 1 is what closed it and brought its height back to
    // 80.
    EXPECT_FALSE(rows[0]->statusOpen);
    EXPECT_FLOAT_EQ(sizes[0]->preferredHeight, 80);
    // Below no point of the screen: the list never moves along.
    EXPECT_EQ(listRect->anchoredPosition.y, listAt.y);
}
