// The resume countdown's number (see UpdateCountTime.h).
#include "run/page/UpdateCountTime.h"

#include <string>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"

using namespace engine;

// Steps the countdown's number down and restarts the run at its end. From 3, successive calls of
// UpdateValueCount show 2, 1 and 0, and the third one also sets time running, hides the box,
// carries out the queued work and destroys the object.
void UpdateCountTime::BindOperations(Operations<UpdateCountTime>& ops) {
    ops.Bind("UpdateValueCount", &UpdateCountTime::UpdateValueCount);
}

void UpdateCountTime::Start() {
    myText = GetComponent<Label>();
    ShowValue();
}

void UpdateCountTime::ShowValue() {
    // Looks the label up again if needed, so a step that comes before Start can still show its
    // number.
    if (!myText) myText = GetComponent<Label>();
    if (Label* label = myText.get()) label->text = std::to_string(timeBegin);
}

void UpdateCountTime::UpdateValueCount() {
    if (timeBegin <= 0) return;  // this count has ended already
    timeBegin -= 1;
    ShowValue();
    if (timeBegin > 0) return;

    Time::SetTimeScale(1);
    if (GameObject* box = parentMe.get()) box->SetActive(false);
    // The boat's engine the pause silenced.
    if (Modules::useBoat)
        if (GameObject* run = Modules::containMainGame.get())
            Modules::PlayAudioClipLoop(Modules::audioBoatRun, run, false, true);
    // Work a buy box queued while time stood still.
    if (Modules::useSkisAfterBuy) {
        // Each flag is cleared before its message goes out, so a queued request is carried out
        // once.
        Modules::useSkisAfterBuy = false;
        if (GameObject* hero = Modules::mainCharacter.get()) hero->SendMessage("UseSkis");
    }
    if (Modules::reloadItemBuy) {
        Modules::reloadItemBuy = false;
        if (PageMainGame* page = PageMainGame::OnMainCamera()) page->SendMessage("ReCreateButtonItemBuys");
    }
    Destroy(gameObject());
}
