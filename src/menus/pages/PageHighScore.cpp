// The new-best page (see PageHighScore.h).
#include "menus/pages/PageHighScore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "menus/display/EffectUpScore.h"
#include "state/Modules.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

using namespace engine;

// Starts the page: it reports the visit, sets the texts, starts the score effect, and brings in
// the hero that Update then moves through myHero_.
void PageHighScore::CallStart() {
    TaskData::Report(TaskEvent::highScorePage);
    ChangeAllLanguage();
    if (Label* best = textHighScore.get())
        if (auto* effect = best->gameObject()->GetComponent<EffectUpScore>())
            effect->StartEffect(Modules::totalScore);
    HeroShow::ShowHero(myHero_, Modules::containHighScore.get(), stage);
    // Group 1 has its own voice list; every other group shares the second one.
    const auto& voices = Modules::groupId == 1 ? Modules::audioBrazoHighScore : Modules::audioPellaHighScore;
    // With an empty list no voice plays, as there would be no valid index to draw.
    if (!voices.empty())
        Modules::PlayAudioClipFree(
            voices[static_cast<size_t>(Random::Range(0, static_cast<int>(voices.size())))]);
    Modules::PlayAudioClipLoop(Modules::audioBGOpenBox, gameObject(), true, true);
}

void PageHighScore::ChangeAllLanguage() {
    MessageTexts::Set(textTitleHighScore, AllLanguages::otherNewHighScore(), MessageTexts::FontA());
    MessageTexts::Set(textTapToContinue, AllLanguages::otherTapContinue(), MessageTexts::FontA());
}

void PageHighScore::Update() {
    // The hero advances by the frame's elapsed time, so its pace does not depend on the frame
    // rate.
    HeroShow::Walk(myHero_.get(), stage, Time::deltaTime());
    // The back key takes the same path as a tap, button sound included.
    if (Input::GetKeyDown(KeyCode::Escape)) TapToContinue();
}

void PageHighScore::TapToContinue() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    HeroShow::Continue(Modules::containHighScore.get());
}
