/*
 * Owns the OpenGL ES 3 objects behind meshes, textures, render targets and shader programs:
 * constructors make the GL names and destructors delete them, so a context has to be current for
 * both. A target with several samples draws into renderbuffers and is copied into a texture only
 * when its result is asked for, while other targets draw straight into their texture. A program
 * compiles one source twice, once for each stage, and ties its samplers to fixed texture units at
 * creation. Vertex attribute numbers and the names of built-in uniforms have to agree with the
 * shader prelude.
 */
#include "engine/render/gles/gles_resources.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>

#include "engine/render/gles/prelude.h"

namespace Engine::Gpu {
namespace {

/// A camera's picture is opaque wherever it is shown. The window has no alpha either, so samples merge straight
/// into it.
constexpr GLenum TargetColor = GL_RGB8;

/// Puts the bound framebuffers back, for work that may happen in the middle of a pass.
class FramebufferScope {
public:
    // Only the draw binding is saved. Putting it back through GL_FRAMEBUFFER makes it the read
    // binding as well.
    FramebufferScope() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous); }
    ~FramebufferScope() { glBindFramebuffer(GL_FRAMEBUFFER, previous); }

private:
    GLint previous = 0;
};

// The attribute remembers whichever buffer is bound to GL_ARRAY_BUFFER now, so the vertex buffer
// must be bound first. Types other than float are normalized: a colour byte of 255 reaches the
// shader as 1.0.
void SetAttribute(GLuint index, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

// Without a line break, find gives npos and substr keeps the whole text.
std::string FirstLine(const char* text) {
    const std::string_view whole = text;
    return std::string(whole.substr(0, whole.find('\n')));
}

/// The compiler's complaint, or nothing.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // The prelude has to come first, because GLSL accepts #version only at the very start. The
    // string also has to outlive glShaderSource, which reads through `start`.
    const std::string text = Prelude(stage == GL_VERTEX_SHADER) + source;
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char log[512] = "does not compile";
    if (!isCompiled) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; it goes when the program does.
    glDeleteShader(shader);
    return isCompiled ? "" : FirstLine(log);
}

GLuint Link(const std::string& source) {
    const GLuint program = glCreateProgram();
    std::string complaint = AttachStage(program, GL_VERTEX_SHADER, source);
    // The fragment stage is tried only once the vertex stage compiles, so the first complaint is
    // the one reported.
    if (complaint.empty()) complaint = AttachStage(program, GL_FRAGMENT_SHADER, source);
    if (complaint.empty()) {
        glLinkProgram(program);
        GLint isLinked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
        if (isLinked) return program;
        char log[512] = "does not link";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        complaint = FirstLine(log);
    }
    // Reached only on failure. The throw leaves GlesProgram's constructor unfinished, so its
    // destructor will not run and the program has to be deleted here.
    glDeleteProgram(program);
    throw std::runtime_error(complaint);
}

}  // namespace

// The vertex array records the index buffer binding and, through each attribute, the vertex
// buffer, so drawing later needs only Bind. Attribute numbers 0 to 4 match the layout locations in
// the vertex prelude.
GlesMesh::GlesMesh() {
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    SetAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetAttribute(3, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(4, 2, GL_FLOAT, offsetof(Vertex, uv2));
}

GlesMesh::~GlesMesh() {
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GlesMesh::SetVertices(std::span<const Vertex> vertices) {
    // This binding is not part of a vertex array, so none needs to be bound. New data replaces the
    // whole store under the same buffer name, which keeps the recorded attributes valid.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
}

void GlesMesh::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding belongs to the bound vertex array. Without this, the upload would
    // land in the index buffer of whichever mesh was bound last.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

GlesTexture::GlesTexture(int width, int height, GLenum format, const std::uint8_t* pixels, bool hasMipmaps) {
    glGenTextures(1, &name);
    Edit();
    // Rows are tightly packed. An RGB row 3 pixels wide has 9 bytes, where the default alignment
    // of 4 would step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum channels = format == GL_R8 ? GL_RED : format == GL_RGB8 ? GL_RGB : GL_RGBA;
    if (format == GL_DEPTH_COMPONENT16) {
        glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
        // Makes a sampler2DShadow lookup return the result of a depth comparison instead of the
        // depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (hasMipmaps) {
        // One level for each halving down to a single pixel: for 300 by 200, bit_width(300) is 9,
        // for sizes 300, 150, 75, 37, 18, 9, 4, 2 and 1.
        const int levels = std::bit_width(static_cast<unsigned>(std::max(width, height)));
        glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
        if (pixels) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, channels, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, channels, GL_UNSIGNED_BYTE, pixels);
    }
    // A single channel is shown as grey: green and blue repeat red, and alpha reads as 1.
    if (format == GL_R8) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }
    // GL's initial minifying filter expects mipmaps, and a texture with only its first level would
    // be incomplete under it.
    SetSampling(FilterMode::Bilinear, TextureWrapMode::Clamp);
}

GlesTexture::~GlesTexture() {
    glDeleteTextures(1, &name);
}

