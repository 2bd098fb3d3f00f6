// The menu's components where their rules are subtle: the count-up's steps, the settings box's
// effect cycle and sensitivity rounding, and which failure a refused purchase shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "menus/shop/ButtonBuyItem.h"
#include "menus/shop/ButtonUpgradesItem.h"
#include "menus/display/EffectUpScore.h"
#include "menus/boxes/MessageSetting.h"
#include "menus/shop/UpgradesController.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Drives menu components on hand-built objects and checks what the player would see, such as label
// text, font size, bar fill and volume, along with the values kept in Modules. Each test sets the
// Modules fields it needs, wires a component's references by hand, then calls the handler directly
// or steps the world. Modules is static state shared by the tests, so its defaults are restored
// before and after each one. The restore sits inside the base fixture's lifetime: after its SetUp
// and before its TearDown.
class MenuComponentsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
    }
    void TearDown() override {
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }

    static Label* NewLabel(const char* name, const std::string& text = "", Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<RectTransform>();
        auto* label = go->AddComponent<Label>();
        label->text = text;
        return label;
    }
};

// The label's text after each physics step (50 a second, so one frame of 1/50 s is one step).
std::vector<std::string> CountUp(Label* label, EffectUpScore* effect, float target, int steps) {
    // The starting text is not recorded: the first entry is what the label shows after one step,
    // so shown[n] belongs to step n + 1.
    effect->StartEffect(target);
    std::vector<std::string> shown;
    for (int i = 0; i < steps; ++i) {
        engine::World::Get().Step(1.0 / 50.0);
        shown.push_back(label->text);
    }
    return shown;
}

}  // namespace

TEST_F(MenuComponentsTest, ACountUpPassesItsTargetByOneStepAndSettlesOnIt) {
    Label* label = NewLabel("Score");
    label->fontSize = 20;
    auto* effect = label->gameObject()->AddComponent<EffectUpScore>();
    Frames(1, 1.0 / 50.0);
    // Thirteen steps cover the whole count to 5: the number may stand still for several steps,
    // reaches 5 at the tenth, shows 6 at the eleventh, and is back on 5 from the twelfth. The
    // thirteenth shows that it stays there.
    EXPECT_EQ(CountUp(label, effect, 5, 13),
              (std::vector<std::string>{"0", "1", "2", "2", "2", "3", "4", "4", "4", "5", "6", "5", "5"}));
    EXPECT_EQ(label->fontSize, 20);

    // To 0 the number stays 0, and the look still swells and comes back.
    effect->StartEffect(0);
    // The peak has to be gathered over the run, because the size is back at 20 by the end and a
    // single reading there would miss the swell to 25.
    int largest = 0;
    for (int i = 0; i < 12; ++i) {
        engine::World::Get().Step(1.0 / 50.0);
        EXPECT_EQ(label->text, "0");
        largest = std::max(largest, label->fontSize);
    }
    EXPECT_EQ(largest, 25);
    EXPECT_EQ(label->fontSize, 20);
}

TEST_F(MenuComponentsTest, ACountUpOverSevenStepsShowsTheTargetAtItsSeventhStep) {
    Label* label = NewLabel("Score");
    // Added while inactive: its first activation takes the halves from the scene value.
    label->gameObject()->SetActive(false);
    auto* effect = label->gameObject()->AddComponent<EffectUpScore>();
    // Set while the object is still inactive, so the value is in place when the first activation
    // reads it.
    effect->timeEffect = 7;
    label->gameObject()->SetActive(true);
    const auto shown = CountUp(label, effect, 700, 8);
    // Index 6 is the seventh step, matching timeEffect; the eighth must still show 700, with no
    // step past the target, unlike the count to 5 above.
    EXPECT_EQ(shown[6], "700");
    EXPECT_EQ(shown[7], "700");
    EXPECT_FALSE(effect->mesEffect);
}

