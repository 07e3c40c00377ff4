/*
 * Enlists enabled cameras with the render system and converts between world, viewport and screen
 * space. GetPixelRect yields the aspect, and ViewSizeAt the extent of the view at a distance,
 * which lets perspective and orthographic cameras share the same point conversions. Screen points
 * go back through the viewport to become rays. Results are worked out anew on each call from the
 * current fields, transform and screen size.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/fields.h"
#include "engine/render/pipeline/render_system.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    RunWide<RenderSystem>().cameras.ForEach([&](Camera& camera) {
        // The walk goes on after a match, so the check on `main` is what keeps the first one. With
        // no match the result is null.
        if (!main && camera.GetGameObject()->Tag() == "MainCamera") main = &camera;
    });
    return main;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("nearClipPlane", nearClipPlane);
    fields("farClipPlane", farClipPlane);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("depth", depth);
    fields("cullingMask", cullingMask);
    fields("clearFlags", clearFlags);
    fields("backgroundColor", backgroundColor);
    fields("rect", rect);
    fields("targetTexture", targetTexture);
    fields("resolutionScale", resolutionScale);
    fields("samples", samples);
    fields("isStill", isStill);
}

void Camera::OnEnable() {
    RunWide<RenderSystem>().cameras.Add(this);
}

void Camera::OnDisable() {
    RunWide<RenderSystem>().cameras.Remove(this);
}

void Camera::Render() {
    if (targetTexture) RunWide<RenderSystem>().DrawNow(*this);
}

Rect Camera::GetPixelRect() const {
    if (targetTexture) return {0, 0, targetTexture->Size().x, targetTexture->Size().y};
    // Edges are rounded rather than sizes, so that neighbouring cameras leave no gap.
    const Vector2 low = glm::round(rect.Min() * Screen::Size()), high = glm::round(rect.Max() * Screen::Size());
    // On a screen 101 pixels wide, two halves that meet at 0.5 round the same 50.5 to the same
    // edge, so their widths add up to 101. A sliver that rounds to nothing still gets one pixel.
    return {low.x, low.y, std::max(high.x - low.x, 1.0f), std::max(high.y - low.y, 1.0f)};
}

float Camera::Aspect() const {
    const Rect pixels = GetPixelRect();
    return pixels.width / std::max(pixels.height, 1.0f);
}

Matrix4 Camera::CameraToWorld() const {
    return TRS(GetTransform()->Position(), GetTransform()->Rotation(), Vector3(1));
}

Matrix4 Camera::ProjectionMatrix() const {
    // Both projections are left-handed, with +z forward, and map depth to -1 to 1 as OpenGL clip
    // space expects.
    if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * Deg2Rad, Aspect(), nearClipPlane, farClipPlane);
    // Any distance would do here, since an orthographic view has the same size at all of them.
    const Vector2 half = ViewSizeAt(0) * 0.5f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Matrix4 Camera::ViewProjection() const {
    return ProjectionMatrix() * glm::inverse(CameraToWorld());
}

Vector2 Camera::ViewSizeAt(float distance) const {
    // At 90 degrees and distance 10 the height is 2 * 10 * tan(45°) = 20. A perspective size is 0
    // at distance 0 and negative behind the camera.
    const float height = 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * Deg2Rad / 2));
    return {height * Aspect(), height};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = GetTransform()->InverseTransformDirection(point - GetTransform()->Position());
    const Vector2 size = ViewSizeAt(local.z);
    // A point level with a perspective camera has no view size to divide by and gives zero. For
    // other points z is kept, and is negative behind the camera.
    return size.y == 0 ? Vector3(0) : Vector3(Vector2(local) / size + 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    return CameraToWorld() * Vector4((Vector2(point) - 0.5f) * ViewSizeAt(point.z), point.z, 1);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 viewport = WorldToViewportPoint(point);
    const Rect pixels = GetPixelRect();
    return {pixels.Min() + Vector2(viewport) * pixels.Size(), viewport.z};
}

Vector2 Camera::ScreenToViewportPoint(Vector2 point) const {
    const Rect pixels = GetPixelRect();
    return (point - pixels.Min()) / pixels.Size();
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // The difference is how much the view widens per unit of distance. For an orthographic camera
    // it is zero, so its rays all run straight ahead and differ only in their origin.
    const Vector3 local((point - 0.5f) * (ViewSizeAt(1) - ViewSizeAt(0)), 1);
    return {ViewportToWorldPoint({point, nearClipPlane}), GetTransform()->TransformDirection(glm::normalize(local))};
}

}  // namespace Engine
