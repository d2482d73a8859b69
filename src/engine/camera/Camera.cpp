/*
 * Converts points between world, viewport and pixel space for a perspective camera, and finds the
 * main one. The forward path goes through the view and projection matrices; the way back scales
 * the view direction by the field of view and aspect directly, with no matrix inverse, and rays
 * are built from two such points.
 */
#include "engine/camera/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

Camera* Camera::Main() {
    World* w = World::Current();
    if (!w) return nullptr;
    Camera* found = nullptr;
    w->ForEachObjectOfType<Camera>([&](Camera* c) {
        if (c->isMain && c->Enabled()) found = c;
        return found == nullptr;
    });
    return found;
}

// Sizes below 1 become 1, which keeps the divisions by width and height defined.
void Camera::SetPixelSize(int width, int height) {
    pixelWidth = width > 0 ? width : 1;
    pixelHeight = height > 0 ? height : 1;
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Built from position and rotation only, so the object's scale does not affect the view.
    Matrix4 world = glm::translate(Matrix4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

Matrix4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(fieldOfView * Math::Deg2Rad, Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    Vector4 clip = ProjectionMatrix() * view;
    // A point level with the camera has w near 0; the substitute avoids dividing by zero.
    float w = std::fabs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth, v.y * pixelHeight, v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    float ndcX = screen.x / pixelWidth * 2.0f - 1.0f;
    float ndcY = screen.y / pixelHeight * 2.0f - 1.0f;
    // Half the view height at distance 1: with 60 degrees it is 0.577, so the top edge at z = 10
    // lies 5.77 above the centre.
    float tanHalf = std::tan(fieldOfView * Math::Deg2Rad * 0.5f);
    Vector3 local{ndcX * tanHalf * Aspect() * screen.z, ndcY * tanHalf * screen.z, screen.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Both points share a pixel, so their difference runs along the line of sight; the ray starts
    // on the near plane.
    Vector3 far = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
    return {origin, Math::Normalized(far - origin)};
}

}  // namespace Engine
