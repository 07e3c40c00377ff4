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

struct Statistics {
    int draws = 0;
    int triangles = 0;
};

/// Of the last drawn frame, over all its passes.
Statistics LastFrame();

}  // namespace Engine::Graphics
