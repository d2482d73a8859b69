/*
 * Computes an element's rectangle and its matrix to the canvas target, and answers corner and
 * point queries from them. ApplyLayout needs the parent's rectangle and matrix, so a parent is
 * laid out before its children. It also records the inputs it used, which IsLayoutDirty compares
 * with the current ones, so an edited field changes no query result until the next ApplyLayout.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

void RectTransform::Awake() { UiSystem::NoteComponentsChanged(); }
void RectTransform::OnDestroy() { UiSystem::NoteComponentsChanged(); }

void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) return;
    // The anchors' span already gives part of the size: with anchors 0 to 1, a parent 800 wide and
    // size 600, sizeDelta becomes -200. Before the first layout parentSize is zero, so sizeDelta
    // is the size itself.
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize[axis];
}

RectTransform::Inputs RectTransform::CurrentInputs() const {
    const Transform& t = GetTransform();
    return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, t.LocalScale(), t.LocalRotation()};
}

bool RectTransform::IsLayoutDirty(const Canvas* owner) const {
    const Transform& t = GetTransform();
    const Inputs& l = laidOutFrom;
    // After ClearLayout the canvas is null, so the element is dirty for a real owner even if no
    // field changed.
    return canvas != owner || anchoredPosition != l.anchoredPosition || sizeDelta != l.sizeDelta ||
           anchorMin != l.anchorMin || anchorMax != l.anchorMax || pivot != l.pivot || t.LocalScale() != l.scale ||
           t.LocalRotation() != l.rotation;
}

void RectTransform::ApplyLayout(const glm::mat3& parentToTarget, const UiRect& parentRect, Canvas* owner) {
    canvas = owner;
    laidOutFrom = CurrentInputs();
    parentSize = parentRect.Size();
    Vector2 aMin = parentRect.min + anchorMin * parentSize;
    Vector2 aMax = parentRect.min + anchorMax * parentSize;
    Vector2 size = (aMax - aMin) + sizeDelta;
    Vector2 pivotPoint = aMin + (aMax - aMin) * pivot + anchoredPosition;
    // A 200 by 100 element with pivot (0.5, 0) runs from (-100, 0) to (100, 100).
    rect.min = -pivot * size;
    rect.max = rect.min + size;

    // Scale and rotation about the pivot; the 2D image of the 3D axes, so a turn about Z is
    // exact and a flip about X or Y shows as a mirror.
    const Transform& t = GetTransform();
    Vector3 s = t.LocalScale();
    Vector3 ax = t.LocalRotation() * Vector3{s.x, 0.0f, 0.0f};
    Vector3 ay = t.LocalRotation() * Vector3{0.0f, s.y, 0.0f};
    glm::mat3 local{1.0f};
    local[0] = {ax.x, ax.y, 0.0f};
    local[1] = {ay.x, ay.y, 0.0f};
    local[2] = {pivotPoint.x, pivotPoint.y, 1.0f};
    toTarget = parentToTarget * local;
    float det = glm::determinant(toTarget);
    // A zero scale collapses the element: it covers no point.
    fromTarget = std::fabs(det) > 1e-12f ? glm::inverse(toTarget) : glm::mat3(0.0f);
}

Vector2 RectTransform::TransformToTarget(Vector2 local) const {
    Vector3 p = toTarget * Vector3{local.x, local.y, 1.0f};
    return {p.x, p.y};
}

std::array<Vector2, 4> RectTransform::TargetCorners() const {
    return {TransformToTarget(rect.min), TransformToTarget({rect.max.x, rect.min.y}), TransformToTarget(rect.max),
            TransformToTarget({rect.min.x, rect.max.y})};
}

UiRect RectTransform::TargetRect() const {
    auto c = TargetCorners();
    // Starts from a real corner, as a zero rectangle would pull the origin into the box.
    UiRect r{c[0], c[0]};
    for (auto& p : c) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

bool RectTransform::ContainsTargetPoint(Vector2 p) const {
    // An affine inverse has 1 here, so 0 marks the zero matrix of a collapsed element. Without
    // this test each point would map to the pivot and could count as inside.
    if (fromTarget[2][2] == 0.0f) return false;
    Vector3 l = fromTarget * Vector3{p.x, p.y, 1.0f};
    return rect.Contains({l.x, l.y});
}

}  // namespace Engine
