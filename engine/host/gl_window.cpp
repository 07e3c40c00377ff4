#include "engine/host/gl_window.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>

namespace Engine {

namespace {

/// From this size up, a block has pages of its own.
constexpr int LargeBlockBytes = 1 << 20;
/// Free memory that the heap keeps at its top rather than giving back. Once the threshold above is set, the allocator
/// no longer raises this one as it goes, and at its small default the driver's blocks for each frame would be given
/// back and faulted in again every frame: some 400 page faults a frame (under 2 MB at 1280×720), a quarter of the
/// drawing thread's time. Much more than that would keep memory that a field has let go of.
constexpr int KeptTopBytes = 4 << 20;

/// A software driver keeps each picture, mesh and drawing target in a block of its own, and a field or a photo frees
/// dozens of megabytes of them at once. Left alone, the allocator soon takes such blocks from its heap, which keeps
/// the freed pages and is split by what is made next; with pages of their own they go back to the system.
void GiveLargeBlocksTheirOwnPages() {
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptTopBytes);
}

}  // namespace

GlWindow::GlWindow(Kind kind, const std::string& title, glm::ivec2 size) {
    GiveLargeBlocksTheirOwnPages();
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // SDL would otherwise switch off the effects of the whole desktop for as long as the window is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // With no display SDL falls back on drawing off screen, where a player would wait for a window for ever.
    if (kind == Kind::Desktop && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        Close();
        throw std::runtime_error("no display: neither X11 nor Wayland can be reached");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = kind == Kind::Desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("no OpenGL ES 3.0 context: " + reason);
    }
    if (kind == Kind::Desktop) SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 GlWindow::Size() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

}  // namespace Engine
