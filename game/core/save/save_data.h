#pragma once

#include <optional>

#include "game/core/parameters/game_flag_parameter.h"
#include "game/core/parameters/option_parameter.h"

namespace Corvalen::EngineLibrary {

struct SaveDataVersion {
    static constexpr int version = 20200916;
};

/// What the save file holds.
struct SaveData {
    /// Takes the current version and the parameter store's records.
    void SetSaveData();
    /// Hands the records that are present to the parameter store, unless the version is another one.
    void LoadSaveData() const;

    bool operator==(const SaveData&) const = default;

    int version = SaveDataVersion::version;
    std::optional<Parameter::OptionParameter> optionParameter;
    std::optional<Parameter::GameFlagParameter> gameFlagParameter;
};

}  // namespace Corvalen::EngineLibrary
