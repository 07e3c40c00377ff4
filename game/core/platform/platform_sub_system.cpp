/*
 * Runs the derived class's start step before asking for the default language, so an override may
 * rely on what that step prepared.
 */
#include "game/core/platform/platform_sub_system.h"

#include "game/core/parameters/parameter_manager.h"

namespace Corvalen::EngineLibrary::Platform {

void PlatformSubSystem::Initialize() {
    OnInitialize();
    ParameterManager::Instance().OptionParamter().SetLanguage(GetDefaultLanguage());
}

OptionTypes::LanguageType PlatformSubSystem::GetDefaultLanguage() const {
    return Parameter::DeviceLanguage();
}

}  // namespace Corvalen::EngineLibrary::Platform
