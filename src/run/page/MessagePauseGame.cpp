// The pause box (see MessagePauseGame.h).
#include "run/page/MessagePauseGame.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "texts/MessageTexts.h"
#include "run/life/RunDump.h"
#include "run/page/MessageTimeCount.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {

int AddClamped(int total, long long amount) {
    const long long sum = static_cast<long long>(total) + amount;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void MessagePauseGame::BindOperations(Operations<MessagePauseGame>& ops) {
    ops.Bind("ShowMessageBox", &MessagePauseGame::ShowMessageBox);
    ops.Bind("UpdateLanguages", &MessagePauseGame::UpdateLanguages);
    ops.Bind("ButtonCloseClick", &MessagePauseGame::ButtonCloseClick);
    ops.Bind("ButtonHomeClick", &MessagePauseGame::ButtonHomeClick);
}

void MessagePauseGame::OnEnable() {
    closing = false;
    openedFrame = Time::frameCount();
}

void MessagePauseGame::Update() {
    // Real time: this runs while the time scale is 0. The back key that opened the box in this
    // frame is not also the one that closes it, and a box opened over this one (the settings,
    // the language picker) takes the back key for itself.
    if (closing || Time::frameCount() == openedFrame) return;
    if (Input::GetKeyDown(KeyCode::Escape) && !BoxOverMe()) ButtonCloseClick();
}

bool MessagePauseGame::BoxOverMe() const {
    const PageMainGame* page = PageMainGame::OnMainCamera();
    if (!page) return false;
    for (const GameObject* box : {page->mesSetting.get(), page->listLanguageBox.get()})
        if (box && box->activeInHierarchy()) return true;
    return false;
}

void MessagePauseGame::ShowMessageBox() {
    closing = false;
    UpdateLanguages();
    Time::SetTimeScale(0);
    Modules::StopAudioClipLoop(Modules::containMainGame.get());
}

void MessagePauseGame::UpdateLanguages() {
    const FontPtr font = MessageTexts::FontA();
    MessageTexts::Set(textSetting, AllLanguages::playSetting(), font);
    MessageTexts::Set(textGoHome, AllLanguages::playGoHome(), font);
    MessageTexts::Set(buttonResumeText, AllLanguages::buttonResumeText(), font);
}

void MessagePauseGame::ButtonCloseClick() {
    // One count per pause: a second Resume while the box closes would start a second number.
    if (closing) return;
    closing = true;
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("TriClose");
    if (GameObject* counter = countTimeResume.get()) {
        counter->SetActive(true);
        if (auto* count = counter->GetComponent<MessageTimeCount>()) {
            count->effectTimeShow = effectCount;
            count->StartCount();
        }
    }
    Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessagePauseGame::ButtonHomeClick() {
    if (closing) return;
    Time::SetTimeScale(1);
    {
        // The run's coins, pick-ups and best score and the resume point are banked in one commit.
        SaveLoadData::Batch batch;
        Modules::UpdateIndexRunTerrain();
        if (Modules::scorePlayer > Modules::totalScore) {
            Modules::totalScore = Modules::scorePlayer;
            Modules::SaveScore();
        }
        Modules::totalCoin = AddClamped(Modules::totalCoin, Modules::coinPlayer);
        Modules::SaveCoin();
        // Keys and boards picked up on the way are kept only from here.
        Modules::SaveKey();
        Modules::SaveSkis();
    }
    gameObject()->SetActive(false);
    Modules::autoTapPlay = false;
    RunDump::RunEnded("home");
    if (PageMainGame* page = PageMainGame::OnMainCamera()) {
        page->UpdateScoreNow();
        page->ResetGame();
    }
}
