/*
 * Opens a window of a fixed size with an OpenGL ES context current in it, or ends the program with
 * SDL's error message.
 */
#pragma once

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace Bench {

constexpr int Width = 1280, Height = 720;

/// A window with a current OpenGL ES 3.0 context. Without one the program ends.
inline SDL_Window* OpenBareWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
    if (window && SDL_GL_CreateContext(window)) return window;
    std::fprintf(stderr, "no OpenGL ES 3.0 context: %s\n", SDL_GetError());
    std::exit(1);
}

}  // namespace Bench
