// PageBoot: the page of the first scene. It shows the splash picture, its few texts in the
// language picked from the device or the stored choice, explains and asks for the two phone
// permissions until both were granted once, and then loads the loading scene, once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "state/SceneTypes.h"

namespace engine {
class RawImage;
}

class PageBoot : public engine::Behaviour<PageBoot> {
  public:
    static constexpr const char* STORAGE_PERMISSION = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* STATE_PERMISSION = "android.permission.READ_PHONE_STATE";

    std::string nameSceneLoad;  // the loading scene unless the scene says otherwise
    engine::Ref<engine::GameObject> contentSplash;
    engine::Ref<engine::GameObject> contentShow;
    engine::Ref<engine::GameObject> contentLoad;
    float timeSplash = 2;
    engine::Ref<engine::RawImage> mySplashImage;
    engine::Ref<engine::Label> textContent;
    engine::Ref<engine::Label> textLoading;
    engine::Ref<engine::Label> textButNext;
    std::vector<engine::FontPtr> listFontLangA;
    std::vector<engine::FontPtr> listFontLangB;
    // The splash is a still picture shown for timeSplash seconds.
    bool showVideo = false;
    std::vector<std::string> listPermission;
    int timePermission = 0;
    int countPermission = 0;
    int totalPermission = 0;

    PageBoot();

    void Start() override;
    void RunExtraContent();
    void NextButtonClick();
    void NextPageClick();
    void RequestPermissions();
    void CheckPermissionDone();

    // The language index the page shows its texts at (device language, a stored choice wins).
    static int BootLanguageIndex();
    // Whether the page has asked for its next scene (it does so once).
    bool loadStarted() const { return loadStarted_; }

    static void BindOperations(engine::Operations<PageBoot>& ops) {
        ops.Bind("RunExtraContent", &PageBoot::RunExtraContent);
        ops.Bind("NextButtonClick", &PageBoot::NextButtonClick);
        ops.Bind("NextPageClick", &PageBoot::NextPageClick);
    }

  private:
    void LoadNextScene();
    engine::Routine LoadWithinFrame();
    struct Tally {
        int answers = 0, grants = 0, total = 0;
    };
    std::shared_ptr<Tally> tally_;
    bool loadStarted_ = false;
};
