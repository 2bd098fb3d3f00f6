// HeroController: the hero's side of the first-run guide. Each accepted move of the awaited kind
// moves the guide one step on (next hint, key or arrow, voice line); the hoverboard start ends
// the guide for good (or, for a player with head starts, the head-start button after it), and
// the praise text follows a little later.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/hero/HeroController.h"
#include "run/hero/HeroSteps.h"
#include "run/items/HeroPickups.h"
#include "run/items/ModulesItems.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/DestroyParticle.h"
#include "run/scenes/BagController.h"
#include "run/scenes/CallFlyCam.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

// Guide steps: 0 left swipe, 1 right swipe, 2 jump, 3 roll, 4 drone caught, 5 hoverboard.
constexpr int kStepLeft = 0;
constexpr int kStepRight = 1;
constexpr int kStepUp = 2;
constexpr int kStepDown = 3;
constexpr int kStepCatch = 4;
constexpr int kStepSkis = 5;

bool Phone() {
    return Application::platform() == RuntimePlatform::Android;
}

// True when the guide runs and waits for this step; the guide then moves on.
bool TakeStep(int step) {
    if (Modules::gameGuide != "YES" || Modules::stepGuide != step) return false;
    ++Modules::stepGuide;
    return true;
}

HeroController::ObjectRef FindChild(const char* name) {
    return HeroController::ObjectRef(Modules::GetChildGameObject(Modules::panelGameGuide.get(), name));
}

void SetHint(const HeroController::ObjectRef& text, const Modules::TextList& texts) {
    GameObject* go = text.get();
    auto* label = go ? go->GetComponent<Label>() : nullptr;
    if (!label || texts.empty()) return;
    label->text = CurrentLanguage::Of(texts);
}

void Voice(const AudioClipPtr& first, const AudioClipPtr& second) {
    const AudioClipPtr& clip = Modules::groupId == 1 ? first : second;
    if (clip) Modules::PlayAudioClipFree(clip);
}

void Trigger(const HeroController::ObjectRef& key, const char* trigger) {
    GameObject* go = key.get();
    if (auto* animator = go ? go->GetComponent<Animator>() : nullptr) animator->SetTrigger(trigger);
}

void Show(const HeroController::ObjectRef& ref, bool on) {
    if (GameObject* go = ref.get()) go->SetActive(on);
}

// The arrow turns in the world, the hand on it in its own frame.
void TurnArrow(const HeroController::ObjectRef& arrow, const HeroController::ObjectRef& hand, float arrowZ,
               float handZ) {
    if (GameObject* a = arrow.get()) a->transform()->SetEulerAngles({0, 0, arrowZ});
    if (GameObject* h = hand.get()) h->transform()->SetLocalEulerAngles({0, 0, handZ});
}

}  // namespace

void HeroController::BindGuideOperations(Operations<HeroController>& ops) {
    ops.Bind("RemoveGuide", &HeroController::RemoveGuide);
    ops.Bind("ShowTextBegin", &HeroController::ShowTextBegin);
}

void HeroController::GuideStepLeft() {
    if (!TakeStep(kStepLeft)) return;
    textGuide = FindChild("TextGuide");
    arrowGuide = FindChild("ArrowGuide");
    GameObject* arrow = arrowGuide.get();
    handGuide = ObjectRef(arrow && arrow->transform()->childCount() > 0
                              ? arrow->transform()->GetChild(0)->gameObject()
                              : nullptr);
    keyLeft = FindChild("KeyLeft");
    keyRight = FindChild("KeyRight");
    SetHint(textGuide, AllLanguages::playSwipeRight());
    Voice(Modules::audioPellaSwipeRight, Modules::audioBrazoSwipeRight);
    if (Phone()) {
        TurnArrow(arrowGuide, handGuide, 180, 180);
    } else {
        Trigger(keyLeft, "TriIdle");
        Trigger(keyRight, "TriPlay");
    }
}

void HeroController::GuideStepRight() {
    if (!TakeStep(kStepRight)) return;
    keyUp = FindChild("KeyUp");
    SetHint(textGuide, AllLanguages::playSwipeUp());
    Voice(Modules::audioPellaSwipeUp, Modules::audioBrazoSwipeUp);
    if (Phone()) {
        TurnArrow(arrowGuide, handGuide, 270, 90);
    } else {
        Trigger(keyRight, "TriIdle");
        Trigger(keyUp, "TriPlay");
    }
}

