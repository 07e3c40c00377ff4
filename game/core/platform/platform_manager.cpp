/*
 * Creates the single platform subsystem and forwards the per-frame and quit callbacks to it. Until
 * Initialize has run the pointer is null, so the forwarding methods do nothing and the platform
 * type reads as Invalid.
 */
#include "game/core/platform/platform_manager.h"

#include "game/core/platform/platform_sub_system.h"

namespace Corvalen::EngineLibrary::Platform {

std::shared_ptr<PlatformSubSystem> PlatformManager::CreatePlatform() {
    return std::make_shared<CardboardPlatformSubSystem>();
}

void PlatformManager::Initialize() {
    platformSubSystem = CreatePlatform();
    platformSubSystem->Initialize();
}

PlatformManager::PlatformType PlatformManager::GetPlatformType() const {
    return platformSubSystem ? platformSubSystem->GetPlatformType() : PlatformType::Invalid;
}

void PlatformManager::Update() {
    if (platformSubSystem) platformSubSystem->Update();
}

void PlatformManager::OnApplicationQuit() {
    if (platformSubSystem) platformSubSystem->ApplicationQuit();
}

}  // namespace Corvalen::EngineLibrary::Platform
