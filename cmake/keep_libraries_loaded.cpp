// Linked into every program of the sanitizer build. The GL driver keeps its allocations in its own globals; once it
// is unloaded they read as leaks whose frames no longer belong to any library, so nothing can tell them from ours.
// Keeping every library loaded until the process ends leaves them reachable, and leak reports name real owners.
extern "C" int dlclose(void*) {
    return 0;
}
