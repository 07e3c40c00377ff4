#pragma once

#include "engine/render/pipeline/shadow_map.h"
#include "engine/scene/active_list.h"
#include "engine/scene/application.h"

namespace Engine {

class Renderer;

/// The run's drawing step. Components list themselves here; everything else goes through `Graphics`.
class RenderSystem {
public:
    RenderSystem();

    ActiveList<Camera> cameras;
    ActiveList<Renderer> renderers;
    ActiveList<Light> lights;
    ActiveList<DrawSource> sources;
    bool drawsFrames = true;

    /// All cameras and the overlay, without showing the result.
    void DrawEverything();
    void DrawNow(Camera& camera);
    void Blit(Texture& source, RenderTexture* destination, Material* material);
    /// Opaque pixels of a texture, or of the window.
    std::vector<Color32> Read(RenderTexture* source, PixelRect area);
    /// The same into `pixels`, which holds exactly the area.
    void Read(RenderTexture* source, PixelRect area, std::span<Color32> pixels);

    /// Has the driver make ready, in the next drawn frame, all that drawing `material` needs, showing `texture` in
    /// place of its "_MainTex" when one is given. A material for the overlay is rehearsed on the window too, unless
    /// a texture is given.
    void WarmUpSoon(const AssetRef<Material>& material, const AssetRef<Texture>& texture = {});
    /// The same for an image step's blit with `material`, or a plain copy, into `destination` from a camera's picture
    /// of its size.
    void WarmUpBlit(const AssetRef<Material>& material, const AssetRef<RenderTexture>& destination);
    void WarmUp();
    Graphics::Statistics LastFrame() const { return lastFrame; }

private:
    struct SortKey {
        bool isTransparent;
        int sortingOrder;
        int queue;
        float distance;
        int index;

        auto operator<=>(const SortKey&) const = default;
    };

    void Step();
    /// Fills the target textures that a skipped frame has left behind.
    void CatchUp();
    void ListCameras();
    /// What all cameras share: shapes, lights and shadows.
    void PrepareScene();
    void AddItems(Renderer& renderer);

    void DrawTargetCameras();
    void DrawIntoTarget(Camera& camera);
    void DrawScreenCameras();
    /// `viewport` is where the whole view lies on the surface, which may hold only a band of it.
    void DrawView(const Camera& camera, RenderTexture& surface, PixelRect viewport);
    void DrawOverlay();
    RenderTexture& Surface(int width, int height, int samples);

    bool hasGraphics;
    Painter painter;
    ShadowMap shadowMap;
    Mesh skyBox{PrimitiveShape::Cube};

    std::vector<Ref<Camera>> orderedCameras;
    std::vector<const Camera*> shadowCameras;
    std::vector<SceneItem> items;
    Gpu::ViewUniforms sceneView;
    Gpu::Texture* shadows = nullptr;
    DrawList list;
    std::vector<SortKey> order;

    /// What cameras draw into on the way to the screen or to an image step; each is kept while frames use it.
    struct Scratch {
        AssetRef<RenderTexture> texture;
        bool isUsed = true;
    };
    std::vector<Scratch> surfaces;
    PixelRect screenArea;

    struct Rehearsal {
        std::weak_ptr<Material> material;
        std::weak_ptr<Texture> texture;
        bool hasTexture = false;
        bool isBlit = false;
        bool hasMaterial = true;
    };
    std::vector<Rehearsal> rehearsals;
    bool areTargetsBehind = false;
    Graphics::Statistics lastFrame;
};

}  // namespace Engine
