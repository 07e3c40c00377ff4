/*
 * Mounts the installed assets on a test host, runs the catalogue check, and exits with 0 only if
 * no error was logged; a fault or an exception gives 1.
 */
#include "engine/assets/assets.h"
#include "engine/assets/type_registry.h"
#include "engine/base/files.h"
#include "engine/host/test_host.h"
#include "engine/scene/application.h"
#include "game/types.h"
#include "tools/check-content/checks.h"

int main() {
    using namespace Engine;
    try {
        TestHost host;
        // Shaders are only found out by compiling them.
        host.EnableGraphics();
        const Application application(host);
        Corvalen::RegisterGameTypes(RunWide<TypeRegistry>());
        Assets::Mount(InstallFolder() / "assets");
        ContentCheck::CheckCatalogue();
        // The checks return nothing, so the logged errors are the only result to read.
        const bool isClean = TakeErrors().empty();
        fmt::print("{} assets checked: {}\n", Assets::AllPaths().size(), isClean ? "clean" : "see the faults above");
        return isClean ? 0 : 1;
    } catch (const std::exception& error) {
        LogError(error.what());
        return 1;
    }
}
