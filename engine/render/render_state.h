#pragma once

namespace Engine {

enum class BlendMode { Off = 0, Alpha = 1, Premultiplied = 2, Additive = 3, Multiply = 4 };
enum class CullMode { Off = 0, Back = 1, Front = 2 };

/// Trilinear also makes mipmaps.
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Clamp = 0, Repeat = 1 };

/// How a material's pixels meet what is already drawn.
struct RenderState {
    static constexpr int LastOpaqueQueue = 2500;

    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;
    int queue = 2000;  ///< Lower is drawn earlier.

    bool IsTransparent() const { return queue > LastOpaqueQueue; }
};

}  // namespace Engine
