// PageMainGame: the pause of a run, from the pause button, the back key or the app going to the
// background.
#include "engine/anim/Animator.h"
#include "run/page/MessagePauseGame.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"

using namespace engine;

void PageMainGame::ButtonPauseGameClick() {
    if (Modules::statusGame == StatusGame::pause) return;
    // A buy box holds the run already and only its Cancel lets it go on, through the countdown;
    // a pause box over it would start time again behind the open box.
    for (const ObjectRef* buyBox : {&mesBuyHoverMore, &mesBuyScoreMore})
        if (GameObject* open = buyBox->get(); open && open->activeSelf()) return;
    GameObject* box = mesPauseGame.get();
    MessagePauseGame* pause = box ? box->GetComponent<MessagePauseGame>() : nullptr;
    if (!pause) return;
    // Already standing open: opening it again would only replay its opening. While the resume
    // countdown runs (after the pause box or a buy box) the run is about to go on under it: a
    // pause box opened then would be left behind the running game.
    if (box->activeSelf()) return;
    if (GameObject* count = pause->countTimeResume.get(); count && count->activeInHierarchy()) return;
    Modules::PlayAudioClipFree(Modules::audioButton);
    box->SetActive(true);
    if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
    pause->ShowMessageBox();
}
