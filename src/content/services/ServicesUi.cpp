// The services' UI builders (see ServicesUi.h).
#include "content/services/ServicesUi.h"

#include "content/art/Pictures.h"
#include "content/UiBuild.h"

using namespace engine;

namespace ServicesUi {

// Builds the labels, pictures, panels and buttons that the services' boxes are put together from.
// At pins a rect to a single anchor point, so the size given is the rect's full size, and the
// other builders hang their component on such a rect. They return the component rather than the
// object, so the caller can go on setting its fields.
RectTransform* At(const char* name, Transform* parent, Vector2 pos, Vector2 size, Vector2 anchor) {
    return UiBuild::MakeRect(name, parent, anchor, anchor, pos, size);
}

Label* Text(const char* name, Transform* parent, Vector2 pos, Vector2 size, int fontSize, Color color,
            std::string text) {
    auto* label = At(name, parent, pos, size)->gameObject()->AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAlign::MiddleCenter;
    // Keeps a caption from taking the click meant for the button under it.
    label->raycastTarget = false;
    label->text = std::move(text);
    return label;
}

Image* Panel(const char* name, Transform* parent, Vector2 pos, Vector2 size, Color color) {
    auto* image = At(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    // The cast drops any fraction of the size, and sliced drawing stretches the picture to the
    // rect.
    image->sprite = Pictures::Panel(static_cast<int>(size.x), static_cast<int>(size.y));
    image->type = ImageType::Sliced;
    image->color = color;
    return image;
}

Image* Icon(const char* name, Transform* parent, Vector2 pos, float size, ServicesPictures::Icon icon) {
    auto* image = At(name, parent, pos, {size, size})->gameObject()->AddComponent<Image>();
    image->sprite = ServicesPictures::IconOf(icon);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

Button* MakeButton(const char* name, Transform* parent, Vector2 pos, Vector2 size, Color color,
                   GameObject* target, const char* operation, const Arg& arg) {
    auto* image = At(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    image->sprite = Pictures::Button(static_cast<int>(size.x), static_cast<int>(size.y));
    image->type = ImageType::Sliced;
    image->color = color;
    auto* button = image->gameObject()->AddComponent<Button>();
    // The call is bound by its name, so renaming the operation means changing the string too.
    // Without a target or an operation the button starts with no call, and the caller can add its
    // own.
    if (target && operation) button->onClick.AddCall(target, operation, arg);
    return button;
}

Label* Caption(Button* button, int fontSize, std::string text) {
    auto* rt = button->gameObject()->GetComponent<RectTransform>();
    // The label covers the whole button: a 290 by 74 button made here gets a 290 by 74 caption.
    // The fixed size serves only a button without a RectTransform.
    return Text("Text", button->transform(), {0, 0}, rt ? rt->sizeDelta : Vector2{200, 60}, fontSize,
                Color::white(), std::move(text));
}

Color Cream() {
    return Color::FromRGBA8(250, 247, 238);
}
Color Ink() {
    return Color::FromRGBA8(52, 50, 74);
}
Color Green() {
    return Color::FromRGBA8(64, 184, 92);
}

}  // namespace ServicesUi
