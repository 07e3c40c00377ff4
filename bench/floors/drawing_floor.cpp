// Draws 20,000 textured triangles that cover the window once, with 4 samples. For each byte that it reads it draws one
// frame and writes the milliseconds as a double.

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/floors/bare_window.h"

namespace {

using Bench::Height;
using Bench::Width;

// The grid has 125 by 80 cells of two triangles each, which makes the 20,000.
constexpr int Columns = 125, Rows = 80;
constexpr int Triangles = 2 * Columns * Rows;
static_assert(Triangles == 20'000);
constexpr int Samples = 4;
constexpr int TextureSize = 256;

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); })";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

// Leaves the program in use for all later draws. The sampler is never set, so it keeps its default
// of texture unit 0, which is also where BindTexture binds.
void UseProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, VertexShader), {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

// The buffer stays bound when this returns, as the attribute pointer and the draw call refer to
// whatever is bound.
template <class T>
void BindBuffer(GLenum kind, const std::vector<T>& values) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(kind, buffer);
    glBufferData(kind, values.size() * sizeof(T), values.data(), GL_STATIC_DRAW);
}

void BindGrid() {
    std::vector<float> corners;
    std::vector<GLuint> indices;
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            corners.insert(corners.end(), {static_cast<float>(column) / Columns, static_cast<float>(row) / Rows});
            // Vertices are numbered row by row, 126 to a row. The cell at row 1, column 2 has low
            // 128 and high 254, which gives the triangles 128, 129, 254 and 254, 129, 255.
            const GLuint low = row * (Columns + 1) + column, high = low + Columns + 1;
            // The last row and column of vertices only close the cells before them and start none
            // of their own.
            if (row < Rows && column < Columns)
                indices.insert(indices.end(), {low, low + 1, high, high, low + 1, high + 1});
        }
    }
    BindBuffer(GL_ARRAY_BUFFER, corners);
    BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glEnableVertexAttribArray(0);
    // With a buffer bound, the null pointer means an offset of 0 into it.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void BindTexture() {
    std::vector<std::uint32_t> pixels(TextureSize * TextureSize);
    // The unsigned product wraps at 32 bits, so neighboring texels get very different values.
    for (std::uint32_t i = 0; i < pixels.size(); ++i) pixels[i] = i * 2654435761u;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TextureSize, TextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter needs mipmaps, and only level 0 is uploaded. Without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

GLuint MakeTarget() {
    GLuint framebuffer = 0, color = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    // A window's own buffer was not asked for samples, so the multisampling happens in this
    // renderbuffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_RGB8, Width, Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    return framebuffer;
}

void DrawFrame(GLuint target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawElements(GL_TRIANGLES, 3 * Triangles, GL_UNSIGNED_INT, nullptr);
    // Only the drawing side moves to the window. The multisampled target stays bound for reading,
    // and the blit resolves its samples.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Waits for GL to finish, so that the time covers the drawing and not just the commands.
    glFinish();
}

}  // namespace

int main() {
    Bench::OpenBareWindow();
    // The setup calls need the context that OpenBareWindow has made current, and DrawFrame relies
    // on the state they leave bound.
    UseProgram();
    BindGrid();
    BindTexture();
    const GLuint target = MakeTarget();

    // The loop ends when the other side closes the input, and the program then returns 0.
    for (char request; read(STDIN_FILENO, &request, 1) == 1;) {
        const auto start = std::chrono::steady_clock::now();
        DrawFrame(target);
        const double taken =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // GL keeps an error until it is asked for, so the first frame's check also catches errors
        // from the setup.
        if (const GLenum error = glGetError()) {
            std::fprintf(stderr, "the drawing floor met the GL error 0x%x\n", error);
            return 1;
        }
        if (write(STDOUT_FILENO, &taken, sizeof taken) != sizeof taken) return 1;
    }
}