void GlesTexture::Edit() const {
    glActiveTexture(GL_TEXTURE0 + EditUnit);
    glBindTexture(GL_TEXTURE_2D, name);
}

// Trilinear rebuilds the smaller levels from level 0 on every call, so the pixels must be uploaded
// before it is chosen.
void GlesTexture::SetSampling(FilterMode filter, TextureWrapMode wrap) {
    Edit();
    const GLint magnify = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const bool hasMipmaps = filter == FilterMode::Trilinear;
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

GlesTarget::GlesTarget(const TargetFormat& format) : Target(format) {
    const FramebufferScope scope;
    GLint mostSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // Zero stands for no multisampling. A request for 8 where the driver allows 4 gives 4; a
    // request for 1 gives 0.
    const int samples = format.samples > 1 ? std::min(format.samples, mostSamples) : 0;
    if (samples > 0) {
        glGenFramebuffers(1, &multisampled);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        colorBuffer = Attach(GL_COLOR_ATTACHMENT0, TargetColor, samples);
    } else {
        MakeTextured();
    }
    // A target with depth alone keeps it in the texture. Here depth joins the framebuffer still
    // bound from above, with the same sample count as the colour, as a complete framebuffer
    // requires.
    if (format.hasColor && format.hasDepth) depthBuffer = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    constexpr GLfloat black[]{0, 0, 0, 1}, farthest = 1;
    // New storage has undefined contents, and clears obey both the scissor and the depth mask.
    // These two states are not put back afterwards, so a pass that depends on them has to set them
    // itself.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (format.hasColor) glClearBufferfv(GL_COLOR, 0, black);
    if (format.hasDepth) glClearBufferfv(GL_DEPTH, 0, &farthest);
}

GlesTarget::~GlesTarget() {
    // GL ignores the name 0, so the parts that this kind of target never made need no check.
    glDeleteFramebuffers(1, &multisampled);
    glDeleteFramebuffers(1, &textured);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

// Attaches to the framebuffer bound at the time, so the caller binds it first.
GLuint GlesTarget::Attach(GLenum attachment, GLenum storage, int samples) const {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, Format().width, Format().height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// Leaves the new framebuffer bound; both callers hold a FramebufferScope that undoes this.
void GlesTarget::MakeTextured() {
    const bool hasColor = Format().hasColor;
    texture.emplace(Format().width, Format().height, hasColor ? TargetColor : GL_DEPTH_COMPONENT16, nullptr);
    glGenFramebuffers(1, &textured);
    glBindFramebuffer(GL_FRAMEBUFFER, textured);
    glFramebufferTexture2D(GL_FRAMEBUFFER, hasColor ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                           texture->Name(), 0);
}

GLuint GlesTarget::BeginDrawing() {
    isResolved = false;
    return DrawnFramebuffer();
}

GLuint GlesTarget::ResolvedFramebuffer() {
    if (!multisampled || isResolved) return textured;
    const FramebufferScope scope;
    // A multisampled target gets its texture at the first resolve, so one that is never read costs
    // no extra memory.
    if (!textured) MakeTextured();
    const int width = Format().width, height = Format().height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textured);
    glDisable(GL_SCISSOR_TEST);
    // Resolving samples requires equal rectangles and matching formats, hence TargetColor on both
    // sides. The scissor would cut the copy, and depth is not copied.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    isResolved = true;
    return textured;
}

Texture& GlesTarget::Resolve() {
    ResolvedFramebuffer();
    return *texture;
}

GlesProgram::GlesProgram(const std::string& source, std::span<const Uniform> uniforms) : name(Link(source)) {
    const auto locate = [&](const char* uniform) { return glGetUniformLocation(name, uniform); };
    model = locate("uModel");
    tint = locate("uTint");
    lightmapScaleOffset = locate("uLightmapScaleOffset");
    // A uniform that the linked program does not use has location -1, which glUniform calls
    // ignore; that is why the other locations go unchecked.
    usesLightmap = locate("uLightmap") >= 0;
    if (const GLuint block = glGetUniformBlockIndex(name, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(name, block, 0);

    // glUniform1i acts on the program in use. The unit numbers stay with the program, so setting
    // them once is enough.
    glUseProgram(name);
    glUniform1i(locate("uLightmap"), LightmapUnit);
    glUniform1i(locate("uShadowMap"), ShadowMapUnit);
    int nextUnit = FirstMaterialUnit;
    for (const Uniform& uniform : uniforms) {
        // Each uniform gets a slot, even an unused one, so that slot i belongs to uniform i. Only
        // textures in use, which have 0 components, take a unit: texture, vector, texture gives
        // units 3, none and 4.
        Slot& slot = slots.emplace_back(Slot{locate(uniform.name.c_str()), uniform.components});
        if (slot.components > 0 || slot.location < 0) continue;
        slot.unit = nextUnit++;
        glUniform1i(slot.location, slot.unit);
    }
}

GlesProgram::~GlesProgram() {
    glDeleteProgram(name);
}

}  // namespace Engine::Gpu
