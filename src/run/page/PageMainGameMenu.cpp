// PageMainGame's menu side: the share, invite and rate boxes, the counters refreshed by
// animation events, the developer's coin and reset controls and the menu's steps each time the
// main page becomes active.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/platform/Settings.h"
#include "state/gear/GearIcons.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/PlaneController.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

using namespace engine;

namespace {

void OpenMenuBox(GameObject* box) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (!box) return;
    box->SendMessage("StartShowMessage");
    box->SetActive(true);
    if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

}  // namespace

void PageMainGame::ButtonShareFacebook() {
    // The share reward (a hero) already taken: sharing again has nothing to give.
    if (Modules::CheckReceivedFB()) {
        Modules::PlayAudioClipFree(Modules::audioButton);
        return;
    }
    OpenMenuBox(shareFBBox.get());
}

void PageMainGame::ButtonInviteFacebook() {}

void PageMainGame::ShowRateBox() {
    GameObject* main = Modules::containMainGame.get();
    GameObject* menu = containUIMenu.get();
    if (Modules::statusGame != StatusGame::menu || !main || !main->activeSelf() || !menu ||
        !menu->activeSelf() || !CheckNoMessageShow())
        return;
    OpenMenuBox(rateBox.get());
}

void PageMainGame::UpdateNewTotalSkis() {
    if (Label* label = textSkis.get()) label->text = std::to_string(Modules::totalSkis);
}

void PageMainGame::UpdateNewTotalKey() {
    if (Label* label = textKey.get()) label->text = std::to_string(Modules::totalKey);
}

void PageMainGame::AddCoins() {
    Modules::totalCoin = static_cast<int>(std::min<long long>(
        static_cast<long long>(Modules::totalCoin) + 1000000, std::numeric_limits<int>::max()));
    Modules::SaveCoin();
}

void PageMainGame::ResetStats() {
    SaveLoadData::DeleteAllVar();
    Settings::DeleteAll();
    Settings::Save();
}

void PageMainGame::OnEnableMenu() {
    // The hoverboard button and the buy box show the board being tried, else the one in use.
    if (SpritePtr board = GearIcons::ChangeIconHoverboard("")) {
        iconButSkis = board;
        iconMesSkis = board;
    }
    // The scenery planes start their wait again, once: a pending call is dropped first.
    if (auto* planes = GetComponent<PlaneController>()) {
        planes->CancelInvoke("CallPlane");
        planes->Invoke("CallPlane", planes->timeCheck);
    }
}
