/*
 * Readies the platform's subsystem before taking ownership of it, then passes each component
 * update on to it.
 */
#include "game/devices/input/input_manager.h"

namespace Corvalen::EngineLibrary {

void InputManager::Initialize(std::unique_ptr<IPlatformInputSubSystem> subSystem) {
    if (subSystem) subSystem->Initialize();
    inputSystem = std::move(subSystem);
}

void InputManager::Update() {
    if (inputSystem) inputSystem->UpdateInput();
}

}  // namespace Corvalen::EngineLibrary
