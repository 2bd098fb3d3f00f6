// The main page's menu operations by name (see MainPageButtons.h).
#include "menus/pages/MainPageButtons.h"

#include "engine/core/GameObject.h"
#include "run/page/PageMainGame.h"

void MainPageButtons::BindOperations(engine::Operations<MainPageButtons>& ops) {
    ops.Bind("ButtonShareFacebook", &MainPageButtons::ButtonShareFacebook);
    ops.Bind("ButtonInviteFacebook", &MainPageButtons::ButtonInviteFacebook);
    ops.Bind("ShowRateBox", &MainPageButtons::ShowRateBox);
    ops.Bind("UpdateNewTotalSkis", &MainPageButtons::UpdateNewTotalSkis);
    ops.Bind("UpdateNewTotalKey", &MainPageButtons::UpdateNewTotalKey);
    ops.Bind("AddCoins", &MainPageButtons::AddCoins);
    ops.Bind("ResetStats", &MainPageButtons::ResetStats);
}

PageMainGame* MainPageButtons::Page() const {
    return GetComponent<PageMainGame>();
}

void MainPageButtons::OnEnable() {
    if (PageMainGame* page = Page()) page->OnEnableMenu();
}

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
