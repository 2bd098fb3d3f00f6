// HeroController: the step from a crash to the revive box.
#include "engine/anim/Animator.h"
#include "run/hero/HeroController.h"
#include "run/life/ModulesLife.h"
#include "services/CorvanController.h"
#include "state/Modules.h"

using namespace engine;

void HeroController::ShowBoxSaveMe() {
    // A fall or a game over since the crash leaves nothing to save.
    if (Modules::statusGame != StatusGame::over || Modules::gameOverDone) return;
    const CorvanController* services = CorvanController::Instance.get();
    const bool video = services && services->HasRewardedVideo() &&
                       Modules::runTimeShowAdsSaveMe < Modules::timeShowAdsSaveMe;
    GameObject* box = (video ? Modules::mesSaveMeFullBox : Modules::mesSaveMeBox).get();
    // A scene without the box with a video button still offers the keys.
    if (!box) box = Modules::mesSaveMeBox.get();
    if (!box) {
        Modules::RebornDeclined();
        return;
    }
    box->SetActive(true);
    if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
    box->SendMessage("StartShowMessage");
    if (video && box == Modules::mesSaveMeFullBox.get()) Modules::runTimeShowAdsSaveMe += 1;
}
