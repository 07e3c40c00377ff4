#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/core/save/save_data.h"

namespace Corvalen::EngineLibrary {

/// The bytes of the save file: one MS-NRBF stream.
std::vector<uint8_t> SerializeSaveData(const SaveData& data);

/// Reads untrusted bytes; nothing when they are not a save file. Of another version only the number is read. A choice
/// outside its enumeration, a number that is not finite or a volume outside 0 to 1 takes its default, and a null array
/// reads as empty.
std::optional<SaveData> DeserializeSaveData(std::span<const uint8_t> bytes);

}  // namespace Corvalen::EngineLibrary
