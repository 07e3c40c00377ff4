/*
 * Registers the render classes with the type registry and ties three file extensions to loader
 * lambdas, each of which turns an AssetFile into an asset.
 */
#include "engine/render/types.h"

#include "engine/assets/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/formats/model.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process.h"
#include "engine/render/quality_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Light, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, ParticleSystem, PostProcessLayer,
              PostProcessVolume>();
    types.Add<Material, Mesh, RenderTexture, Sprite, SpriteAtlas, QualityLevels>();
    types.AddFileLoader(".png",
                        [](AssetFile& file) { return MakeAsset<Texture2D>(DecodePng(file.bytes, file.fileName)); });
    // The file name travels with the bytes into the parser and again into the Shader itself. The
    // .glb loader below differs from both others in handing over the whole AssetFile, so Model
    // does its own reading.
    types.AddFileLoader(".glsl", [](AssetFile& file) {
        return MakeAsset<Shader>(ShaderSource::Parse(file.bytes, file.fileName), file.fileName);
    });
    types.AddFileLoader(".glb", [](AssetFile& file) { return MakeAsset<Model>(file); });
}

}  // namespace Engine
