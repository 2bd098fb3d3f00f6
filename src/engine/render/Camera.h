// A perspective camera: what part of the world is drawn, which layers it sees and how the frame
// is cleared first. Screen points here are window pixels with the origin at the top left, the
// same as pointer positions from Input, so ScreenPointToRay(Input::mousePosition()) just works.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour<Camera> {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    uint32_t cullingMask = LayerMask::kEverything;
    float depth = 0.0f;  // cameras draw from low depth to high

    Camera();
    Camera(const Camera& o);
    ~Camera() override;

    // The first active, enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();
    // Active, enabled cameras in drawing order (depth, then creation). Fills `out`.
    static void AllEnabled(std::vector<Camera*>& out);

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0; }

    float aspect() const;  // of the screen
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;

    // x, y in screen pixels (top left origin); z the distance in front of the camera (negative
    // behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screen) const;
};

}  // namespace engine
