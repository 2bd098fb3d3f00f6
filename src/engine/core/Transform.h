// Transform: the placement of a GameObject in its parent's space and its place in the hierarchy.
// Local values are plain fields; world values are computed on demand through the parents. The
// world matrix is kept between calls and made again only when this transform's local values or
// any parent's world matrix changed since (each computed matrix gets a new stamp, so a change
// anywhere above reaches the whole subtree without walking it).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class Space { Self, World };

class Transform final : public Component {
  public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    Transform* parent() const { return parent_; }
    // Keeps the world placement by default, like moving an object in an editor.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by relative path ("A/B/C"); inactive children are found too.
    Transform* Find(std::string_view path) const;
    // A descendant by name, depth first, pre-order (not this transform itself).
    Transform* FindDeep(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
    void SetPositionAndRotation(Vector3 p, Quaternion r) {
        SetPosition(p);
        SetRotation(r);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const { return CachedWorld(); }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    Vector3 TransformVector(Vector3 local) const { return localToWorldMatrix().MultiplyVector(local); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target) { LookAt(target->position()); }

    Component* CloneComponent() const override { return nullptr; }  // copied with its object

  private:
    friend class GameObject;
    friend class World;
    void RemoveChild(Transform* c);
    const Matrix4x4& CachedWorld() const;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The world matrix as last computed, from these local values and the parent's matrix of
    // that stamp; stamp 0 means none yet.
    struct WorldCache {
        Matrix4x4 world;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        uint64_t stamp = 0;
        uint64_t parentStamp = 0;
    };
    mutable WorldCache cache_;
};

}  // namespace engine
