/*
 * Loads and saves the game's data through the host's file service. The base class asks the derived
 * class for folder and name and passes them to its OnLoad or OnSave; the mobile and desktop
 * classes differ only in the folder.
 */
#include "game/core/save/platform_save_sub_system.h"

#include "engine/scene/application.h"

using Engine::Application;

namespace Corvalen::EngineLibrary {

void PlatformSaveSubSystem::Load(const OnLoadSuccess& loadSuccess, const OnLoadFailure& loadFailure) {
    OnLoad(GetSaveDataPath(), GetSaveDataName(), loadSuccess, loadFailure);
}

void PlatformSaveSubSystem::Save(Bytes data, const OnSaveSuccess& saveSuccess, const OnSaveFailure& saveFailure) {
    OnSave(GetSaveDataPath(), GetSaveDataName(), data, saveSuccess, saveFailure);
}

bool FileSaveSubSystem::IsExistSaveData() const {
    return Application::GetHost().Files().Exists(GetSaveDataPath() + GetSaveDataName());
}

void FileSaveSubSystem::OnLoad(const std::string& saveDataPath, const std::string& saveDataName,
                               const OnLoadSuccess& loadSuccess, const OnLoadFailure& loadFailure) {
    auto& files = Application::GetHost().Files();
    if (!files.Exists(saveDataPath + saveDataName)) return loadFailure(NoFileError);
    const auto bytes = files.Read(saveDataPath + saveDataName);
    if (!bytes) return loadFailure(InputOutputError);
    // The span points into the local bytes, so the callback must copy whatever it needs after it
    // returns.
    loadSuccess({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
}

void FileSaveSubSystem::OnSave(const std::string& saveDataPath, const std::string& saveDataName, Bytes data,
                               const OnSaveSuccess& saveSuccess, const OnSaveFailure& saveFailure) {
    auto& files = Application::GetHost().Files();
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    // The folder has to exist before the file is written. If creating it fails, the write is
    // skipped and the same error is reported.
    if (files.CreateFolders(saveDataPath) && files.Replace(saveDataPath + saveDataName, bytes)) {
        saveSuccess();
    } else {
        saveFailure(InputOutputError);
    }
}

std::string MobileSaveSubSystem::GetSaveDataPath() const {
    return Application::GetHost().PersistentDataPath().string() + "/";
}

std::string DefaultSaveSubSystem::GetSaveDataPath() const {
    // The closing slash is required, since the file name is appended by plain concatenation.
    return Application::GetHost().DocumentsPath().string() + "/my Games/Ardentis/Qesta/";
}

}  // namespace Corvalen::EngineLibrary
