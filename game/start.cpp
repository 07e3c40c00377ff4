/*
 * Brings the game up in three ordered steps: types, assets, first scene.
 */
#include "game/start.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/base/run_wide.h"
#include "game/types.h"

namespace Corvalen {

void StartGame(const std::filesystem::path& assetFolder) {
    // The registry is filled first, before any scene is loaded.
    RegisterGameTypes(Engine::RunWide<Engine::TypeRegistry>());
    Engine::Assets::Mount(assetFolder);
    // A failed load is reported only by the result, so it is turned into an exception here.
    if (!Engine::LoadScene("BootScene")) throw std::runtime_error("cannot load the scene BootScene");
}

}  // namespace Corvalen
