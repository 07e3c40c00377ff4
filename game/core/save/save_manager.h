#pragma once

#include <memory>
#include <vector>

#include "game/core/save/platform_save_sub_system.h"
#include "game/core/save/save_data.h"
#include "game/core/singleton_component.h"

namespace Corvalen::EngineLibrary {

/// Writes the parameter store's options and progress flags to the save file and reads them back, inside the call.
class SaveManager : public Common::System::SingletonComponent<SaveManager> {
public:
    enum class State { IDLE = 0, SAVING = 1, LOADING = 2 };

    void Initialize();

    /// False when the file is missing, unreadable or not a save file. A save of another version changes nothing, but
    /// counts as loaded.
    bool Load();
    /// False when nothing was written; the old file then still stands.
    bool Save();

    bool IsLoading() const { return state == State::LOADING; }
    bool IsSaving() const { return state == State::SAVING; }
    bool IsExistSaveData() const { return saveSubSystem && saveSubSystem->IsExistSaveData(); }
    bool IsErrorLastSave() const { return saveSubSystem && saveSubSystem->IsErrorLastSave(); }
    void Finish();

    std::vector<uint8_t> GetSaveDataBytes() const;
    /// Applies the bytes of a save file; false when they are not one.
    bool LoadObject(std::span<const uint8_t> data);

private:
    static std::unique_ptr<PlatformSaveSubSystem> CreateSubSystem();
    void Update() override;
    void Report(bool success);

    State state = State::IDLE;
    std::unique_ptr<PlatformSaveSubSystem> saveSubSystem;
    SaveData saveData;
    bool succeeded = false;  ///< The result of the latest load or save.
};

}  // namespace Corvalen::EngineLibrary
