// The pause box and the resume countdown's objects and pictures (see PauseBoxes.h).
#include "content/run/PauseBoxes.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/art/MenuArt.h"
#include "content/menus/MenuUi.h"
#include "content/art/PaintedSprite.h"
#include "content/run/BoxRoot.h"
#include "content/UiBuild.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/display/LabelBestFit.h"
#include "run/page/MessagePauseGame.h"
#include "run/page/MessageTimeCount.h"
#include "run/page/PageMainGame.h"
#include "run/page/UpdateCountTime.h"
#include "state/Modules.h"
#include "menus/boxes/MessageListLanguage.h"

using namespace engine;
using Icon = MenuArt::Icon;
using Tone = MenuArt::Tone;
using UiBuild::MakeRect;

namespace {

using painted::Rgba;

using painted::Edge;

// A white disc with a soft darker rim, tinted by its image.
SpritePtr DiscPicture() {
    static SpritePtr s = [] {
        constexpr int n = 160;
        return painted::Paint("PauseDisc", n, n, [](float px, float py) {
            const float r = n / 2.0f - 2, d = std::hypot(px - n / 2.0f, py - n / 2.0f);
            const float shade = 1 - 0.22f * std::clamp((d - r * 0.78f) / (r * 0.22f), 0.0f, 1.0f);
            const float gloss = 0.18f * std::clamp(1 - py / (n * 0.45f), 0.0f, 1.0f);
            const float v = std::min(1.0f, shade + gloss);
            return Rgba{v, v, v, Edge(r - d)};
        });
    }();
    return s;
}

// The pause sign of the box's title: two rounded white bars.
SpritePtr PauseSignPicture() {
    static SpritePtr s = [] {
        constexpr int w = 48, h = 48;
        return painted::Paint("PauseSign", w, h, [](float px, float py) {
            auto bar = [&](float cx) {
                const float hx = 6, hy = 18, r = 4;
                const float qx = std::max(std::fabs(px - cx) - (hx - r), 0.0f);
                const float qy = std::max(std::fabs(py - h / 2.0f) - (hy - r), 0.0f);
                return Edge(r - std::hypot(qx, qy));
            };
            return Rgba{1, 1, 1, std::max(bar(w / 2.0f - 10), bar(w / 2.0f + 10))};
        });
    }();
    return s;
}

Image* Picture(RectTransform* rt, SpritePtr sprite, bool catchesPointer, Color color = Color::white()) {
    Image* image = MenuUi::Picture(rt, std::move(sprite), catchesPointer);
    image->color = color;
    return image;
}

// The number that counts: a big label whose looping one-second step pops it in and, at the
// step's end, counts it down. Real time, as the run stands still while it counts.
GameObject* BuildNumber(Transform* holder) {
    RectTransform* rt = MakeRect("EffectCount", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 170});
    Label* label = MenuUi::Text(rt, 124, Color::white(), TextAlign::MiddleCenter);
    label->text = "3";
    rt->gameObject()->AddComponent<UpdateCountTime>();
    auto c = std::make_shared<AnimatorController>();
    c->name = "CountStep";
    AnimatorState& step = c->AddState("CountStep", 1.0f, true);
    step.scaleCurve = AnimationCurve{{0.0f, 1.7f}, {0.14f, 0.92f}, {0.24f, 1.0f}, {1.0f, 1.0f}};
    // Just short of the loop's end: on a looping state an event at the very end also fires as
    // the state starts, which would count the first second away at once.
    step.Event(0.999f, "UpdateValueCount");
    auto* animator = rt->gameObject()->AddComponent<Animator>();
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    animator->SetController(c);
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

struct Countdown {
    Ref<GameObject> box, number;
};

Countdown& CountdownOf(PageMainGame* page) {
    static Countdown built;
    if (built.box && built.box.get() == page->mesCountTime.get() && built.number) return built;
    GameObject* root = BoxRoot::For(page->mesCountTime, "MesCountTime", "CanvasPauseBoxes");
    // Its opening and closing play while time stands still.
    if (auto* animator = root->GetComponent<Animator>())
        animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // The dimmed screen keeps the run's buttons (pause among them) out of reach while counting.
    Picture(UiBuild::Fill("Background", root->transform()), nullptr, true, Color{0.02f, 0.03f, 0.1f, 0.35f});
    auto* count = root->AddComponent<MessageTimeCount>();

    RectTransform* title =
        MakeRect("TitleBack", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {340, 62});
    MenuUi::Picture(title, MenuArt::TitleStrip(), false, true);
    RectTransform* titleText = UiBuild::Fill("TextStartIn", title->transform());
    titleText->SetOffsetMin({16, 0});
    titleText->SetOffsetMax({-16, 0});
    Label* startIn = MenuUi::Text(titleText, 32, Color::white(), TextAlign::MiddleCenter);
    startIn->gameObject()->AddComponent<LabelBestFit>()->minSize = 14;
    count->textStartIn = startIn;

    const Vector2 at{count->pointShow.x, count->pointShow.y};
    Picture(MakeRect("Ring", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, at, {176, 176}), DiscPicture(),
            false, Color::FromRGBA8(34, 46, 104));
    Picture(MakeRect("Disc", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, at, {160, 160}), DiscPicture(),
            false, Color::FromRGBA8(255, 150, 34));

    GameObject* holder = GameObject::Create("Templates", root->transform());
    holder->AddComponent<RectTransform>();
    built.number = BuildNumber(holder->transform());
    // The number of every count unless an opener hands it another.
    count->effectTimeShow = built.number;
    holder->SetActive(false);
    built.box = root;
    return built;
}

void BuildPause(PageMainGame* page, GameObject* camera) {
    GameObject* root = BoxRoot::For(page->mesPauseGame, "MesPauseGame", "CanvasPauseBoxes");
    MenuUi::BoxFrame frame = MenuUi::MakeBox("MesPauseGame", nullptr, {360, 400}, "ButtonCloseClick", root);
    auto* pause = root->AddComponent<MessagePauseGame>();
    pause->countTimeResume = PauseBoxes::CountdownBox(page);
    pause->effectCount = PauseBoxes::CountNumber(page);

    // A pause sign for a title, the same in every language.
    Transform* header = frame.title->transform()->parent();
    frame.title->gameObject()->SetActive(false);
    Picture(MakeRect("IconPause", header, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {44, 44}), PauseSignPicture(),
            false);

    Transform* panel = frame.panel->transform();
    MenuUi::IconButton resume = MenuUi::MakeTextButton("ButtonResume", panel, {0.5f, 0.5f}, {0, 40},
                                                       {280, 96}, Tone::Green, root, "ButtonCloseClick", 38);
    pause->buttonResumeText = resume.caption;
    MenuUi::IconButton home =
        MenuUi::MakeIconButton("ButtonHome", panel, {0.5f, 0.5f}, {-72, -112}, {136, 120}, Tone::Orange,
                               Icon::Exit, root, "ButtonHomeClick", {}, 22);
    pause->textGoHome = home.caption;
    // The settings box opens over this one, as on the menu.
    MenuUi::IconButton setting =
        MenuUi::MakeIconButton("ButtonSetting", panel, {0.5f, 0.5f}, {72, -112}, {136, 120}, Tone::Blue,
                               Icon::Gear, camera, "ButtonSettingClick", {}, 22);
    pause->textSetting = setting.caption;
    pause->UpdateLanguages();
}

}  // namespace

namespace PauseBoxes {

GameObject* CountdownBox(PageMainGame* page) {
    return CountdownOf(page).box.get();
}

GameObject* CountNumber(PageMainGame* page) {
    return CountdownOf(page).number.get();
}

void Build(PageMainGame* page) {
    BuildPause(page, page->gameObject());
    // A language picked in the settings opened from this box shows in it at once.
    if (GameObject* picker = page->listLanguageBox.get())
        if (auto* list = picker->GetComponent<MessageListLanguage>(); list && !list->pauseBox)
            list->pauseBox = page->mesPauseGame;
    Modules::mesPauseGame = page->mesPauseGame;
    Modules::mesCountTime = page->mesCountTime;
}

}  // namespace PauseBoxes
