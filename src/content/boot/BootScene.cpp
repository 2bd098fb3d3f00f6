// The boot scene's objects (see BootScene.h).
#include "content/boot/BootScene.h"

#include "content/boot/LanguageFonts.h"
#include "content/art/Pictures.h"
#include "content/services/ServicesObjects.h"
#include "content/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "state/PageBoot.h"

using namespace engine;

namespace {

using UiBuild::MakeRect;
using UiBuild::Fill;

// Builds the boot scene's objects in code and hands them to PageBoot. Under one canvas it creates
// a background, the page object and three content groups, the splash, the explanation and the wait
// text, each switched off once it is filled. The page object has to exist before the Next button,
// whose click call targets it, while the page's fields are set at the end, when all the elements
// they point to are there. MakeLabel turns off raycasts on its labels, so the text on the button
// is no target of its own.
Label* MakeLabel(const char* name, Transform* parent, Vector2 pos, Vector2 size, int fontSize, Color color) {
    auto* label =
        MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size)->gameObject()->AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAlign::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

}  // namespace

void BootScene::Build() {
    GameObject* root = GameObject::Create("CanvasBoot");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    Transform* canvas = root->transform();

    auto* back = Fill("Background", canvas)->gameObject()->AddComponent<Image>();
    back->color = Color::FromRGBA8(18, 22, 48);

    GameObject* pageObject = GameObject::Create("PageBoot", canvas);
    pageObject->AddComponent<RectTransform>();
    // The page's fields stay unset until the end of Build, so code that runs while the component
    // is being added cannot count on them.
    auto* page = pageObject->AddComponent<PageBoot>();

    // The splash: a still picture over the whole screen.
    RectTransform* splash = Fill("ContentSplash", canvas);
    auto* picture = splash->gameObject()->AddComponent<RawImage>();
    // Pictures keeps only a weak pointer to the splash, so the picture has to be held here to stay
    // alive.
    picture->texture = Pictures::Splash();
    splash->gameObject()->SetActive(false);

    // The explanation and its Next button.
    RectTransform* show = Fill("ContentShow", canvas);
    auto* panel = MakeRect("Panel", show->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {440, 560})
                      ->gameObject()
                      ->AddComponent<Image>();
    // The same size as the rectangle above, so the picture is shown unstretched; change the two
    // together.
    panel->sprite = Pictures::Panel(440, 560);
    panel->type = ImageType::Sliced;
    panel->color = Color::FromRGBA8(250, 248, 240);
    Label* content =
        MakeLabel("TextContent", show->transform(), {0, 50}, {400, 420}, 17, Color::FromRGBA8(40, 40, 60));
    RectTransform* next =
        MakeRect("ButtonNext", show->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -210}, {200, 64});
    auto* nextImage = next->gameObject()->AddComponent<Image>();
    nextImage->sprite = Pictures::Button(200, 64);
    nextImage->type = ImageType::Sliced;
    nextImage->color = Color::FromRGBA8(255, 176, 32);
    // The method is named by a string that the compiler does not check, so renaming it in PageBoot
    // means changing it here as well.
    next->gameObject()->AddComponent<Button>()->onClick.AddCall(pageObject, "NextButtonClick");
    Label* nextText = MakeLabel("TextNext", next->transform(), {0, 0}, {200, 64}, 28, Color::white());
    show->gameObject()->SetActive(false);

    // The wait text while the loading scene comes.
    RectTransform* load = Fill("ContentLoad", canvas);
    Label* loading = MakeLabel("TextLoading", load->transform(), {0, -300}, {440, 60}, 26, Color::white());
    load->gameObject()->SetActive(false);

    page->contentSplash = splash->gameObject();
    page->contentShow = show->gameObject();
    page->contentLoad = load->gameObject();
    page->mySplashImage = picture;
    page->textContent = content;
    page->textButNext = nextText;
    page->textLoading = loading;
    page->listFontLangA = LanguageFonts::FontsA();
    page->listFontLangB = LanguageFonts::FontsB();
    page->showVideo = true;
    page->timeSplash = 2;
    ServicesObjects::Build();
}
