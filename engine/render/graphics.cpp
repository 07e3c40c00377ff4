/*
 * Passes the calls of the graphics interface on to the RenderSystem that RunWide gives, and keeps
 * no state of its own.
 */
#include "engine/render/graphics.h"

#include "engine/render/pipeline/render_system.h"

namespace Engine::Graphics {

void AddSource(DrawSource* source) {
    RunWide<RenderSystem>().sources.Add(source);
}

void RemoveSource(DrawSource* source) {
    // Removing looks the system up and does nothing if none is found, so a source may still be
    // removed then.
    if (RenderSystem* system = FindRunWide<RenderSystem>()) system->sources.Remove(source);
}

void Blit(Texture& source, RenderTexture* destination, Material* material) {
    RunWide<RenderSystem>().Blit(source, destination, material);
}

void SetDrawsFrames(bool draws) {
    RunWide<RenderSystem>().drawsFrames = draws;
}

AssetRef<Texture2D> CaptureScreen() {
    RenderSystem& system = RunWide<RenderSystem>();
    // The scene is drawn first because Read takes what the window already holds; the picture gets
    // the window's size.
    system.DrawEverything();
    const AssetRef<Texture2D> picture = MakeAsset<Texture2D>(Screen::Width(), Screen::Height());
    picture->SetPixels(system.Read(nullptr, {0, 0, picture->Width(), picture->Height()}));
    return picture;
}

void WarmUp() {
    RunWide<RenderSystem>().WarmUp();
}

void WarmUpSoon(const AssetRef<Material>& material, const AssetRef<Texture>& texture) {
    RunWide<RenderSystem>().WarmUpSoon(material, texture);
}

void WarmUpBlit(const AssetRef<Material>& material, const AssetRef<RenderTexture>& destination) {
    RunWide<RenderSystem>().WarmUpBlit(material, destination);
}

Statistics LastFrame() {
    return RunWide<RenderSystem>().LastFrame();
}

}  // namespace Engine::Graphics
