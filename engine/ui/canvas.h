#pragma once

#include <memory>

#include "engine/ui/rect_transform.h"

namespace Engine {

class Camera;
class CanvasTree;

enum class RenderMode {
    ScreenSpaceOverlay = 0,  ///< Over the whole window, after every camera.
    ScreenSpaceCamera = 1,   ///< Fills its camera's view; an overlay while that camera is missing or switched off.
    WorldSpace = 2,
};

/// Draws the graphics below it, parents first. A canvas below another takes its mode and camera from the outermost
/// one; with `overrideSorting` it is sorted by its own order. A disabled canvas hides all below it.
class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    /// Does at once the fitting and layout that would otherwise wait for the end of the late updates.
    static void ForceUpdateCanvases();

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode mode);
    /// In world space, the camera through which the pointer reaches the canvas; the main camera when empty.
    const Ref<Camera>& WorldCamera() const { return worldCamera; }
    void SetWorldCamera(const Ref<Camera>& camera);
    void SetPlaneDistance(float distance);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool overrides) { overrideSorting = overrides; }
    /// A world canvas is hidden by the scenery before it unless this is set.
    bool DrawInFront() const { return drawInFront; }
    void SetDrawInFront(bool inFront) { drawInFront = inFront; }

    Canvas& RootCanvas();
    /// The mode in which it is shown now.
    RenderMode EffectiveMode();
    /// The camera that the pointer looks through; empty for an overlay.
    Ref<Camera> EventCamera();
    /// Both give nothing for a world canvas without any camera.
    std::optional<Ray> ScreenPointToRay(Vector2 screenPosition);
    std::optional<Vector2> WorldToScreenPoint(Vector3 point);

    /// What a root canvas holds; for the engine's own drawing and casting.
    CanvasTree& Tree() { return *tree; }
    /// Brings a screen canvas's size and pose up to date.
    void Fit();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    Rect ScreenArea();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 1;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool drawInFront = false;

    Ref<RectTransform> rectTransform;
    Ref<Canvas> rootCanvas;
    std::uint64_t rootVersion = 0;  ///< Of the hierarchy in which the root was found.
    bool coversScreen = false;
    std::unique_ptr<CanvasTree> tree;
};

/// Scales the screen canvas on its object so that the reference resolution fits the screen.
class CanvasScaler final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Pixels for each unit of the canvas.
    float ScaleFactor(Vector2 screenSize) const;

private:
    Vector2 referenceResolution{1280, 720};
    /// 0 fits the width and 1 the height. Without it the canvas is never smaller than the reference either way.
    std::optional<float> matchWidthOrHeight;
};

}  // namespace Engine
