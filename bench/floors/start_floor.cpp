// The least that a program can do to show a frame.

#include "bench/floors/bare_window.h"

int main() {
    SDL_Window* window = Bench::OpenBareWindow();
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
}