TEST_F(MenuComponentsTest, TheEffectsButtonCyclesLowMediumHighAndTheSliderRoundsHalvesToEven) {
    GameObject* box = GameObject::Create("Settings");
    auto* setting = box->AddComponent<MessageSetting>();
    Label* value = NewLabel("Value", "", box->transform());
    setting->valueReducedEffect = value;
    // 2 is the setting shown as Low, so the first click gives Medium and three clicks come back to
    // 2.
    Modules::reducedEffect = 2;
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        setting->ButtonReducedEffects();
        shown.push_back(value->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Medium", "High", "Low"}));
    EXPECT_EQ(Modules::reducedEffect, 2);

    GameObject* track = GameObject::Create("Slider", box->transform());
    track->AddComponent<RectTransform>();
    auto* slider = track->AddComponent<Slider>();
    setting->sliderSensitivity = slider;
    const struct {
        float value;
        int stored;
    } cases[] = {{0.5f, 50}, {0.925f, 92}, {0.935f, 94}, {0.0f, 0}, {1.0f, 100}};
    for (const auto& c : cases) {
        // The value is set silently, so the handler call on the next line is the one that stores
        // it.
        slider->SetValueWithoutNotify(c.value);
        setting->SliderSensitivity();
        EXPECT_EQ(Modules::valueSensitivity, c.stored) << c.value;
    }
}

TEST_F(MenuComponentsTest, ARefusedPurchaseSaysNotEnoughCoinsBeforeMaximumAndSpendsNothing) {
    Label* cost = NewLabel("Cost", "500");
    Label* note = NewLabel("Note", "Survive a hit");
    GameObject* button = GameObject::Create("Buy");
    auto* buy = button->AddComponent<ButtonBuyItem>();
    buy->codeItem = ShopItem::hoverboard;
    buy->textCost = cost;
    buy->textNote = note;
    const struct {
        int coins, boards;
        const char* label;
        const char* note;
        int coinsAfter, boardsAfter;
    } cases[] = {
        {499, 9999, "500", "Not enough coins", 499, 9999},
        {500, 9999, "500", "Maximum number", 500, 9999},
        {500, 3, "500", "Survive a hit", 0, 4},
        {5000, 3, "5OO", "Survive a hit", 5000, 3},  // letters O, not a price
        {5000, 3, "-500", "Survive a hit", 5000, 3},
    };
    for (const auto& c : cases) {
        Modules::totalCoin = c.coins;
        Modules::totalSkis = c.boards;
        cost->text = c.label;
        buy->ButtonClick();
        EXPECT_EQ(note->text, c.note) << c.coins << " " << c.label;
        EXPECT_EQ(Modules::totalCoin, c.coinsAfter);
        EXPECT_EQ(Modules::totalSkis, c.boardsAfter);
        // The loop resets coins, boards and price but not the note, so each case relies on the
        // wait to bring the original text back before the next one starts.
        Frames(70);  // the note comes back a second later
        EXPECT_EQ(note->text, "Survive a hit");
    }
}

TEST_F(MenuComponentsTest, BuyingTheLastUpgradeLevelHidesItsButtonAndFillsTheBar) {
    GameObject* row = GameObject::Create("Row");
    GameObject* all = GameObject::Create("AllElements", row->transform());
    GameObject* button = GameObject::Create("ButtonUpgrade", all->transform());
    // The price label is a child of the button, so it disappears with it, yet its text can still
    // be read below.
    Label* cost = NewLabel("Cost", "", button->transform());
    GameObject* barObject = GameObject::Create("Bar", all->transform());
    auto* bar = barObject->AddComponent<Image>();
    Modules::levelUpgradeMagnet = 9;
    Modules::totalCoin = 300000;
    // The row stays inactive until both components have their item and references, so nothing that
    // runs on activation meets an unset field. The price and bar are then checked straight after
    // activation, with no frame in between.
    row->SetActive(false);
    auto* controller = row->AddComponent<UpgradesController>();
    controller->codeItem = UpgradeItem::magnet;
    controller->textCost = cost;
    controller->progressBox = bar;
    auto* upgrade = button->AddComponent<ButtonUpgradesItem>();
    upgrade->codeItem = UpgradeItem::magnet;
    upgrade->textCost = cost;
    row->SetActive(true);
    EXPECT_EQ(cost->text, "256000");
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.9f);

    upgrade->ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    // The price is the one shown before the click: 300000 - 256000 leaves 44000. The label has
    // moved on to 512000 by then, although the button is hidden.
    EXPECT_EQ(Modules::totalCoin, 300000 - 256000);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_EQ(cost->text, "512000");
    // A click that still arrives changes nothing.
    upgrade->ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    EXPECT_EQ(Modules::totalCoin, 300000 - 256000);
}

TEST_F(MenuComponentsTest, TheMusicSwitchRestartsTheClipPlayingNowAtTheNewVolume) {
    auto menuMusic = std::make_shared<AudioClip>();
    menuMusic->name = "BGMenu";
    auto runMusic = std::make_shared<AudioClip>();
    runMusic->name = "Backgrond";
    // Only the menu clip gets samples, as it is the one expected to play; the run's clip exists so
    // that a wrong choice of music would show.
    menuMusic->samples.assign(44100, 0);
    Modules::audioBGMenu = menuMusic;
    Modules::audioBackgrond = runMusic;
    GameObject* camera = GameObject::Create("MainCamera");
    camera->tag = "MainCamera";
    Modules::PlayAudioClipLoop(menuMusic, camera, true, true);
    GameObject* box = GameObject::Create("Settings");
    auto* setting = box->AddComponent<MessageSetting>();

    setting->ButtonVolumeBGClick();
    auto* source = camera->GetComponent<AudioSource>();
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(source->clip, menuMusic);  // never the run's music on the menu
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    // Switched off means volume 0 with the source still playing, not a stopped source. The second
    // click brings the volume back to 1 on the same clip.
    EXPECT_TRUE(source->isPlaying());
    setting->ButtonVolumeBGClick();
    EXPECT_EQ(source->clip, menuMusic);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
    EXPECT_TRUE(source->isPlaying());
}
