// The rate box (see MessageRate.h).
#include "menus/boxes/MessageRate.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "texts/MessageTexts.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"

using namespace engine;

// Rewrites all three labels at each call, so a language changed since the last opening is picked
// up here.
void MessageRate::StartShowMessage() {
    MessageTexts::Set(textTitle, AllLanguages::menuRate(), MessageTexts::FontA());
    MessageTexts::Set(textNote, AllLanguages::menuNoteRate(), MessageTexts::FontB());
    MessageTexts::Set(textButton, AllLanguages::menuButtonRate(), MessageTexts::FontA());
}

void MessageRate::ButtonRateClick() {
    // An empty address (the store link could not be fetched) opens nothing.
    if (!Modules::linkStoreNow.empty()) Application::OpenURL(Modules::linkStoreNow);
    // Recorded even when no page was opened: the tap itself counts, whatever linkStoreNow holds.
    // The save has to follow the assignment to store the new 1.
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("TriClose");
}

void MessageRate::ButtonCloseClick() {
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageRate::OnEnable() {
    // OnEnable runs at each activation, so the frame is noted anew for each opening.
    openedFrame_ = Time::frameCount();
}

void MessageRate::Update() {
    // If OnEnable ran in frame 500, an Escape seen in frame 500 is ignored and one seen in 501
    // closes the box.
    if (Input::GetKeyDown(KeyCode::Escape) && Time::frameCount() != openedFrame_) ButtonCloseClick();
}
