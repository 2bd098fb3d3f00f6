// CameraController: the menu-to-run hand-over and the smoothed follow of the hero.
#include "run/chaser/CameraController.h"

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "run/hero/HeroController.h"
#include "state/Modules.h"

using namespace engine;

// Moves the camera through two phases. CheckDoneAnimation polls the animator until the menu
// animation has reached its end state, then hands the camera to LateUpdate, which trails
// objectFollow by deltaPoint and deltaAngle. Following needs both mesStartFollow, set by that
// hand-over, and allowFollow, which SetPointAngle drops to hold a fixed view. CallStart returns
// everything to the first phase.
void CameraController::BindOperations(Operations<CameraController>& ops) {
    ops.Bind("CallStart", &CameraController::CallStart);
    ops.Bind("CheckDoneAnimation", &CameraController::CheckDoneAnimation);
    ops.Bind("StartAllowFollow", &CameraController::StartAllowFollow);
    ops.Bind("StopAllowFollow", &CameraController::StopAllowFollow);
    ops.Bind("ResetTimeFollow", &CameraController::ResetTimeFollow);
    ops.Bind("ResetDeltaPoint", &CameraController::ResetDeltaPoint);
}

void CameraController::Awake() {
    // The configured smoothing time is kept here, so that ResetTimeFollow and CallStart can undo a
    // temporary one.
    originTimeFollow = timeFollow;
}

void CameraController::OnEnable() {
    Invoke("CheckDoneAnimation", 0.1f);
}

void CameraController::OnDisable() {
    CancelInvoke();
}

void CameraController::CallStart() {
    // Drops the check OnEnable may have pending, so that only one polling chain runs, and any
    // StartAllowFollow left from an earlier view.
    CancelInvoke();
    deltaPoint = Vector3::zero();
    deltaAngle = Vector3::zero();
    // Back in the menu animation: following with the offsets just cleared would put the camera
    // inside the hero until the animation ends again.
    mesStartFollow = false;
    allowFollow = true;
    ResetPointAngle();
    timeFollow = originTimeFollow;
    Invoke("CheckDoneAnimation", 0.1f);
}

void CameraController::ResetPointAngle() {
    transform()->SetPositionAndRotation(originPoint, Quaternion::Euler(originAngle));
}

void CameraController::CheckDoneAnimation() {
    Animator* animator = GetComponent<Animator>();
    if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName(kStateMenuRun)) {
        objectFollow = Modules::mainCharacter;
        animator->SetEnabled(false);
        mesStartFollow = true;
        // originPoint serves twice: ResetPointAngle uses it as a world position, and from here on
        // it is the offset from the hero.
        deltaPoint = originDeltaPoint = originPoint;
        deltaAngle = originDeltaAngle = originAngle;
        return;
    }
    // Not there yet: asks again in a tenth of a second until the state matches.
    Invoke("CheckDoneAnimation", 0.1f);
}

float CameraController::GetHeightBasicNow() const {
    const GameObject* followed = objectFollow.get();
    if (followed && followed->transform()->position().y < heightBasic) return heightUnder;
    return heightBasic;
}

void CameraController::LateUpdate() {
    GameObject* followed = objectFollow.get();
    if (!mesStartFollow || !allowFollow || !followed) return;

    Vector3 offset = deltaPoint;
    const Vector3 angle = deltaAngle;
    const Vector3 at = followed->transform()->position();

    const HeroController* hero = followed->GetComponent<HeroController>();
    const bool riding = Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::useJetBall;
    if (!riding && Modules::statusGame != StatusGame::flyScene && hero && !hero->hideMeshBonus &&
        !Modules::allowUseHoverbike) {
        // On the ground the camera sinks a little as the hero climbs, keeping the hero framed.
        const float h = GetHeightBasicNow();
        // With h = -1 and the hero at y = 6, the offset drops by 7 / 3.5 = 2, so the camera rises
        // 5 while the hero rises 7. From h + 15 upward the full offset applies.
        if (at.y < h + heightMaxAllow) offset.y = deltaPoint.y - (at.y - h) / numConver;
    }

    const Vector3 targetPoint = at + offset;
    const Quaternion targetRotation = Quaternion::Euler(followed->transform()->eulerAngles() + angle);
    // Zero means no smoothing: the camera snaps to its target, and the division below is never
    // reached with 0.
    if (timeFollow == 0) {
        transform()->SetPositionAndRotation(targetPoint, targetRotation);
        return;
    }
    // A frame of 0.03 s with timeFollow 0.15 covers a fifth of the remaining way; a frame longer
    // than timeFollow is clamped to all of it.
    const float t = Mathf::Clamp01(Time::deltaTime() / timeFollow);
    transform()->SetPositionAndRotation(Vector3::Lerp(transform()->position(), targetPoint, t),
                                        Quaternion::Slerp(transform()->rotation(), targetRotation, t));
}

void CameraController::SetPointAngle(Vector3 point, Vector3 angle, float timeStay, float newTimeFollow) {
    allowFollow = false;
    timeFollow = newTimeFollow;
    transform()->SetPositionAndRotation(point, Quaternion::Euler(angle));
    // A timer from an earlier call would otherwise end this stay too soon. newTimeFollow stays in
    // force after the stay, until ResetTimeFollow or CallStart.
    CancelInvoke("StartAllowFollow");
    Invoke("StartAllowFollow", timeStay);
}

void CameraController::StartAllowFollow() {
    allowFollow = true;
}

void CameraController::StopAllowFollow() {
    allowFollow = false;
}

void CameraController::ResetTimeFollow() {
    timeFollow = originTimeFollow;
}

void CameraController::ResetDeltaPoint() {
    deltaPoint = originDeltaPoint;
    deltaAngle = originDeltaAngle;
}

void CameraController::UpdateDeltaPoint(Vector3 addPoint, Vector3 addAngle) {
    deltaPoint += addPoint;
    deltaAngle += addAngle;
}
