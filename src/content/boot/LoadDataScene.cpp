// The loading scene's objects (see LoadDataScene.h).
#include "content/boot/LoadDataScene.h"

#include <string>

#include "content/boot/LanguageFonts.h"
#include "content/art/Pictures.h"
#include "content/services/ServicesObjects.h"
#include "content/sounds/Sounds.h"
#include "content/run/Terrains.h"
#include "content/UiBuild.h"
#include "content/online/BoardPictures.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "menus/display/LabelBestFit.h"
#include "menus/display/LanguageLabel.h"
#include "services/PrivacyPolicy.h"
#include "state/ListCharacterUse.h"
#include "state/ListResourcesGame.h"
#include "state/LoadController.h"
#include "state/LoadDataGame.h"
#include "state/RunEffectPanel.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {

using UiBuild::Fill;
using UiBuild::MakeRect;

// Both anchors sit at the parent's middle, so pos is an offset from the centre (y up) and size
// stays fixed whatever the parent measures.
RectTransform* Centred(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
    return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

Label* MakeLabel(const char* name, Transform* parent, Vector2 pos, Vector2 size, int fontSize, Color color,
                 std::string text = {}) {
    auto* label = Centred(name, parent, pos, size)->gameObject()->AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAlign::MiddleCenter;
    // Captions lie on top of their button's image, so they must let the pointer through to the
    // object that carries the Button.
    label->raycastTarget = false;
    label->text = std::move(text);
    return label;
}

Image* MakeImage(const char* name, Transform* parent, Vector2 pos, Vector2 size, SpritePtr sprite,
                 Color color) {
    auto* image = Centred(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

// Returns the caption rather than the button, so that the caller can attach the language
// components to it. The operation is a method name looked up on the target as text: the compiler
// cannot catch a misspelling or a renamed handler.
Label* MakeButton(const char* name, Transform* parent, Vector2 pos, Vector2 size, Color color,
                  GameObject* target, const char* operation, std::string text) {
    Image* image = MakeImage(name, parent, pos, size,
                             Pictures::Button(static_cast<int>(size.x), static_cast<int>(size.y)), color);
    image->type = ImageType::Sliced;
    image->gameObject()->AddComponent<Button>()->onClick.AddCall(target, operation);
    return MakeLabel("Text", image->transform(), {0, 0}, size, 22, Color::white(), std::move(text));
}

// The registry's sound fields take the synthesised clips of the same name; others stay unset.
void SetClips(AudioClipPtr& field, const Sounds::ClipMap& clips, const char* key) {
    // A clip that was not built leaves the field as it was instead of clearing it.
    auto it = clips.find(key);
    if (it != clips.end()) field = it->second;
}
// Unlike the single-clip overload, this one overwrites the field without first testing whether the
// key exists.
void SetClips(Modules::ClipList& field, const Sounds::ClipMap& clips, const char* key) {
    field = Sounds::List(clips, key);
}
// The catch-all that lets ER_CLIP run over the whole field list: plain overloads win for clips and
// clip lists, and a field of another type lands here and is left alone. A new sound type therefore
// needs its own overload, or its fields stay silent without an error.
template <class T>
void SetClips(T&, const Sounds::ClipMap&, const char*) {}

// The registry with its one-shot pool, kept across scene loads: every page and the run play
// their sounds through these sources.
void BuildRegistries(Label* waitLabel) {
    GameObject* go = GameObject::Create("ListResourcesGame");
    auto* res = go->AddComponent<ListResourcesGame>();
    // The sources are children of the registry object, so the one DontDestroyOnLoad call on the
    // parent carries them across scene loads too.
    for (int i = 0; i < LoadDataScene::kSoundSources; ++i) {
        GameObject* s = GameObject::Create("AudioSource" + std::to_string(i), go->transform());
        auto* source = s->AddComponent<AudioSource>();
        source->playOnAwake = false;
        res->audioSource.emplace_back(source);
    }
    res->listIconLang = Pictures::LanguageFlags();
    res->listFontLangA = LanguageFonts::FontsA();
    res->listFontLangB = LanguageFonts::FontsB();
    res->textWaitAMoment = waitLabel;
    res->listBadge = BoardPictures::Badges();
    res->iconWorld = BoardPictures::World();

    const Sounds::ClipMap clips = Sounds::Build();
    auto clip = [&clips](const char* key) {
        auto it = clips.find(key);
        return it == clips.end() ? AudioClipPtr{} : it->second;
    };
    // Assigned directly rather than through SetClips, so here a missing clip gives null.
    res->coindDropAudio = clip("coindDropAudio");
// The field's own name becomes the lookup key, so renaming a field in the list also changes which
// clip it asks for. The type argument is ignored, since the overload is picked from the field
// itself.
#define ER_CLIP(type, name) SetClips(res->name, clips, #name);
    ER_LIST_RESOURCES_FIELDS(ER_CLIP)
#undef ER_CLIP
    DontDestroyOnLoad(go);

    GameObject::Create("ListCharacterUse")->AddComponent<ListCharacterUse>();
}

void BuildPrivacyPopup(LoadController* loadController) {
    GameObject* go = GameObject::Create("PrivacyPolicy");
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    // Puts the popup over the loading canvas, which sets no sorting order of its own.
    canvas->sortingOrder = 10;
    auto* privacy = go->AddComponent<PrivacyPolicy>();

    RectTransform* popup = Fill("PopupPrivacyPolicy", go->transform());
    auto* shade = popup->gameObject()->AddComponent<Image>();
    shade->color = Color{0, 0, 0, 0.6f};
    // Positions inside the box run from -230 to 230 vertically. The title covers 155 to 205, the
    // note -30 to 150, and the buttons -84 to -36, -151 to -99 and -207 to -163, so changing one
    // height means checking its neighbours.
    Image* boxImage = MakeImage("Box", popup->transform(), {0, 0}, {420, 460}, Pictures::Panel(420, 460),
                                Color::FromRGBA8(250, 248, 240));
    boxImage->type = ImageType::Sliced;
    Transform* box = boxImage->transform();
    // The popup follows the language the player just picked on the boot page.
    // Long translations shrink to their box rather than spill out of it.
    auto speak = [](Label* label, LanguageLabel::TextList text, bool body = false) {
        // The text argument is the address of a list in AllLanguages, not a finished string, which
        // leaves the choice of language to LanguageLabel. The body flag is set only for the long
        // note.
        auto* language = label->gameObject()->AddComponent<LanguageLabel>();
        language->text = text;
        language->bodyFont = body;
        label->gameObject()->AddComponent<LabelBestFit>()->minSize = 12;
    };
    speak(MakeLabel("Title", box, {0, 180}, {380, 50}, 28, Color::FromRGBA8(40, 40, 60)),
          &AllLanguages::menuPrivacyPolicy);
    speak(MakeLabel("Text", box, {0, 60}, {370, 180}, 20, Color::FromRGBA8(60, 60, 80)),
          &AllLanguages::menuPrivacyNote, true);
    GameObject* target = go;
    // The caption starts empty because speak gives it a LanguageLabel. The handlers are looked up
    // on the canvas object, where the PrivacyPolicy component sits.
    speak(MakeButton("ButtonPrivacyPolicy", box, {0, -60}, {300, 48}, Color::FromRGBA8(90, 120, 200), target,
                     "ButtonPrivacyPolicyClicked", {}),
          &AllLanguages::menuPrivacyPolicy);
    speak(MakeButton("ButtonStartPlaying", box, {0, -125}, {300, 52}, Color::FromRGBA8(60, 170, 90), target,
                     "ButtonStartPlayingClicked", {}),
          &AllLanguages::menuStartPlaying);
    speak(MakeButton("ButtonOptOut", box, {0, -185}, {300, 44}, Color::FromRGBA8(150, 150, 160), target,
                     "ButtonOptOutClicked", {}),
          &AllLanguages::menuOptOut);
    // Only the popup child is switched off. PrivacyPolicy sits on its parent, which stays active
    // and holds the reference needed to show the popup later.
    popup->gameObject()->SetActive(false);

    privacy->loadController = loadController;
    privacy->popupPrivacyPolicy = popup->gameObject();
    privacy->privacyPolicyLink = LoadDataScene::kPrivacyPolicyLink;
}

}  // namespace

// The order follows the references: the canvas pieces come first, then the LoadController that
// drives them, then the registry, which takes the wait label, and the popup, which takes the
// loader.
void LoadDataScene::Build() {
    auto* start = GameObject::Create("LoadDataGame")->AddComponent<LoadDataGame>();
    start->iconAvatarNull = Pictures::AvatarNull();

    GameObject* root = GameObject::Create("CanvasLoad");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    Transform* canvas = root->transform();
    // The splash stays behind the loading screen, so the start looks like one page.
    Fill("Background", canvas)->gameObject()->AddComponent<RawImage>()->texture = Pictures::Splash();
    // With no sprite this is a plain dark strip from y -390 to -190, placed after the splash and
    // before the texts so that it darkens the one and stays behind the others.
    MakeImage("Band", canvas, {0, -290}, {480, 200}, nullptr, Color{0, 0, 0, 0.55f});

    Label* wait = MakeLabel("TextWaitAMoment", canvas, {0, -220}, {440, 50}, 26, Color::white());
    MakeImage("BarBack", canvas, {0, -280}, {360, 24}, Pictures::Bar(360, 24), Color{1, 1, 1, 0.2f});
    Image* bar =
        MakeImage("BarProgress", canvas, {0, -280}, {360, 24}, Pictures::Bar(360, 24), Color::white());
    // The bar has the same place and size as BarBack and is revealed from the left by fillAmount,
    // so at 0 only the faint back shows and at 0.5 the left 180 of 360 units are covered.
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillOrigin = Image::kOriginLeft;
    bar->fillAmount = 0;
    Label* status = MakeLabel("TypeStateLoad", canvas, {0, -320}, {440, 40}, 20, Color{1, 1, 1, 0.8f});
    Label* problem =
        MakeLabel("TextLoadProblem", canvas, {0, -370}, {440, 60}, 16, Color::FromRGBA8(255, 200, 120));

    // Created as the canvas's last child so that it covers the splash, the bar and the texts when
    // shown. It stays inactive until then, and the loader receives it as effectPanel.
    GameObject* effect = Fill("EffectPanel", canvas)->gameObject();
    effect->AddComponent<Image>()->color = Color::black();
    Tweens::MakeBoxAnimator(effect);
    effect->AddComponent<RunEffectPanel>();
    effect->SetActive(false);

    auto* loader = GameObject::Create("LoadController")->AddComponent<LoadController>();
    loader->poolTerrains = Terrains::CreatePoolTerrainsObject(true);
    loader->poolOthers = Terrains::CreatePoolOthersObject();
    loader->imgProgress = bar;
    loader->colorStart = Color::FromRGBA8(255, 120, 40);
    loader->colorEnd = Color::FromRGBA8(80, 220, 90);
    loader->effectPanel = effect;
    loader->typeStateLoad = status;
    loader->textLoadProblem = problem;

    BuildRegistries(wait);
    BuildPrivacyPopup(loader);
    ServicesObjects::Build();
}
