// The share box (see MessageShareFB.h).
#include "menus/boxes/MessageShareFB.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "texts/MessageTexts.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"

using namespace engine;

// Title and button use font A and the note font B; the texts are set again at each call, so they
// follow a language change.
void MessageShareFB::StartShowMessage() {
    MessageTexts::Set(textTitle, AllLanguages::menuShare(), MessageTexts::FontA());
    MessageTexts::Set(textNote, AllLanguages::menuNoteShare(), MessageTexts::FontB());
    MessageTexts::Set(textButton, AllLanguages::menuButtonShare(), MessageTexts::FontA());
}

void MessageShareFB::ButtonShareClick() {
    // Closes without the button sound, unlike ButtonCloseClick.
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("TriClose");
}

void MessageShareFB::ButtonCloseClick() {
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageShareFB::OnEnable() {
    // Noted at each activation, not just the first, because Update compares against the latest
    // opening.
    openedFrame_ = Time::frameCount();
}

void MessageShareFB::Update() {
    // The back key takes the same path as the close button, sound included.
    if (Input::GetKeyDown(KeyCode::Escape) && Time::frameCount() != openedFrame_) ButtonCloseClick();
}
