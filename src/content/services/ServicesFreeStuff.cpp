// The shop's free-stuff offers (see ServicesFreeStuff.h).
#include "content/services/ServicesFreeStuff.h"

#include <string>

#include "content/services/ServicesUi.h"
#include "engine/core/GameObject.h"
#include "services/PageFreeStuff.h"
#include "services/RewardWheel.h"

using namespace engine;

namespace {

GameObject* FindDeep(Transform* t, std::string_view name) {
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        if (c->gameObject()->name() == name) return c->gameObject();
        if (GameObject* found = FindDeep(c, name)) return found;
    }
    return nullptr;
}

GameObject* Child(GameObject* parent, const char* name) {
    if (!parent) return nullptr;
    Transform* t = parent->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void ServicesFreeStuff::Attach(GameObject* panel) {
    if (!panel || panel->GetComponent<PageFreeStuff>()) return;
    auto* page = panel->AddComponent<PageFreeStuff>();
    for (int choice = 5; choice <= 10; ++choice) {
        GameObject* row = FindDeep(panel->transform(), "Free" + std::to_string(choice));
        GameObject* watch = Child(row, "ButtonWatch");
        if (!watch) continue;
        // Without a video the button gives way to the "No Connection" note.
        page->buttons.push_back(watch->GetComponent<Button>());
        page->textsVideo.push_back(watch);
        if (GameObject* none = Child(row, "TextNoConnection")) page->textsNoConnection.push_back(none);

        if (choice != kWheelChoice) continue;
        // The wheel spin is paced: after a claim its button counts the wait down in place of
        // its picture and caption.
        Label* count = ServicesUi::Text("Counter", watch->transform(), {0, 0}, {140, 40}, 20, Color::white());
        count->gameObject()->SetActive(false);
        auto* wheel = row->AddComponent<RewardWheel>();
        wheel->videoIcon = Child(watch, "Icon");
        wheel->text = Child(watch, "Text");
        wheel->textNoConnection = Child(row, "TextNoConnection");
        wheel->counter = count->gameObject();
        wheel->button = watch->GetComponent<Button>();
        // The wheel names its own offer ("FREE WHEEL") in the row's title.
        if (GameObject* title = Child(row, "TextTitle")) wheel->freeWheelText = title->GetComponent<Label>();
        // Ahead of the video request on the same button, so the wheel sees whether a video is
        // there to be shown before the request takes it.
        if (Button* b = wheel->button.get())
            b->onClick.calls.insert(b->onClick.calls.begin(),
                                    UiCall{Ref<GameObject>(row), "ButtonRewardWheelClicked", Arg{}, false});
    }
}
