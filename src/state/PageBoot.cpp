// The boot page's steps (see PageBoot.h). It runs before the saved state is loaded, so it reads
// the few stored values it needs straight from the settings store.
#include "state/PageBoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "state/GetCountryPlayer.h"
#include "state/LoadController.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {

template <class T>
const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

void SetLabel(Label* label, const std::vector<FontPtr>& fonts, const std::vector<std::string>& texts, int i) {
    if (!label) return;
    if (const FontPtr* f = At(fonts, i)) label->font = *f;
    if (const std::string* t = At(texts, i)) label->text = *t;
}

void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

void StoreBootFlag() {
    Settings::SetInt("SaveBootGame", 1);
    Settings::Save();
}

}  // namespace

PageBoot::PageBoot() : nameSceneLoad(LoadController::kSceneLoadData) {}

void PageBoot::Start() {
    if (showVideo) {
        SetActive(contentSplash, true);
        if (RawImage* splash = mySplashImage.get()) splash->color = Color{1, 1, 1, 1};
        Invoke("RunExtraContent", timeSplash);
    } else {
        RunExtraContent();
    }
}

int PageBoot::BootLanguageIndex() {
    std::string code = GetCountryPlayer::ToCountryCode(Application::systemLanguage());
    std::string stored = Settings::GetString("SaveSetLanguage", "");
    if (!stored.empty()) code = stored;
    const auto& codes = AllLanguages::listLangShort();
    const auto& support = AllLanguages::listSupport();
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] != code) continue;
        return i < support.size() && support[i] ? static_cast<int>(i) : 0;
    }
    return 0;
}

void PageBoot::RunExtraContent() {
    SetActive(contentSplash, false);
    const int i = BootLanguageIndex();
    SetLabel(textContent.get(), listFontLangB, AllLanguages::notifiPermission(), i);
    SetLabel(textButNext.get(), listFontLangA, AllLanguages::notifiButNext(), i);
    SetLabel(textLoading.get(), listFontLangB, AllLanguages::menuWaitMoment(), i);
    if (Settings::GetInt("SaveBootGame", 0) != 0) {
        SetActive(contentShow, false);
        SetActive(contentLoad, true);
        LoadNextScene();
    } else {
        SetActive(contentShow, true);
        SetActive(contentLoad, false);
    }
}

void PageBoot::NextButtonClick() {
    // A second press while the first request is answered asks nothing more.
    if (loadStarted_ || tally_) return;
    SetActive(contentShow, false);
    RequestPermissions();
}

void PageBoot::NextPageClick() {
    LoadNextScene();
}

void PageBoot::RequestPermissions() {
    listPermission = Permissions::Missing({STORAGE_PERMISSION, STATE_PERMISSION});
    totalPermission = static_cast<int>(listPermission.size());
    if (totalPermission == 0) {
        StoreBootFlag();
        SetActive(contentLoad, true);
        LoadNextScene();
        return;
    }
    tally_ = std::make_shared<Tally>();
    tally_->total = totalPermission;
    Ref<PageBoot> self(this);
    // An answer that comes after the page is gone only counts and stores the flag.
    auto answer = [self, tally = tally_](bool granted) {
        ++tally->answers;
        if (granted) ++tally->grants;
        if (PageBoot* me = self.get()) {
            me->timePermission = tally->answers;
            me->countPermission = tally->grants;
            me->CheckPermissionDone();
        } else if (tally->answers >= tally->total && tally->grants >= tally->answers) {
            StoreBootFlag();
        }
    };
    Permissions::RequestUserPermissions(listPermission, {[answer](const std::string&) { answer(true); },
                                                         [answer](const std::string&) { answer(false); }});
}

void PageBoot::CheckPermissionDone() {
    if (timePermission < totalPermission) return;
    if (countPermission >= timePermission) StoreBootFlag();
    SetActive(contentLoad, true);
    LoadNextScene();
}

void PageBoot::LoadNextScene() {
    if (loadStarted_) return;
    loadStarted_ = true;
    StartRoutine(LoadWithinFrame());
}

Routine PageBoot::LoadWithinFrame() {
    // A press can come from outside the frame (the input script's), where a scene load would
    // replace this page while its own button call is still running; from within the frame the
    // load waits for the frame's end.
    co_await NextFrame();
    SceneManager::LoadScene(nameSceneLoad);
}
