// PageMainGame's menu buttons: a page opens in place of the main page, a box over it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "run/chaser/CameraController.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/HeroController.h"
#include "run/items/RunItems.h"
#include "run/page/MainPageSteps.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/ChangeHeightFog.h"
#include "run/scenery/PlaneController.h"
#include "run/track/TerrainController.h"
#include "run/track/TerrainInformation.h"
#include "state/Modules.h"
#include "state/gear/GearRecord.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;
using namespace MainPageSteps;

// Menu taps take one of two routes. OpenPage swaps the main page for another root, while OpenBox
// lays a box over the menu and leaves the main page active. The button handlers only choose the
// target and the names of the operations to send. Both routes play the button sound first, so a
// tap is heard even when its target is missing and nothing opens.
void PageMainGame::OpenPage(GameObject* root) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // Without the page in the scene the menu stays, rather than leaving the player on nothing.
    if (!root) return;
    // This component sits under containMainGame, so its own page is switched off while the method
    // is still running; the remaining steps work only on root.
    SetShown(Modules::containMainGame.get(), false);
    root->SetActive(true);
    // CallStart goes out once the root is active. A page without a direct "MainCamera" child still
    // opens, but gets no CallStart.
    if (Transform* page = root->transform()->Find("MainCamera")) page->gameObject()->SendMessage("CallStart");
}

void PageMainGame::ButtonRankingClick() {
    OpenPage(Modules::containAchievement.get());
}
void PageMainGame::ButtonHeroClick() {
    OpenPage(Modules::containHeroConstruct.get());
}
void PageMainGame::ButtonShopClick() {
    OpenPage(Modules::containShopItem.get());
}
void PageMainGame::ButtonShowNewStuff() {
    OpenPage(Modules::containNewStuffUnlocked.get());
}
void PageMainGame::ButtonShowNewHoverboard() {
    OpenPage(Modules::containHoverboardUnlocked.get());
}
void PageMainGame::ButtonRankClick() {
    OpenPage(Modules::containRank.get());
}
void PageMainGame::ButtonSpinWheel() {
    // Set before OpenPage, because CallStart is sent inside that call and the wheel page's start
    // must already find the value.
    Modules::nextPageWheelSpin = "MenuGame";
    OpenPage(Modules::containWheelSpin.get());
}

// Either operation name may be null to skip that step. prepareOnPage goes to this page's own
// object and runs even when box is null; prepareOnBox runs while the box is still to be activated,
// so its content is prepared before it shows.
void PageMainGame::OpenBox(GameObject* box, const char* prepareOnBox, const char* prepareOnPage) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (prepareOnPage) SendMessage(prepareOnPage);
    if (!box) return;
    // A box opens only when it answers: an empty root would cover the menu and never close.
    if (prepareOnBox && !box->SendMessage(prepareOnBox)) return;
    box->SetActive(true);
    // The opening animation is optional: a box without an Animator is simply shown.
    if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

void PageMainGame::ButtonSkisMenuClick() {
    OpenBox(getSkisBox.get(), "ShowMessageBox", nullptr);
}
void PageMainGame::ButtonKeyMenuClick() {
    OpenBox(getKeysBox.get(), "ShowMessageBox", nullptr);
}
// UpdateLanguage doubles as the answer OpenBox waits for, so a missions box that doesn't handle it
// stays closed.
void PageMainGame::ButtonMissionsClick() {
    OpenBox(missionsBox.get(), "UpdateLanguage", nullptr);
}
void PageMainGame::ButtonChallengeClick() {
    OpenBox(challengeBox.get(), "UpdateLanguage", nullptr);
}
void PageMainGame::ButtonTaskClick() {
    OpenBox(listTaskBox.get(), "StartShowMessage", nullptr);
}
void PageMainGame::ButtonSettingClick() {
    OpenBox(mesSetting.get(), "StartShowMessage", nullptr);
}
void PageMainGame::ButtonRateClick() {
    OpenBox(rateBox.get(), "StartShowMessage", nullptr);
}
