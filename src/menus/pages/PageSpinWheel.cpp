// The prize wheel (see PageSpinWheel.h).
#include "menus/pages/PageSpinWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/pages/BlinkLightWheel.h"
#include "menus/pages/MenuPages.h"
#include "menus/pages/PrizeGrant.h"
#include "menus/pages/RewardPagesDump.h"
#include "menus/pages/WheelSpin.h"
#include "state/ButtonStatus.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/gear/GearIcons.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

using namespace engine;
using Kind = PrizeGrant::Kind;

namespace {

// Spends one spin per turn and pays by prize code. ButtonDown and ButtonUp time a hold, TapScene
// turns it into a spin setting, ClickSpin draws the winning slot before anything moves, and
// SpinTheWheel eases the face round and pays. It then raises mesReward_, and Update runs
// FinishTurn, which opens the page for a won box or card. allowTap_ and spinning_ keep a second
// turn from starting meanwhile; openDone_ makes the next tap go on.
struct WheelPrize {
    Kind kind;
    int amount;
};
// By prize code 0 to 11.
constexpr WheelPrize kPrizes[] = {
    {Kind::ScoreBoosters, 5}, {Kind::Keys, 5},         {Kind::Hoverboards, 15}, {Kind::ScoreBoosters, 1},
    {Kind::Coins, 2500},      {Kind::Hoverboards, 10}, {Kind::MysteryBoxes, 3}, {Kind::ScratchCards, 1},
    {Kind::Coins, 1000},      {Kind::MysteryBoxes, 1}, {Kind::Hoverboards, 5},  {Kind::Coins, 5000},
};
constexpr int kCodes = static_cast<int>(sizeof kPrizes / sizeof kPrizes[0]);

void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void PageSpinWheel::BindOperations(Operations<PageSpinWheel>& ops) {
    ops.Bind("CallStart", &PageSpinWheel::CallStart);
    ops.Bind("ButtonDown", &PageSpinWheel::ButtonDown);
    ops.Bind("ButtonUp", &PageSpinWheel::ButtonUp);
    ops.Bind("TapScene", &PageSpinWheel::TapScene);
    ops.Bind("ButtonHomeClick", &PageSpinWheel::ButtonHomeClick);
    ops.Bind("ClickSpin", &PageSpinWheel::ClickSpin);
    ops.Bind("PlayAnimationShow", &PageSpinWheel::PlayAnimationShow);
}

int PageSpinWheel::TurnsForHold(float seconds) {
    // The product in single precision, as the hold is counted: a hold of 0.1 s is exactly 0.5.
    const float product = seconds * 5.0f;
    // Ties go to the even side, so 0.5 gives 0. ButtonStay caps the hold at one second, so a tap
    // passes at most 5 to ClickSpin.
    return static_cast<int>(Mathf::RoundHalfEven(product));
}

// Finds the slot whose centre is nearest, slot k being centred on k times the slot width. With 12
// slots, 14 degrees is slot 0 and 15 is slot 1; 350 rounds up to 12, which the remainder brings
// back to 0. Negative angles are first moved into the 0 to 360 range, and no slots gives -1.
int PageSpinWheel::SlotAt(float degrees, int slots) {
    if (slots < 1) return -1;
    const double per = 360.0 / slots;
    double a = std::fmod(static_cast<double>(degrees), 360.0);
    if (a < 0) a += 360;
    const int k = static_cast<int>(std::floor(a / per + 0.5));
    return k % slots;
}

void PageSpinWheel::SetStatusButWheelSpin(GameObject* button) {
    if (!button) return;
    if (auto* status = button->GetComponent<ButtonStatus>()) {
        if (Modules::totalWheelSpin > 0)
            status->Enable();
        else
            status->Disable();
    }
}

float PageSpinWheel::FaceAngle() const {
    GameObject* face = contentWheel.get();
    return face ? face->transform()->localEulerAngles().z : 0.0f;
}

// Takes the slot count from the face's children, not from prize, so the answer matches a prize
// entry only while the two have the same length.
int PageSpinWheel::SlotUnderPointer() const {
    GameObject* face = contentWheel.get();
    if (!face) return -1;
    return SlotAt(FaceAngle(), static_cast<int>(face->transform()->childCount()));
}

void PageSpinWheel::RefreshCounts() {
    if (Label* keys = textKey.get()) keys->text = std::to_string(Modules::totalKey);
    if (Label* coins = textCoin.get()) coins->text = std::to_string(Modules::totalCoin);
    // The turn on offer is not counted, so a stock of one spin and a stock of none both show 0.
    if (Label* spins = textWheel.get())
        spins->text = std::to_string(std::max(0, Modules::totalWheelSpin - 1));
}

void PageSpinWheel::CallStart() {
    RewardPagesDump::Visit("containWheelSpin");
    mesReward_ = false;
    openDone_ = false;
    allowTap_ = true;
    startEffect_ = false;
    RefreshCounts();
    if (Label* status = textStatus.get()) {
        status->color = Color{1, 1, 1, 1};
        MessageTexts::Set(textStatus, AllLanguages::otherTapSpin(), MessageTexts::FontA());
    }
    if (SpritePtr board = GearIcons::ChangeIconHoverboard(""))
        for (const auto& icon : listSkisIcon)
            if (Image* image = icon.get()) image->sprite = board;
    Show(imgResult.get(), true);
    Show(containResult.get(), false);
    if (GameObject* border = borderWheel.get())
        if (auto* lights = border->GetComponent<BlinkLightWheel>()) lights->CallStart();
    spinning_ = false;
    const int slots = static_cast<int>(prize.size());
    // Whole-number division, exact only for slot counts that divide 360: 12 slots give 30 degrees,
    // 7 would give 51.
    anglePerItem_ = slots > 0 ? static_cast<float>(360 / slots) : 0.0f;
    Modules::PlayAudioClipLoop(Modules::audioBGWheelSpin, gameObject(), true, true);
    // SpinTheWheel schedules this 1.5 seconds after a result, and a quick tap can start the next
    // turn sooner; the old call must not play over it.
    CancelInvoke("PlayAnimationShow");
}

void PageSpinWheel::ButtonDown() {
    timeStay_ = 0;
    startEffect_ = true;
}

void PageSpinWheel::ButtonUp() {
    startEffect_ = false;
    TapScene();
}

// Moves only green and blue, so a negative delta turns the white text red and a positive one
// brings it back. A full second's hold reaches pure red, and the spin undoes it at twice the
// speed.
void PageSpinWheel::Tint(float delta) {
    if (Label* status = textStatus.get()) {
        Color c = status->color;
        c.g = std::clamp(c.g + delta, 0.0f, 1.0f);
        c.b = std::clamp(c.b + delta, 0.0f, 1.0f);
        c.a = 1;
        status->color = c;
    }
}

void PageSpinWheel::ButtonStay() {
    // A press during a turn or over a shown result neither charges the hold nor colours the text.
    if (!allowTap_ || openDone_) return;
    timeStay_ = std::min(timeStay_ + Time::deltaTime(), 1.0f);
    Tint(-Time::deltaTime());
}

void PageSpinWheel::Update() {
    if (startEffect_) ButtonStay();
    if (mesReward_) {
        // Lowered before FinishTurn runs, so each result is handled once.
        mesReward_ = false;
        FinishTurn();
    }
    if (Input::GetKeyDown(KeyCode::Escape)) ButtonHomeClick();
}

void PageSpinWheel::TapScene() {
    if (!allowTap_) return;
    if (openDone_) {
        Modules::PlayAudioClipFree(Modules::audioButton);
        if (Modules::totalWheelSpin >= 1)
            CallStart();
        else
            ButtonHomeClick();
        return;
    }
    // Without a spin to spend (or a wheel without slots) there is no turn to take.
    if (Modules::totalWheelSpin < 1 || prize.empty() || spinning_) return;
    allowTap_ = false;
    Modules::PlayAudioClipFree(Modules::audioOpenBox);
    Show(containResult.get(), true);
    Show(imgResult.get(), false);
    // ClickSpin refuses on the same conditions as the check above, and the two must stay in step:
    // a refusal here would leave taps shut with no turn to reopen them in FinishTurn.
    ClickSpin(TurnsForHold(timeStay_));
}

void PageSpinWheel::ClickSpin(int timeSpin) {
    if (spinning_ || Modules::totalWheelSpin < 1 || prize.empty()) return;
    // Covers a call that comes before CallStart has set the angle.
    if (anglePerItem_ <= 0) anglePerItem_ = static_cast<float>(360 / static_cast<int>(prize.size()));
    allowTap_ = false;
    TaskData::Report(TaskEvent::wheelSpin);
    const WheelSpin::Turn turn = WheelSpin::DrawTurn(timeSpin, static_cast<int>(prize.size()));
    randomTime_ = turn.randomTime;
    itemNumber_ = turn.itemNumber;
    // Raised before the routine starts, so a second call is already refused.
    spinning_ = true;
    StartRoutine(SpinTheWheel(turn.seconds(), turn.maxAngle(anglePerItem_)));
}

Routine PageSpinWheel::SpinTheWheel(float time, float maxAngle) {
    spinning_ = true;
    float elapsed = 0;
    const float start = FaceAngle();
    // maxAngle is a final angle, not a distance: from 90 to 1110 the face travels 1020 degrees.
    const float span = maxAngle - start;
    const AnimationCurve* curve = animationCurves.empty()
                                      ? nullptr
                                      : &animationCurves[static_cast<size_t>(
                                            Random::Range(0, static_cast<int>(animationCurves.size())))];
    while (elapsed < time) {
        WheelSpin::TurnFace(contentWheel.get(), start + span * WheelSpin::Eased(curve, elapsed / time));
        elapsed += Time::deltaTime();
        Tint(2 * Time::deltaTime());
        co_await NextFrame();
    }
    // The loop draws before it adds the frame's time, so its last step falls short of the end;
    // this sets the face exactly on the final angle, also when time is 0.
    WheelSpin::TurnFace(contentWheel.get(), start + span);
    spinning_ = false;
    // The slot number was drawn against the length of prize in ClickSpin, so the list must not
    // shrink while the wheel turns.
    codeResult_ = prize[static_cast<size_t>(itemNumber_)];
    {
        // The spin spent and the prize it won become lasting together.
        SaveLoadData::Batch batch;
        Modules::totalWheelSpin = std::max(0, Modules::totalWheelSpin - 1);
        Modules::SaveSpinWheel();
        HandleBonus(codeResult_);
    }
    RefreshCounts();
    if (Label* status = textStatus.get()) {
        status->color = Color{1, 1, 1, 1};
        MessageTexts::Set(textStatus, AllLanguages::otherTapContinue(), MessageTexts::FontA());
    }
    mesReward_ = true;
    if (audioEffect) Modules::PlayAudioClipFree(audioEffect);
    Invoke("PlayAnimationShow", 1.5f);
}

int PageSpinWheel::HandleBonus(int code) {
    // An unknown code in prize pays nothing, though the caller has already spent the spin.
    if (code < 0 || code >= kCodes) return 0;
    const WheelPrize& p = kPrizes[code];
    const int added = PrizeGrant::Add(p.kind, p.amount);
    PrizeGrant::Note("PageSpinWheel", p.kind, added);
    return added;
}

void PageSpinWheel::FinishTurn() {
    openDone_ = true;
    allowTap_ = true;
    GameObject* wheel = Modules::containWheelSpin.get();
    // These codes mirror kPrizes: 6 and 9 are the mystery boxes, 7 the scratch card. Reordering
    // that table means changing them here; other codes stay on the wheel and wait for a tap.
    if (codeResult_ == 6 || codeResult_ == 9) {
        Modules::nextPageOpenBoxOld = Modules::nextPageOpenBox;
        // Makes the box page return to the wheel when its boxes are done; it must be set before
        // the page opens, and the former route is put aside first.
        Modules::nextPageOpenBox = "WheelSpin";
        MenuPages::Open("ShowOpenBox", wheel);
    } else if (codeResult_ == 7) {
        Modules::nextPageScratchCardOld = Modules::nextPageScratchCard;
        Modules::nextPageScratchCard = "WheelSpin";
        MenuPages::OpenRoot(Modules::containScratchCard.get(), wheel);
    }
}

void PageSpinWheel::PlayAnimationShow() {
    if (GameObject* result = containResult.get())
        if (auto* animator = result->GetComponent<Animator>()) animator->SetTrigger("TriPlay");
}

void PageSpinWheel::ButtonHomeClick() {
    // Holds for Escape too: while the wheel turns the player cannot leave, so the spin reaches its
    // payout.
    if (!allowTap_) return;
    Modules::PlayAudioClipFree(Modules::audioButton);
    LeaveTo(Modules::nextPageWheelSpin, Modules::containWheelSpin.get());
}

void PageSpinWheel::LeaveTo(const std::string& name, GameObject* from) {
    RewardPagesDump::Visit(name.c_str());
    if (from) from->SetActive(false);
    if (name == "ShowOpenBox") {
        // Replaces the "WheelSpin" that FinishTurn may have left here; with no spins remaining,
        // the box page would otherwise send the player back through this same exit.
        Modules::nextPageOpenBox = "ShowAchievement";
        MenuPages::Open("ShowOpenBox", from);
    } else if (name == "ShowAchievement" || name == "ShopItems") {
        MenuPages::Open(name, from);
    } else {
        // "MenuGame", and the main page for a name that leads nowhere.
        MenuPages::ShowMainPage(from);
    }
}
