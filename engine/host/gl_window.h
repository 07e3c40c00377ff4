#pragma once

#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace Engine {

/// A window with a current OpenGL ES 3.0 context. Its framebuffer has depth but no multisampling.
class GlWindow {
public:
    enum class Kind { Desktop = 0, Offscreen = 1 };

    /// Throws std::runtime_error, with a line for the player, when there is no window or context to be had.
    GlWindow(Kind kind, const std::string& title, glm::ivec2 size);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// In pixels, at least 1 by 1.
    glm::ivec2 PixelSize() const;
    /// In the units of mouse positions, which are larger than pixels on a dense screen.
    glm::ivec2 Size() const;
    void Swap();

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace Engine
