/*
 * Runs loads and saves through the platform's subsystem, between the save file and the parameter
 * store. Load and Save leave IDLE, pass callbacks that end in Report, and return the result it
 * stored, which relies on a callback running before the subsystem's call returns.
 */
#include "game/core/save/save_manager.h"

#include "game/core/save/save_format.h"

namespace Corvalen::EngineLibrary {

std::unique_ptr<PlatformSaveSubSystem> SaveManager::CreateSubSystem() {
    return std::make_unique<MobileSaveSubSystem>();
}

void SaveManager::Initialize() {
    saveSubSystem = CreateSubSystem();
    saveSubSystem->Initialize();
    state = State::IDLE;
}

void SaveManager::Update() {
    if (saveSubSystem) saveSubSystem->Update();
}

bool SaveManager::Load() {
    if (state != State::IDLE || !saveSubSystem) return false;
    state = State::LOADING;
    // Cleared first, so that an earlier success is not returned when neither callback runs.
    succeeded = false;
    saveSubSystem->Load([this](auto bytes) { Report(LoadObject(bytes)); }, [this](int) { Report(false); });
    return succeeded;
}

bool SaveManager::Save() {
    if (state != State::IDLE || !saveSubSystem) return false;
    saveData.SetSaveData();
    const std::vector<uint8_t> bytes = GetSaveDataBytes();
    state = State::SAVING;
    succeeded = false;
    saveSubSystem->Save(bytes, [this] { Report(true); }, [this](int) { Report(false); });
    return succeeded;
}

void SaveManager::Report(bool success) {
    succeeded = success;
    Finish();
}

// Without the return to IDLE, every later Load or Save would be refused.
void SaveManager::Finish() {
    if (saveSubSystem) saveSubSystem->Finish();
    state = State::IDLE;
}

std::vector<uint8_t> SaveManager::GetSaveDataBytes() const {
    return SerializeSaveData(saveData);
}

bool SaveManager::LoadObject(std::span<const uint8_t> data) {
    // Read into a local, so that a failure leaves saveData as it was.
    auto loaded = DeserializeSaveData(data);
    if (!loaded) return false;
    saveData = std::move(*loaded);
    saveData.LoadSaveData();
    return true;
}

}  // namespace Corvalen::EngineLibrary
