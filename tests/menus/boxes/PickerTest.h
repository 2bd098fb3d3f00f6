// The language picker as the menu scene holds it: a canvas with the settings box (which closes
// itself on the back key), a hidden pause box, a main camera carrying the main page's place,
// and the picker box from the content builder; the text table has the game's fonts and a
// flag icon per language. Stand-ins on the three refreshed places log each call in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/boot/LanguageFonts.h"
#include "content/menus/LanguagePickerBox.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/recorder/RecorderDevice.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/EngineTest.h"
#include "texts/AllLanguages.h"
#include "menus/boxes/MessageListLanguage.h"

// Publishes the operations that the settings box, the pause box and the main page refresh
// their texts with, and notes each call with what the game state held at that moment.
class PageStandIn : public engine::Behaviour<PageStandIn> {
  public:
    struct Call {
        std::string what;        // object "." operation
        int indexLanguage;       // Modules::indexLanguage during the call
        std::string storedCode;  // "SaveSetLanguage" as a checked read gives it then
    };
    static inline std::vector<Call> calls;
    bool closesOnBack = false;

    void StartShowMessage() { Note("StartShowMessage"); }
    void UpdateLanguages() { Note("UpdateLanguages"); }
    void ChangeAllLanguage() { Note("ChangeAllLanguage"); }
    void Update() override {
        if (closesOnBack && engine::Input::GetKeyDown(engine::KeyCode::Escape))
            engine::Tweens::CloseBox(gameObject());
    }
    static void BindOperations(engine::Operations<PageStandIn>& ops) {
        ops.Bind("StartShowMessage", &PageStandIn::StartShowMessage);
        ops.Bind("UpdateLanguages", &PageStandIn::UpdateLanguages);
        ops.Bind("ChangeAllLanguage", &PageStandIn::ChangeAllLanguage);
    }

  private:
    void Note(const char* op) {
        calls.push_back({gameObject()->name() + "." + op, Modules::indexLanguage,
                         SaveLoadData::LoadData("SaveSetLanguage")});
    }
};

class PickerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::RestoreDefaults();
        SaveLoadData::builtInKey = std::string(SaveLoadData::kDefaultBuiltInKey);
        SaveLoadData::khoaBiMat = SaveLoadData::builtInKey;
        engine::Input::Reset();
        engine::UiSystem::Reset();
        engine::Screen::SetSize(480, 800);
        engine::Audio::Init(engine::Audio::Mode::Recorder);
        PageStandIn::calls.clear();

        for (int i = 0; i < 11; ++i) icons.push_back(Icon("Flag" + std::to_string(i)));
        AllLanguages::SetAssetLists(icons, LanguageFonts::FontsA(), LanguageFonts::FontsB());

        buttonClip = std::make_shared<engine::AudioClip>();
        buttonClip->name = "audioButton";
        buttonClip->samples.assign(4410, 0);
        Modules::audioButton = buttonClip;
        Modules::audioSource.emplace_back(
            engine::GameObject::Create("SoundPool")->AddComponent<engine::AudioSource>());

        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        canvas = canvasObject->transform();

        settingBox = Page("SettingBox", canvas);
        engine::Tweens::MakeBoxAnimator(settingBox);
        settingBox->GetComponent<PageStandIn>()->closesOnBack = true;
        pauseBox = Page("PauseBox", canvas);
        pauseBox->SetActive(false);  // the pause box is refreshed while hidden too
        engine::GameObject* camera = Page("MainCamera", nullptr);
        camera->tag = "MainCamera";

        picker = LanguagePickerBox::Build(canvas, settingBox, pauseBox);
        box = picker->gameObject();
    }
    void TearDown() override {
        AllLanguages::SetAssetLists({}, {}, {});
        Modules::RestoreDefaults();
        engine::UiSystem::Reset();
        engine::Input::Reset();
        EngineTest::TearDown();
    }

    static engine::SpritePtr Icon(std::string name) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = std::move(name);
        return s;
    }

    static engine::GameObject* Page(const char* name, engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<PageStandIn>();
        return go;
    }

    // As the settings box's language button opens the picker; then one frame.
    void Open() {
        engine::Tweens::OpenBox(box);
        picker->StartShowMessage();
        Frames(1);
    }

    std::vector<engine::GameObject*> Rows() const {
        std::vector<engine::GameObject*> rows;
        for (engine::Transform* t : picker->contentList->transform()->children())
            rows.push_back(t->gameObject());
        return rows;
    }

    // One frame in which the back key goes down.
    static void BackKey() {
        engine::Input::BeginFrame();
        engine::Input::KeyDown(engine::KeyCode::Escape);
        Frames(1);
        engine::Input::KeyUp(engine::KeyCode::Escape);
        engine::Input::BeginFrame();
    }

    // Frames until the box has played its closing out (at most a second), or -1.
    static int FramesUntilHidden(engine::GameObject* go) {
        for (int i = 1; i <= 60; ++i) {
            Frames(1);
            if (!go->activeSelf()) return i;
        }
        return -1;
    }

    size_t ButtonSounds() const {
        return engine::Audio::recorder()->Filter(engine::AudioEvent::Kind::Play, "audioButton").size();
    }

    std::vector<engine::SpritePtr> icons;
    engine::AudioClipPtr buttonClip;
    engine::Transform* canvas = nullptr;
    engine::GameObject* settingBox = nullptr;
    engine::GameObject* pauseBox = nullptr;
    engine::GameObject* box = nullptr;
    MessageListLanguage* picker = nullptr;
};
