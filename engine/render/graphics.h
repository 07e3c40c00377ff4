#pragma once

#include "engine/render/draw_source.h"
#include "engine/render/texture.h"

namespace Engine::Graphics {

/// A source is asked in every drawn frame until it is removed, which must happen before it ends.
void AddSource(DrawSource* source);
void RemoveSource(DrawSource* source);

/// Draws `source` over the whole of `destination`, as the "_MainTex" of `material` when there is one. No destination
/// means the place of the screen camera whose image step is running.
void Blit(Texture& source, RenderTexture* destination, Material* material = nullptr);

/// While this is off, frames draw nothing. `Camera::Render` and `CaptureScreen` still work, and reading a render
/// texture first draws the cameras that would have filled it.
void SetDrawsFrames(bool draws);

/// Draws the scene as it stands and gives the window's picture.
AssetRef<Texture2D> CaptureScreen();

/// Compiles the materials loaded since the last drawn frame, which the next one would do anyway. A shader that does not
/// compile gives one error line.
void WarmUp();
/// Has the next drawn frame compile what drawing `material` with `texture` in place of its "_MainTex" needs, and upload
/// the texture. Meant for the time that a fade or a load covers, so that the first sight of it costs no more than any.
void WarmUpSoon(const AssetRef<Material>& material, const AssetRef<Texture>& texture);
/// The same for an image step that will `Blit` a camera's picture into `destination`, with `material` or as a copy.
void WarmUpBlit(const AssetRef<Material>& material, const AssetRef<RenderTexture>& destination);

struct Statistics {
    int draws = 0;
    int triangles = 0;
    int rehearsals = 0;  ///< Draws of nothing that made materials ready before they are seen.
};

/// Of the last drawn frame, over all its passes.
Statistics LastFrame();

}  // namespace Engine::Graphics
