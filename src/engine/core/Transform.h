#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// Position, rotation and scale of a scene object, relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner; }

    // Local pose.
    const Vector3& LocalPosition() const { return localPosition; }
    const Quaternion& LocalRotation() const { return localRotation; }
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const { return Math::EulerAngles(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Math::Euler(degrees)); }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World pose.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Math::Euler(degrees)); }

    Vector3 Forward() const { return Rotation() * Math::Forward; }
    Vector3 Right() const { return Rotation() * Math::Right; }
    Vector3 Up() const { return Rotation() * Math::Up; }
    void SetForward(const Vector3& f) { SetRotation(Math::LookRotation(f, Math::Up)); }

    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

    // Local to world: points get position, rotation and scale; directions only rotation;
    // vectors rotation and scale.
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    // Turns forward toward the point; up as close to `up` as possible. Nothing when already there.
    void LookAt(const Vector3& worldPoint, const Vector3& up = Math::Up);
    void LookAt(const Transform& target, const Vector3& up = Math::Up) { LookAt(target.Position(), up); }

    // Hierarchy.
    Transform* Parent() const { return parent; }
    // With worldPositionStays the world pose is kept, otherwise the local one. Refuses cycles.
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    size_t ChildCount() const { return children.size(); }
    Transform* GetChild(size_t index) const { return index < children.size() ? children[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Direct child by name, or a path "a/b/c".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    Transform* Root();
    void DetachChildren();

    // For a system that mirrors world poses (physics), so that it need not look at every still
    // object each step: the next change of this world pose, its own or a parent's, appends this
    // transform once to `log`. Watch again after reading the pose to hear of the next; null stops.
    void WatchChanges(std::vector<Transform*>* log) { changeLog = log; }

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void Recompute() const;

    GameObject& owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition{0.0f};
    Quaternion localRotation = Math::Identity;
    Vector3 localScale{1.0f};
    mutable Matrix4 localToWorld{1.0f};
    mutable Quaternion worldRotation = Math::Identity;
    mutable bool dirty = true;
    std::vector<Transform*>* changeLog = nullptr;
};

}  // namespace Engine
