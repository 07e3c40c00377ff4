/*
 * Carries out the device interface with OpenGL ES calls. A pass binds its target, clears it and
 * uploads the view's uniforms; each draw submitted after it then sets its program, textures and
 * state before drawing. Whether the target has depth is remembered from the start of the pass, so
 * a draw must follow the BeginPass it belongs to. Objects handed in are cast to the GLES classes
 * without a check and must therefore come from this kind of device.
 */
#include "engine/render/gles/gles_resources.h"

namespace Engine::Gpu {
namespace {

// Takes the place of a missing texture, so that multiplying by it changes nothing.
constexpr std::uint8_t WhitePixel[]{255, 255, 255, 255};
/// Lightmaps hold half the light, so this one leaves colours as they are.
constexpr std::uint8_t GreyPixel[]{128, 128, 128, 255};

void Switch(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

void ApplyBlend(BlendMode blend) {
    Switch(GL_BLEND, blend != BlendMode::Off);
    switch (blend) {
        case BlendMode::Off: break;
        case BlendMode::Alpha:
            // Alpha has factors of its own so that coverage adds up: half over half gives 0.5 +
            // 0.5 * 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // Like Multiply below, this leaves the alpha of the target as it was.
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

void BindTexture(int unit, const Texture* texture, const GlesTexture& otherwise) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, (texture ? static_cast<const GlesTexture&>(*texture) : otherwise).Name());
}

/// Every draw states all that it depends on: the driver already drops what has not changed.
class GlesDevice final : public Device {
public:
    // Sets the state that no later call changes. Clockwise triangles are front faces, and a
    // fragment at equal depth passes, so a surface can be drawn again over itself.
    GlesDevice() {
        glGenBuffers(1, &viewBuffer);
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
    }
    ~GlesDevice() override { glDeleteBuffers(1, &viewBuffer); }

    std::unique_ptr<Mesh> CreateMesh() override { return std::make_unique<GlesMesh>(); }

    std::unique_ptr<Texture> CreateTexture(int width, int height, int channels, const std::uint8_t* pixels,
                                           bool hasMipmaps) override {
        return std::make_unique<GlesTexture>(width, height, channels == 1 ? GL_R8 : GL_RGBA8, pixels, hasMipmaps);
    }

    std::unique_ptr<Target> CreateTarget(const TargetFormat& format) override {
        return std::make_unique<GlesTarget>(format);
    }

    std::unique_ptr<Program> CreateProgram(const std::string& source, std::span<const Uniform> uniforms) override {
        return std::make_unique<GlesProgram>(source, uniforms);
    }

    void BeginPass(const Pass& pass, const ViewUniforms& view) override {
        // No target means the window, which is framebuffer 0.
        glBindFramebuffer(GL_FRAMEBUFFER, pass.target ? static_cast<GlesTarget*>(pass.target)->BeginDrawing() : 0);
        glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
        // The window is treated as having no depth, which turns the depth test off for its draws.
        hasDepth = pass.target && pass.target->Format().hasDepth;
        // glClear obeys the scissor box and the depth mask. Both may be left over from the last
        // draw and would keep parts of the target from being cleared.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        if (const auto& color = pass.clearColor) glClearColor(color->r, color->g, color->b, 1);
        const GLbitfield cleared =
            (pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (pass.clearDepth ? GL_DEPTH_BUFFER_BIT : 0);
        if (cleared) glClear(cleared);
        // This binds the buffer to the general target as well, which is the one that glBufferData
        // then fills. New storage for each pass leaves draws already queued with the old contents.
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
        glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_DYNAMIC_DRAW);
        // A pass without a shadow map gets the texture of a target that has no colour, so the unit
        // is never left with an earlier pass's map.
        BindTexture(ShadowMapUnit, pass.shadowMap, static_cast<GlesTexture&>(noShadows.Resolve()));
    }

    void Submit(const Draw& draw) override {
        ApplyProgram(draw);
        ApplyState(draw);
        static_cast<GlesMesh*>(draw.mesh)->Bind();
        // The offset is in bytes: a range that starts at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, draw.range.count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(draw.range.first * sizeof(std::uint32_t)));
    }

    void Flush() override { glFlush(); }

    void CopyToWindow(Target& source, PixelRect area) override {
        auto& target = static_cast<GlesTarget&>(source);
        const PixelRect whole{0, 0, source.Format().width, source.Format().height};
        // Samples can be merged straight into the window only when nothing moves and the formats agree.
        if (area == whole && windowTakesSamples) {
            // Errors from earlier calls are drained first, so that the check after the copy speaks
            // of the copy alone.
            while (glGetError() != GL_NO_ERROR) {
            }
            Copy(target.DrawnFramebuffer(), 0, whole, area);
            // One failure turns this way off for good, and later frames go straight to the
            // resolved copy below.
            windowTakesSamples = glGetError() == GL_NO_ERROR;
            if (windowTakesSamples) return;
        }
        Copy(target.ResolvedFramebuffer(), 0, whole, area);
    }

    void Copy(Target& source, Target& destination, PixelRect area) override {
        const GLuint from = static_cast<GlesTarget&>(source).ResolvedFramebuffer();
        const GLuint to = static_cast<GlesTarget&>(destination).BeginDrawing();
        // Takes an area of the same size from the source's lower left corner, so nothing is
        // stretched.
        Copy(from, to, {0, 0, area.width, area.height}, area);
    }

    void Read(Target* source, PixelRect area, std::span<Color32> pixels) override {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source ? static_cast<GlesTarget*>(source)->ResolvedFramebuffer() : 0);
        // `pixels` must have room for width * height entries; each Color32 takes one RGBA pixel of
        // four bytes.
        glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

private:
    /// Framebuffer 0 is the window.
    static void Copy(GLuint source, GLuint destination, PixelRect from, PixelRect to) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
        // The scissor test would also cut off a blit.
        glDisable(GL_SCISSOR_TEST);
        const bool isStretched = from.width != to.width || from.height != to.height;
        glBlitFramebuffer(0, 0, from.width, from.height, to.x, to.y, to.x + to.width, to.y + to.height,
                          GL_COLOR_BUFFER_BIT, isStretched ? GL_LINEAR : GL_NEAREST);
    }

    void ApplyProgram(const Draw& draw) const {
        const auto& program = static_cast<const GlesProgram&>(*draw.program);
        // The program must be current before any of its uniforms is set.
        glUseProgram(program.name);
        glUniformMatrix4fv(program.model, 1, GL_FALSE, &draw.model[0][0]);
        if (program.tint >= 0) glUniform4fv(program.tint, 1, &draw.tint.x);
        if (program.usesLightmap) {
            glUniform4fv(program.lightmapScaleOffset, 1, &draw.lightmapScaleOffset.x);
            BindTexture(LightmapUnit, draw.lightmap, grey);
        }
        // `draw.values` runs parallel to the program's slots and needs an entry for each slot that
        // has a location.
        for (std::size_t i = 0; i < program.slots.size(); ++i) {
            const GlesProgram::Slot& slot = program.slots[i];
            // A uniform that the compiler dropped has the location -1; skipping it also saves
            // binding its texture.
            if (slot.location < 0) continue;
            const float* vector = &draw.values[i].vector.x;
            switch (slot.components) {
                // Zero components mark a texture, as in the list of types that shader sources are
                // read with.
                case 0: BindTexture(slot.unit, draw.values[i].texture, white); break;
                case 1: glUniform1fv(slot.location, 1, vector); break;
                case 2: glUniform2fv(slot.location, 1, vector); break;
                case 3: glUniform3fv(slot.location, 1, vector); break;
                default: glUniform4fv(slot.location, 1, vector); break;
            }
        }
    }

    void ApplyState(const Draw& draw) const {
        const RenderState& state = draw.state;
        ApplyBlend(state.blend);
        // With the depth test off, OpenGL writes no depth either, whatever the mask says.
        Switch(GL_DEPTH_TEST, hasDepth && state.depthTest);
        glDepthMask(state.depthWrite);
        Switch(GL_CULL_FACE, state.cull != CullMode::Off);
        // A model matrix that mirrors, such as a scale of (-1, 1, 1) with determinant -1, reverses
        // the winding of its triangles.
        const bool isMirrored = glm::determinant(glm::mat3(draw.model)) < 0;
        // The comparison works as an exclusive or: culling back faces of a mirrored model means
        // culling GL_FRONT.
        glCullFace((state.cull == CullMode::Front) != isMirrored ? GL_FRONT : GL_BACK);
        Switch(GL_SCISSOR_TEST, draw.scissor.has_value());
        // A negative size would be an OpenGL error and leave the old box in place; zero draws
        // nothing.
        if (const auto& area = draw.scissor)
            glScissor(area->x, area->y, std::max(area->width, 0), std::max(area->height, 0));
    }

    // These members are created before the constructor's body runs and already need a current
    // OpenGL context.
    GlesTexture white{1, 1, GL_RGBA8, WhitePixel};
    GlesTexture grey{1, 1, GL_RGBA8, GreyPixel};
    GlesTarget noShadows{{.hasColor = false}};
    GLuint viewBuffer = 0;
    bool hasDepth = false;
    // Assumed true until the first direct copy to the window fails.
    bool windowTakesSamples = true;
};

}  // namespace

// The OpenGL context must be current on the calling thread.
std::unique_ptr<Device> CreateGlesDevice() {
    return std::make_unique<GlesDevice>();
}

}  // namespace Engine::Gpu
