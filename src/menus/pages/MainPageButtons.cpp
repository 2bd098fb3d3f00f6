// The main page's menu operations by name (see MainPageButtons.h).
#include "menus/pages/MainPageButtons.h"

#include "engine/core/GameObject.h"
#include "menus/pages/MenuPages.h"
#include "menus/pages/PageSpinWheel.h"
#include "run/page/PageMainGame.h"
#include "services/CorvanController.h"
#include "state/Modules.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

// Publishes operations by name and passes most of them on to the PageMainGame on the same object.
// The rewarded video spans two calls that share rewardIndex_: ButtonViewAdsClick stores the prize
// number and requests the video, and GetVideoReward later opens the box page with that number.
void MainPageButtons::BindOperations(engine::Operations<MainPageButtons>& ops) {
    ops.Bind("ButtonShareFacebook", &MainPageButtons::ButtonShareFacebook);
    ops.Bind("ButtonInviteFacebook", &MainPageButtons::ButtonInviteFacebook);
    ops.Bind("ShowRateBox", &MainPageButtons::ShowRateBox);
    ops.Bind("UpdateNewTotalSkis", &MainPageButtons::UpdateNewTotalSkis);
    ops.Bind("UpdateNewTotalKey", &MainPageButtons::UpdateNewTotalKey);
    ops.Bind("AddCoins", &MainPageButtons::AddCoins);
    ops.Bind("ResetStats", &MainPageButtons::ResetStats);
    ops.Bind("ButtonViewAdsClick", &MainPageButtons::ButtonViewAdsClick);
    ops.Bind("GetVideoReward", &MainPageButtons::GetVideoReward);
}

// Looked up at each call rather than kept; null when the object has no PageMainGame, so callers
// test it.
PageMainGame* MainPageButtons::Page() const {
    return GetComponent<PageMainGame>();
}

void MainPageButtons::OnEnable() {
    PageMainGame* page = Page();
    if (!page) return;
    page->OnEnableMenu();
    // A finished task page pays one scratch card through the reward popup.
    if (TaskData::newTaskPage) {
        // Cleared before the popup opens, so enabling the page again does not pay the same card
        // twice.
        TaskData::newTaskPage = false;
        Modules::BonusMissionsChallenge(6, MessageTexts::Of(AllLanguages::otherTitleCard()), 1, {0, 0, 0},
                                        true);
    }
    PageSpinWheel::SetStatusButWheelSpin(page->butWheelSpin.get());
}

void MainPageButtons::ButtonViewAdsClick(int rewardId) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // Stored before the video is requested, so a reward arriving at once already finds its prize.
    // Another press before the reward replaces the number.
    rewardIndex_ = rewardId;
    if (CorvanController* services = CorvanController::Instance.get()) services->ShowRewardVideo(4);
}

void MainPageButtons::GetVideoReward() {
    engine::GameObject* box = Modules::containOpenBox.get();
    // With no box page nothing opens, and the stored prize number stays.
    if (!box) return;
    // Set before the box page opens, so its start operation can already read where to go next.
    Modules::nextPageOpenBox = "MainMenu";
    // rewardIndex_ is not reset afterwards; it holds the last prize asked for, or 0 if no video
    // button was pressed.
    MenuPages::OpenRoot(box, Modules::containMainGame.get(), "CallStartReward", engine::Arg(rewardIndex_));
}

// This and the forwarders below drop the call when the page is absent; changes to what they do
// belong in PageMainGame.
void MainPageButtons::ButtonShareFacebook() {
    if (PageMainGame* page = Page()) page->ButtonShareFacebook();
}
void MainPageButtons::ButtonInviteFacebook() {
    if (PageMainGame* page = Page()) page->ButtonInviteFacebook();
}
void MainPageButtons::ShowRateBox() {
    if (PageMainGame* page = Page()) page->ShowRateBox();
}
void MainPageButtons::UpdateNewTotalSkis() {
    if (PageMainGame* page = Page()) page->UpdateNewTotalSkis();
}
void MainPageButtons::UpdateNewTotalKey() {
    if (PageMainGame* page = Page()) page->UpdateNewTotalKey();
}
void MainPageButtons::AddCoins() {
    if (PageMainGame* page = Page()) page->AddCoins();
}
void MainPageButtons::ResetStats() {
    if (PageMainGame* page = Page()) page->ResetStats();
}
