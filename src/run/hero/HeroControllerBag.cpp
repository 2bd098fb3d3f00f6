// HeroController's side of the parcel delivery: the bag handed over, moved from the hand to the
// back, and delivered.
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "run/hero/HeroController.h"
#include "run/hero/HeroSteps.h"
#include "run/page/PageMainGame.h"
#include "run/scenes/BagController.h"
#include "state/Modules.h"
#include "state/gear/SkisController.h"

using namespace engine;
using namespace HeroSteps;

namespace {

void Dress(const HeroController::ObjectRef& bag, const MaterialPtr& look) {
    if (!bag || !look) return;
    if (auto* cloth = bag->GetComponentInChildren<MeshRenderer>(true)) cloth->SetMaterial(look);
}

void Music(const AudioClipPtr& clip) {
    GameObject* cam = MainCamera();
    if (cam && clip) Modules::PlayAudioClipLoop(clip, cam, true, true);
}

}  // namespace

// Both copies of the bag get the material now, so the later swap from hand to back in
// CheckFinishTakeBag only has to toggle visibility.
void HeroController::SetTakeBag(const MaterialPtr& material) {
    Dress(myBagTake, material);
    Dress(myBagUse, material);
    SetShown(myBagTake, true);
    SetShown(myBagUse, false);
    const SkisController* board = BoardRidden();
    // A boat shares the hoverbike's clip, and BoardRidden may give null, so the board is tested
    // before its flag is read.
    const bool bike = Modules::useBoat || (Modules::useSkis && board && board->isHoverbike);
    CallAniNew(bike               ? aniTakeBagHoverbike
               : Modules::useSkis ? aniTakeBagHoverboard
                                  : aniTakeBagFree,
               TypeAniRun::takeBag);
    const auto& songs = Modules::audioDeliveryBag;
    // The empty list is ruled out first because the random number is used directly as an index;
    // three songs give 0, 1 or 2.
    if (!songs.empty()) Music(songs[static_cast<size_t>(Random::Range(0, static_cast<int>(songs.size())))]);
    PlayClip(audioJumpJumper);
    // takeBag lasts until the bag is on the back, while useBag stays set until SetDoneBag.
    useBag = takeBag = true;
}

// Does nothing unless a hand-over is in progress, so repeated calls are harmless. It ends that
// phase by swapping the bags and giving the controls back.
void HeroController::CheckFinishTakeBag() {
    if (!takeBag) return;
    SetShown(myBagTake, false);
    SetShown(myBagUse, true);
    Modules::lockControll = false;
    takeBag = false;
}

void HeroController::SetDoneBag() {
    useBag = takeBag = false;
    SetShown(myBagTake, false);
    SetShown(myBagUse, false);
    if (PageMainGame* page = PageMainGame::OnMainCamera())
        if (GameObject* holder = page->bagController.get())
            if (auto* bag = holder->GetComponent<BagController>()) bag->ResetBag();
    // The delivery song gives way to the track that fits the present state, since double coins may
    // still be running.
    Music(Modules::useDouble ? Modules::audioDiamondFrenzy : Modules::audioBackgrond);
}
