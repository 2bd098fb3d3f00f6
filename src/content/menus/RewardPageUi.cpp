// The prize and reveal pages' shared parts (see RewardPageUi.h).
#include "content/menus/RewardPageUi.h"

#include "content/menus/MenuUi.h"
#include "content/sounds/Sounds.h"
#include "engine/anim/AnimatorController.h"
#include "menus/display/LabelBestFit.h"
#include "texts/MessageTexts.h"

using namespace engine;
using UiBuild::MakeRect;

// Without tapOperation this is just a coloured fill and the result is null, so target may be null
// too in that case.
Button* RewardPageUi::Backdrop(Transform* page, Color color, GameObject* target, const char* tapOperation) {
    RectTransform* back = UiBuild::Fill("Background", page);
    MenuUi::Picture(back, nullptr, true)->color = color;
    if (!tapOperation) return nullptr;
    auto* button = back->gameObject()->AddComponent<Button>();
    // Keeps the full-screen fill from changing its look when pressed.
    button->transition = SelectionTransition::None;
    button->onClick.AddCall(target, tapOperation);
    return button;
}

Label* RewardPageUi::Counter(const char* name, Transform* page, float x, MenuArt::Icon icon, Color color) {
    // Anchored to the page's top left corner, so x keeps its meaning whatever the page's width.
    RectTransform* pill = MakeRect(name, page, {0, 1}, {0, 1}, {x, -40}, {140, 44});
    MenuUi::Picture(pill, MenuArt::CounterPill(), false, true);
    RectTransform* iconRect = MakeRect("Icon", pill->transform(), {0, 0.5f}, {0, 0.5f}, {4, 0}, {44, 44});
    iconRect->pivot = {0, 0.5f};
    MenuUi::Picture(iconRect, MenuArt::IconOf(icon), false)->preserveAspect = true;
    RectTransform* text = MakeRect("Text", pill->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The icon starts at 4 and is 44 wide, so the number's area begins right where it ends, at 48.
    text->SetOffsetMin({48, 0});
    text->SetOffsetMax({-10, 0});
    Label* number = MenuUi::Text(text, 24, color, TextAlign::MiddleCenter);
    number->gameObject()->AddComponent<LabelBestFit>();
    number->font = MessageTexts::FontA();
    return number;
}

Label* RewardPageUi::Text(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                          int fontSize, Color color, bool titleFont) {
    Label* label = MenuUi::TextAt(name, parent, anchor, pos, size, fontSize, color, TextAlign::MiddleCenter);
    label->gameObject()->AddComponent<LabelBestFit>();
    label->font = titleFont ? MessageTexts::FontA() : MessageTexts::FontB();
    return label;
}

Image* RewardPageUi::Picture(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                             SpritePtr sprite) {
    RectTransform* rt = MakeRect(name, parent, anchor, anchor, pos, size);
    Image* image = MenuUi::Picture(rt, std::move(sprite), false);
    image->preserveAspect = true;
    return image;
}

Animator* RewardPageUi::PopAnimator(GameObject* go) {
    // One controller is built on the first call and shared by all animators set up here; a change
    // to it reaches every one of them.
    static AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Pop";
        c->AddParameter("TriOpen", AnimatorParameterType::Trigger);
        c->AddParameter("TriPlay", AnimatorParameterType::Trigger);
        AnimatorState& pop = c->AddState("Pop", 0.35f);
        // Starts just above zero, overshoots to 1.12 and settles at 1, so the object ends at its
        // true size.
        pop.scaleCurve = AnimationCurve({{0, 0.05f}, {0.7f, 1.12f}, {1, 1}});
        AnimatorState& pulse = c->AddState("Pulse", 0.4f);
        pulse.scaleCurve = AnimationCurve({{0, 1}, {0.5f, 1.15f}, {1, 1}});
        c->defaultState = "Pop";
        // Pop is also the default state and no timed transition leaves it. Without the self
        // transition, "TriOpen" could not replay the pop on an object still in that state; the
        // same holds for repeated pulses.
        c->AddAnyStateTransition("Pop").When("TriOpen").canTransitionToSelf = true;
        c->AddAnyStateTransition("Pulse").When("TriPlay").canTransitionToSelf = true;
        return c;
    }();
    // An animator already on the object is reused, with its controller replaced, so a second call
    // adds no second component.
    Animator* a = go->GetComponent<Animator>();
    if (!a) a = go->AddComponent<Animator>();
    a->SetController(controller);
    return a;
}

AudioClipPtr RewardPageUi::Clip(const char* key) {
    // The whole clip map is built at the first request and kept from then on. find is used rather
    // than operator[], so an unknown key yields an empty pointer and adds no entry.
    static const Sounds::ClipMap clips = Sounds::Build();
    auto it = clips.find(key);
    return it == clips.end() ? AudioClipPtr{} : it->second;
}
