// CameraController: the run's follow camera. It waits for the menu-to-run camera animation to
// reach its end state, then trails the playing hero at an offset with a smoothing time, lowering
// itself as the hero climbs on the ground so the hero stays in the frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CameraController : public engine::Behaviour<CameraController> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // After the hero and the chaser, and after every other late step of the frame (the track's).
    static constexpr int kExecutionOrder = 200;
    // The camera animator's state at the end of the menu-to-run animation.
    static constexpr const char* kStateMenuRun = "CameraMenuRun";

    float timeFollow = 0.15f;
    float originTimeFollow = 0.15f;
    engine::Vector3 originDeltaPoint;
    engine::Vector3 originDeltaAngle;
    engine::Vector3 originPoint;
    engine::Vector3 originAngle;
    engine::Vector3 deltaPoint;
    engine::Vector3 deltaAngle;
    bool mesStartFollow = false;
    ObjectRef objectFollow;
    float heightBasic = -1;
    float heightUnder = -20.7f;
    float numConver = 3.5f;
    float heightMaxAllow = 15;
    bool allowFollow = true;

    static void BindOperations(engine::Operations<CameraController>& ops);
    int ExecutionOrder() const override { return kExecutionOrder; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void CallStart();
    void ResetPointAngle();
    void CheckDoneAnimation();
    void SetPointAngle(engine::Vector3 point, engine::Vector3 angle, float timeStay, float newTimeFollow);
    void StartAllowFollow();
    void StopAllowFollow();
    void ResetTimeFollow();
    void ResetDeltaPoint();
    void UpdateDeltaPoint(engine::Vector3 addPoint, engine::Vector3 addAngle);
    float GetHeightBasicNow() const;
    void SetObjectFollow(engine::GameObject* object) { objectFollow = object; }
    float GetOriginTimeFollow() const { return originTimeFollow; }
};
