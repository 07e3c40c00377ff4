/*
 * Keeps a screen canvas fitted to the window or its camera's view, and maps points between screen
 * and world. Questions of mode and camera go to the outermost canvas, which RootCanvas finds and
 * caches for one version of the hierarchy. Fit sizes and places that canvas unless it is in world
 * space. The conversions use the pose that Fit last set, or a camera when the root does not cover
 * the screen.
 */
#include "engine/ui/canvas.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/ui/drawing/canvas_system.h"
#include "engine/ui/drawing/canvas_tree.h"

namespace Engine {
namespace {

/// How far before a screen canvas the pointer's ray starts, in the canvas's units.
constexpr float PointerHeight = 1000;

void SetWorldPose(Transform& transform, Vector3 position, Quaternion rotation, float scale) {
    const Vector3 parentScale = transform.Parent() ? transform.Parent()->LossyScale() : Vector3(1);
    // No local scale can make up for a parent scale of zero, so the pose stays as it is. Otherwise
    // a world scale of 2 under a parent scaled by 4 becomes a local 0.5.
    if (parentScale.x == 0 || parentScale.y == 0 || parentScale.z == 0) return;
    // Writing an unchanged pose would have every matrix below computed again.
    if (transform.LocalScale() != scale / parentScale) transform.SetLocalScale(scale / parentScale);
    if (transform.Rotation() != rotation) transform.SetRotation(rotation);
    if (transform.Position() != position) transform.SetPosition(position);
}

}  // namespace

Canvas::Canvas() : tree(std::make_unique<CanvasTree>(*this)) {}
// Defined here, where CanvasTree is complete, because the header only declares it and unique_ptr
// must delete it.
Canvas::~Canvas() = default;

void Canvas::ForceUpdateCanvases() {
    RunWide<CanvasSystem>().UpdateLayout();
}

void Canvas::Describe(Fields& fields) {
    fields("renderMode", renderMode);
    fields("worldCamera", worldCamera);
    fields("planeDistance", planeDistance);
    fields("sortingOrder", sortingOrder);
    fields("overrideSorting", overrideSorting);
    fields("drawInFront", drawInFront);
}

void Canvas::OnFieldsChanged() {
    // The rectangles below have their sizes before any component wakes.
    rectTransform = RectTransform::Of(GetGameObject());
    Fit();
}

void Canvas::OnEnable() {
    rectTransform = RectTransform::Of(GetGameObject());
    RunWide<CanvasSystem>().Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    RunWide<CanvasSystem>().Remove(*this);
}

void Canvas::OnTransformParentChanged() {
    // The change is announced before fitting because Fit asks RootCanvas, which keeps its cached
    // answer while the hierarchy version stays the same.
    CanvasSystem::HierarchyChanged();
    Fit();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode = mode;
    Fit();
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    worldCamera = camera;
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance = distance;
    Fit();
}

Canvas& Canvas::RootCanvas() {
    const std::uint64_t version = RunWide<CanvasSystem>().HierarchyVersion();
    // The cache holds only for the same hierarchy version and an active canvas. Otherwise the
    // search starts at the parent object, and the canvas found there asks above itself in turn, so
    // the answer is the outermost one.
    if (!rootCanvas || rootVersion != version || !IsActiveAndEnabled()) {
        const GameObject* parent = GetGameObject()->ParentObject();
        const Ref<Canvas> above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        rootCanvas = above ? &above->RootCanvas() : this;
        rootVersion = version;
    }
    return *rootCanvas;
}

RenderMode Canvas::EffectiveMode() {
    const Canvas& root = RootCanvas();
    const bool hasCamera = root.worldCamera && root.worldCamera->IsActiveAndEnabled();
    return root.renderMode == RenderMode::ScreenSpaceCamera && !hasCamera ? RenderMode::ScreenSpaceOverlay
                                                                          : root.renderMode;
}

Ref<Camera> Canvas::EventCamera() {
    if (EffectiveMode() == RenderMode::ScreenSpaceOverlay) return {};
    const Canvas& root = RootCanvas();
    return root.worldCamera ? root.worldCamera : Camera::Main();
}

Rect Canvas::ScreenArea() {
    // This reads the canvas's own camera, so it must be called on a root, for which EffectiveMode
    // has just found the camera present.
    if (EffectiveMode() == RenderMode::ScreenSpaceCamera) return worldCamera->GetPixelRect();
    return RectBetween(Vector2(0), Screen::Size());
}

void Canvas::Fit() {
    if (!rectTransform) return;
    Transform& transform = *GetTransform();
    if (&RootCanvas() != this || renderMode == RenderMode::WorldSpace) {
        // The reset happens only on the change from covering the screen, so later calls leave a
        // world canvas's own pose alone.
        if (!std::exchange(coversScreen, false)) return;
        transform.SetLocalPosition(Vector3(0));
        transform.SetLocalRotation(IdentityRotation);
        transform.SetLocalScale(Vector3(1));
        rectTransform->Drive(std::nullopt);
        return;
    }

    const Rect area = ScreenArea();
    const Vector2 pixels = glm::max(area.Size(), Vector2(1));
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->ScaleFactor(pixels) : 1;
    // For a 1920x1080 area and the scaler's default 1280x720 reference the scale is 1.5, and the
    // canvas measures 1280x720 units.
    const Vector2 size = pixels / scale;
    coversScreen = true;
    rectTransform->Drive(size);
    if (EffectiveMode() == RenderMode::ScreenSpaceOverlay) {
        SetWorldPose(transform, {area.Center(), 0}, IdentityRotation, scale);
        return;
    }
    const Transform& eye = *worldCamera->GetTransform();
    // Anything nearer than the near plane would be cut away: a distance of 0.1 with that plane at
    // 0.3 becomes 0.303.
    const float distance = std::max(planeDistance, worldCamera->NearClipPlane() * 1.01f);
    SetWorldPose(transform, eye.Position() + eye.Forward() * distance, eye.Rotation(),
                 worldCamera->ViewSizeAt(distance).y / size.y);
}

std::optional<Ray> Canvas::ScreenPointToRay(Vector2 screenPosition) {
    Canvas& root = RootCanvas();
    if (!root.coversScreen) {
        const Ref<Camera> camera = EventCamera();
        return camera ? std::optional(camera->ScreenPointToRay(screenPosition)) : std::nullopt;
    }
    // Through the canvas's own pose, which lags behind a camera that has moved since the last layout step.
    const Rect area = root.ScreenArea();
    // The offset from the centre becomes a fraction of the area, then canvas units: x = 1440 in a
    // 1920 wide area is 0.25, or 320 units on a canvas 1280 wide.
    const Vector2 point = (screenPosition - area.Center()) / area.Size() * root.rectTransform->Size();
    return Ray{root.GetTransform()->TransformPoint({point, -PointerHeight}), root.GetTransform()->Forward()};
}

std::optional<Vector2> Canvas::WorldToScreenPoint(Vector3 point) {
    Canvas& root = RootCanvas();
    if (!root.coversScreen) {
        const Ref<Camera> camera = EventCamera();
        return camera ? std::optional<Vector2>(camera->WorldToScreenPoint(point)) : std::nullopt;
    }
    const Rect area = root.ScreenArea();
    // Dropping the local depth projects along the canvas's forward axis, which matches the
    // parallel rays of ScreenPointToRay.
    const Vector2 local = root.GetTransform()->InverseTransformPoint(point);
    return area.Center() + local / root.rectTransform->Size() * area.Size();
}

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceResolution", referenceResolution);
    fields("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / glm::max(referenceResolution, Vector2(1));
    // A 1920x1200 screen over 1280x720 has ratios 1.5 and 1.67; the smaller gives a canvas of
    // 1280x800 units.
    if (!matchWidthOrHeight) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *matchWidthOrHeight) * std::pow(ratio.y, *matchWidthOrHeight);
}

}  // namespace Engine
