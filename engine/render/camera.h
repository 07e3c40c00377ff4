#pragma once

#include "engine/assets/layer_mask.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Engine {

/// For a component on a camera's object that passes its picture on, usually with `Graphics::Blit`.
class IImageStep {
public:
    /// `destination` is the camera's target texture, or null for the screen. Not called in frames that are not drawn.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;

protected:
    ~IImageStep() = default;
};

/// For a component on a camera's object; called after each of the camera's turns, drawn or not.
class IPostRender {
public:
    virtual void OnPostRender() = 0;

protected:
    ~IPostRender() = default;
};

/// `Depth` draws over the picture of the camera before it, which must have the same rectangle, scale and samples.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3 };

/// Looks along its object's +z, whatever its scale. A disabled camera can still project, cast and `Render`.
class Camera : public Component {
public:
    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClipPlane() const { return nearClipPlane; }

    /// Cameras draw from the lowest depth to the highest.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }
    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags = flags; }
    /// Also stands in for a missing skybox.
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color color) { backgroundColor = color; }

    /// The camera's part of the screen, from (0, 0) to (1, 1). A target texture is always filled whole.
    Rect GetRect() const { return rect; }
    void SetRect(Rect value) { rect = value; }
    const AssetRef<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(AssetRef<RenderTexture> texture) { targetTexture = std::move(texture); }
    /// A screen camera draws this many times its rectangle's pixels each way, and is then stretched into place.
    float ResolutionScale() const { return resolutionScale; }
    void SetResolutionScale(float scale) { resolutionScale = scale; }
    /// Of a screen camera; 0 stands for the quality level's.
    int Samples() const { return samples; }
    void SetSamples(int count) { samples = count; }

    /// Where it draws, in pixels of the screen or of its target texture.
    Rect GetPixelRect() const;
    int PixelWidth() const { return static_cast<int>(GetPixelRect().width); }
    int PixelHeight() const { return static_cast<int>(GetPixelRect().height); }
    float Aspect() const;

    Matrix4 CameraToWorld() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjection() const;
    /// The width and height of what is seen at a distance.
    Vector2 ViewSizeAt(float distance) const;

    // Viewport points run from (0, 0) to (1, 1), screen points are pixels; the z of both is the distance along the
    // view.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector2 ScreenToViewportPoint(Vector2 point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(ScreenToViewportPoint(point)); }

    /// Draws into the target texture now; without one it does nothing.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    float fieldOfView = 50;
    float nearClipPlane = 0.05f;
    float farClipPlane = 1500;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float depth = 0;
    LayerMask cullingMask;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::Black;
    Rect rect{0, 0, 1, 1};
    AssetRef<RenderTexture> targetTexture;
    float resolutionScale = 1;
    int samples = 0;
    /// Fills its target texture only when the render settings have changed: for reflections of the distance.
    bool isStill = false;
    std::optional<int> drawnSettingsVersion;
};

}  // namespace Engine
