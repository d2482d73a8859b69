/*
 * Stores each node's local position, rotation and scale, and caches its world matrix and rotation.
 * Setters write local values and mark the subtree dirty; the next world read recomputes the node,
 * first bringing its ancestors up to date. World-space setters convert into the parent's space and
 * then follow the same path. A clean node must never sit below a dirty one, because MarkDirty
 * stops at the first dirty node.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Engine {

void Transform::MarkDirty() {
    // A dirty node never has clean descendants, so the walk stops at the first dirty one.
    if (dirty) return;
    dirty = true;
    if (changeLog) {
        changeLog->push_back(this);
        // Cleared after one entry, so later changes don't list this node again until a log is set
        // anew.
        changeLog = nullptr;
    }
    for (Transform* c : children) c->MarkDirty();
}

void Transform::Recompute() const {
    // Applied right to left: scale, then rotation, then translation.
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(Matrix4(1.0f), localScale);
    if (parent) {
        // Recurses upwards only as far as the nearest clean ancestor, and leaves the parent clean
        // before this node is.
        localToWorld = parent->LocalToWorldMatrix() * local;
        // Kept apart from the matrix, whose axes also carry scale; normalising stops rounding
        // drift down long chains.
        worldRotation = glm::normalize(parent->Rotation() * localRotation);
    } else {
        localToWorld = local;
        worldRotation = localRotation;
    }
    dirty = false;
}

const Matrix4& Transform::LocalToWorldMatrix() const {
    if (dirty) Recompute();
    return localToWorld;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition = p;
    localRotation = glm::normalize(q);
    MarkDirty();
}

Vector3 Transform::Position() const { return Vector3(LocalToWorldMatrix()[3]); }

Quaternion Transform::Rotation() const {
    if (dirty) Recompute();
    return worldRotation;
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate under a rotated,
// unevenly scaled hierarchy.
Vector3 Transform::LossyScale() const {
    Vector3 s = localScale;
    for (Transform* p = parent; p; p = p->parent) s *= p->localScale;
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition = parent ? Vector3(parent->WorldToLocalMatrix() * Vector4(p, 1.0f)) : p;
    MarkDirty();
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * q : q);
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f)); }
// A w of 0 leaves out the translation, while rotation and scale still apply.
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(LocalToWorldMatrix() * Vector4(v, 0.0f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(WorldToLocalMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion r = Math::Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace) SetRotation(r * Rotation());
    else SetLocalRotation(localRotation * r);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    Vector3 d = worldPoint - Position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (Math::SqrMagnitude(d) < 1e-12f) return;
    SetRotation(Math::LookRotation(d, up));
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return true;
    // Refuses a cycle. IsChildOf counts the node itself, so this also stops it becoming its own
    // parent.
    if (newParent && newParent->IsChildOf(*this)) return false;
    Vector3 worldPos{};
    Quaternion worldRot{};
    Vector3 worldScale{};
    // Read before relinking, since these values depend on the old parent.
    if (worldPositionStays) {
        worldPos = Position();
        worldRot = Rotation();
        worldScale = LossyScale();
    }
    bool wasActive = owner.ActiveInHierarchy();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    dirty = false;  // force the walk below to reach every descendant
    MarkDirty();
    if (worldPositionStays) {
        // Needs the new link in place, because the conversion uses the new parent's matrices.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent ? parent->LossyScale() : Math::One;
        // World scale 6 under a parent scale of 2 gives 3; under a parent scale of 0 it stays 6.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
        SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)});
    }
    // Comes last, so the owner sees the final parent and transform.
    owner.OnParentChanged(wasActive);
    return true;
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& v = parent->children;
    std::erase(v, this);
    // The index counts the list without this node: moving A to 1 in A, B, C gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}

// The size is one too many once this node is taken out; the clamp in SetSiblingIndex corrects it.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent ? parent->children.size() : 0)); }

// Looks for one direct child per path part, so "Arm/Hand" needs Hand right below Arm. The first
// child of a name is taken without backtracking to a namesake. An empty path returns this node.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children) {
            if (c->owner.Name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
        // A trailing slash leaves an empty rest, so "Arm/" finds the same node as "Arm".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

// SetParent takes each child out of the list, which ends the loop; world placement is kept.
void Transform::DetachChildren() {
    while (!children.empty()) children.back()->SetParent(nullptr, true);
}

}  // namespace Engine
