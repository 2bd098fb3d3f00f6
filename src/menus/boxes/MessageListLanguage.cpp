// The language picker box (see MessageListLanguage.h).
#include "menus/boxes/MessageListLanguage.h"

#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"
#include "menus/boxes/ButtonLanguage.h"

using namespace engine;

namespace {

constexpr const char* kTemplateName = "Item";

// The fonts and icons come from the scene and may be short; a missing entry is skipped.
template <class T>
const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

template <class T>
T* ChildComponent(GameObject* row, std::string_view child) {
    Transform* t = row->transform()->Find(child);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void MessageListLanguage::StartShowMessage() {
    const int current = Modules::indexLanguage;
    if (Label* title = textTitle.get()) {
        if (const FontPtr* font = At(AllLanguages::listFontLangA(), current)) title->font = *font;
        if (const std::string* text = At(AllLanguages::menuLanguage(), current)) title->text = *text;
    }

    GameObject* list = contentList.get();
    if (!list) return;
    Transform* content = list->transform();
    const std::vector<Transform*> previous = content->children();
    for (Transform* child : previous) {
        GameObject* row = child->gameObject();
        if (row->name() == kTemplateName) continue;
        // The copy goes at the frame's end; hidden now, so the list never shows old and new
        // rows together nor lets an old row be tapped.
        row->SetActive(false);
        Destroy(row);
    }
    Transform* templateRow = content->Find(kTemplateName);
    if (!templateRow) return;

    const auto& support = AllLanguages::listSupport();
    const int count = static_cast<int>(AllLanguages::listLanguage().size());
    for (int i = 0; i < count; ++i) {
        if (static_cast<size_t>(i) >= support.size() || !support[static_cast<size_t>(i)]) continue;
        GameObject* row = templateRow->gameObject();
        if (i != 0) {
            row = Instantiate(row, Vector3::zero(), Quaternion::identity());
            row->transform()->SetParent(content, false);
        }
        FillRow(row, i);
    }
}

void MessageListLanguage::FillRow(GameObject* row, int i) {
    if (Image* avatar = ChildComponent<Image>(row, "Avatar")) {
        // A language without an icon keeps whatever picture the row was copied with.
        if (const SpritePtr* icon = At(AllLanguages::listIconLang(), i); icon && *icon)
            avatar->sprite = *icon;
    }
    if (Label* name = ChildComponent<Label>(row, "Name")) {
        if (const FontPtr* font = At(AllLanguages::listFontLangA(), i)) name->font = *font;
        name->text = AllLanguages::listLanguage()[static_cast<size_t>(i)];
    }
    // The row of the language in use is marked.
    if (Transform* current = row->transform()->Find("Current"))
        current->gameObject()->SetActive(i == Modules::indexLanguage);
    if (auto* button = row->GetComponent<ButtonLanguage>()) {
        button->indexLang = i;
        button->listLanguageBox = Ref<GameObject>(gameObject());
    }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    // The operation can be called by name with any number; every page indexes the text
    // table with the current language unchecked, so only a real language is taken.
    if (indexLang < 0 || indexLang >= static_cast<int>(AllLanguages::listLanguage().size())) return;
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();

    // The pages that stay open under the picker follow the new language at once; every
    // other page reads it the next time it opens.
    if (GameObject* box = settingBox.get()) box->SendMessage("StartShowMessage");
    if (GameObject* box = pauseBox.get()) box->SendMessage("UpdateLanguages");
    if (GameObject* mainPage = GameObject::FindWithTag("MainCamera"))
        mainPage->SendMessage("ChangeAllLanguage");

    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
    Tweens::CloseBox(gameObject());
    Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageListLanguage::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) CloseListLanguage();
}
