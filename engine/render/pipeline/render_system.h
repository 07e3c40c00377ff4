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

    void WarmUpSoon(const AssetRef<Material>& material);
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
    void DrawView(const Camera& camera, RenderTexture& surface);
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

    std::vector<std::weak_ptr<Material>> coldMaterials;
    bool areTargetsBehind = false;
    Graphics::Statistics lastFrame;
};

}  // namespace Engine
