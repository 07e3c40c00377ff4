/*
 * Copies the option and flag records between the parameter store and the save data, in both
 * directions.
 */
#include "game/core/save/save_data.h"

#include "game/core/parameters/parameter_manager.h"

namespace Corvalen::EngineLibrary {

void SaveData::SetSaveData() {
    auto& store = ParameterManager::Instance();
    version = SaveDataVersion::version;
    optionParameter = store.OptionParamter();
    gameFlagParameter = store.GetGameFlagParameter();
}

void SaveData::LoadSaveData() const {
    if (version != SaveDataVersion::version) return;
    auto& store = ParameterManager::Instance();
    // An absent record leaves the store's own one in place.
    if (optionParameter) store.SetOptionParamter(*optionParameter);
    if (gameFlagParameter) store.SetGameFlagParameter(*gameFlagParameter);
}

}  // namespace Corvalen::EngineLibrary
