// Preloaded into a program, this writes one byte to stdout once the program's first frame is drawn, and ends it there.
// So the start that is timed is that of the very program that players run.

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(void* window) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    _exit(write(STDOUT_FILENO, "!", 1) == 1 ? 0 : 1);
}
