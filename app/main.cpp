/*
 * Starts the game on an SDL host and runs its loop. An exception from setup or play is logged and
 * becomes exit code 1.
 */
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/host/sdl_host.h"
#include "engine/scene/application.h"
#include "game/start.h"

int main() {
    try {
        Engine::SdlHost host("Ardentis", "Qesta");
        Engine::Application application(host);
        Corvalen::StartGame(Engine::InstallFolder() / "assets");
        return application.Run();
    } catch (const std::exception& error) {
        Engine::LogError(error.what());
        return 1;
    }
}