void HeroController::GuideStepUp() {
    if (!TakeStep(kStepUp)) return;
    keyDown = FindChild("KeyDown");
    SetHint(textGuide, AllLanguages::playSwipeDown());
    Voice(Modules::audioPellaSwipeDown, Modules::audioBrazoSwipeDown);
    if (Phone()) {
        TurnArrow(arrowGuide, handGuide, 90, 270);
    } else {
        Trigger(keyUp, "TriIdle");
        Trigger(keyDown, "TriPlay");
    }
}

void HeroController::GuideStepDown() {
    if (!TakeStep(kStepDown)) return;
    SetHint(textGuide, AllLanguages::playCatchFlyCam());
    // The drone of this step comes at once.
    if (GameObject* cam = HeroSteps::MainCamera())
        if (auto* drones = cam->GetComponent<CallFlyCam>()) drones->StartFlyCamNow();
    Voice(Modules::audioPellaCaughtDrone, Modules::audioBrazoCaughtDrone);
    if (Phone()) {
        Show(arrowGuide, false);
    } else {
        for (const ObjectRef& key : {keyUp, keyDown, keyLeft, keyRight}) Show(key, false);
    }
}

void HeroController::GuideStepCatch() {
    if (!TakeStep(kStepCatch)) return;
    showRemindCatch = false;
    Show(arrowGuide, false);
    // A player without a board could never take the hoverboard step: the guide ends here.
    if (Modules::totalSkis < 1) {
        EndGuide();
        return;
    }
    SetHint(textGuide, AllLanguages::playUseHoverboard());
    Voice(Modules::audioPellaDoubleTap, Modules::audioBrazoDoubleTap);
    if (!Phone()) {
        keySpace = FindChild("KeySpace");
        Show(keySpace, true);
        Trigger(keySpace, "TriPlay");
    }
}

void HeroController::GuideStepSkis() {
    if (!TakeStep(kStepSkis)) return;
    keySpace = FindChild("KeySpace");
    Show(keySpace, false);
    if (Modules::totalHeadStart < 1) {
        EndGuide();
        return;
    }
    // One more hint: the head-start button, which ends the guide when tapped.
    Modules::SetAllowHoverbike(true);
    SetHint(textGuide, AllLanguages::playUseHoverbike());
    if (GameObject* icon = FindChild("IconItemBuy").get())
        if (auto* image = icon->GetComponent<Image>()) image->SetEnabled(true);
}

void HeroController::EndGuide() {
    if (auto* pickups = GetComponent<HeroPickups>()) pickups->UseDoubleCoin();
    // The first delivery comes soon after the guide, and is quick.
    if (PageMainGame* page = PageMainGame::OnMainCamera())
        if (GameObject* holder = page->bagController.get())
            if (auto* bag = holder->GetComponent<BagController>()) bag->SetCooldown(5, 1);
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    if (GameObject* panel = Modules::panelGameGuide.get()) panel->SetActive(false);
    Invoke("RemoveGuide", 1);
}

void HeroController::RemoveGuide() {
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ShowMissionsChallenge();
    Invoke("ShowTextBegin", 10);
}

void HeroController::ShowTextBegin() {
    GameObject* parent = Modules::parentTextEffect.get();
    if (parent) {
        for (Transform* child : parent->transform()->children()) Destroy(child->gameObject());
        const auto& texts = Modules::textStartMove;
        const auto* entry = CurrentLanguage::EntryOrFirst(texts);
        const GameObject* text = entry ? entry->get() : nullptr;
        if (text) {
            GameObject* copy = Instantiate(text, parent->transform(), false);
            copy->SetActive(true);
            if (auto* effect = copy->GetComponent<DestroyParticle>())
                effect->hideObjects = Modules::parentShowHide;
        }
    }
    // The praise is spoken by the other voice of the group that spoke the hints.
    Voice(Modules::audioBrazoAmazingMoves, Modules::audioPellaAmazingMoves);
}
