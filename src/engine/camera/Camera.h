#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The rendering camera: a perspective view along its object's forward (+Z).
// Screen points are in pixels with the origin at the bottom-left corner; z is the distance in front
// of the camera along its forward.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.53f, 0.78f, 0.92f, 1.0f};

    // The camera drawn to the screen: the first enabled camera marked main, in creation order.
    static Camera* Main();
    bool isMain = true;

    // Size of the target in pixels; the renderer keeps it in step with the window.
    void SetPixelSize(int width, int height);
    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }
    float Aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1.0f; }

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // Inverse of WorldToScreenPoint: z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Ray ScreenPointToRay(const Vector2& screen) const;

private:
    int pixelWidth = 720;
    int pixelHeight = 1280;
};

}  // namespace Engine
