// The invitation box (see MessageInviteFB.h).
#include "menus/boxes/MessageInviteFB.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "texts/MessageTexts.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"

using namespace engine;

// Fetches the texts at each call, so the box shows what AllLanguages returns at that moment.
void MessageInviteFB::StartShowMessage() {
    MessageTexts::Set(textTitle, AllLanguages::menuInvite(), MessageTexts::FontA());
    MessageTexts::Set(textNote, AllLanguages::menuNoteInvite(), MessageTexts::FontB());
    MessageTexts::Set(textButton, AllLanguages::menuButtonInvite(), MessageTexts::FontA());
}

void MessageInviteFB::ButtonInviteClick() {}

// Only triggers the closing animation; the object is not deactivated here. Without an Animator the
// button sound still plays.
void MessageInviteFB::ButtonCloseClick() {
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageInviteFB::OnEnable() {
    openedFrame_ = Time::frameCount();
}

// An Escape press in the frame that enabled the box is ignored: opened in frame 100, it can close
// from frame 101.
void MessageInviteFB::Update() {
    if (Input::GetKeyDown(KeyCode::Escape) && Time::frameCount() != openedFrame_) ButtonCloseClick();
}
