// Camera matrices and screen conversions, and the list of cameras the renderer draws.
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& All() {
    // Never destroyed: components still alive when the program exits unregister after statics go.
    static auto* all = new std::vector<Camera*>();
    return *all;
}
}  // namespace

Camera::Camera() {
    All().push_back(this);
}
Camera::Camera(const Camera& o)
    : Behaviour<Camera>(o),
      fieldOfView(o.fieldOfView),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      clearFlags(o.clearFlags),
      backgroundColor(o.backgroundColor),
      cullingMask(o.cullingMask),
      depth(o.depth) {
    All().push_back(this);
}
Camera::~Camera() {
    std::erase(All(), this);
}

Camera* Camera::main() {
    for (Camera* c : All())
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::AllEnabled(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : All())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (a handful of cameras).
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
}

Matrix4x4 Camera::projectionMatrix() const {
    // Guard against content that sets a degenerate frustum: the matrix would be full of NaNs.
    float n = std::max(nearClipPlane, 1e-4f);
    float f = std::max(farClipPlane, n * 1.001f);
    float fov = std::clamp(fieldOfView, 1e-2f, 179.0f);
    return Matrix4x4::Perspective(fov, aspect(), n, f);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    return Matrix4x4::View(t->position(), t->rotation());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Matrix4x4 view = worldToCameraMatrix();
    Vector3 v = view.MultiplyPoint(world);
    Matrix4x4 proj = projectionMatrix();
    float cx = proj.at(0, 0) * v.x, cy = proj.at(1, 1) * v.y, w = -v.z;
    float ndcX = w != 0 ? cx / w : 0, ndcY = w != 0 ? cy / w : 0;
    return {(ndcX * 0.5f + 0.5f) * static_cast<float>(Screen::width()),
            (0.5f - ndcY * 0.5f) * static_cast<float>(Screen::height()), w};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Matrix4x4 proj = projectionMatrix();
    float ndcX = screen.x / static_cast<float>(std::max(1, Screen::width())) * 2.0f - 1.0f;
    float ndcY = 1.0f - screen.y / static_cast<float>(std::max(1, Screen::height())) * 2.0f;
    // A direction in the camera's own space (looking along +z there) turned into the world.
    Vector3 local{ndcX / proj.at(0, 0), ndcY / proj.at(1, 1), 1.0f};
    const Transform* t = transform();
    Vector3 dir = (t->rotation() * local).normalized();
    return {t->position() + dir * std::max(nearClipPlane, 0.0f), dir};
}

}  // namespace engine
