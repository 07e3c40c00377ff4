#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "game/core/project_define.h"

namespace Corvalen::EngineLibrary {

struct SaveSettings {
    static constexpr const char* SaveFileName = ProjectDefine::SaveFileName;
};

/// Where a platform keeps the save file. A load or save reports to one of its two callbacks.
class PlatformSaveSubSystem {
public:
    using Bytes = std::span<const uint8_t>;
    using OnLoadSuccess = std::function<void(Bytes data)>;
    using OnLoadFailure = std::function<void(int errorCode)>;
    using OnSaveSuccess = std::function<void()>;
    using OnSaveFailure = std::function<void(int errorCode)>;

    static constexpr int NoFileError = -1;
    static constexpr int InputOutputError = -2;

    virtual ~PlatformSaveSubSystem() = default;

    void Initialize() { OnInitialize(); }
    virtual void Update() { OnUpdate(); }
    void Load(const OnLoadSuccess& loadSuccess, const OnLoadFailure& loadFailure);
    void Save(Bytes data, const OnSaveSuccess& saveSuccess, const OnSaveFailure& saveFailure);
    void Finish() { OnFinish(); }

    virtual bool IsExistSaveData() const = 0;
    virtual std::string GetSaveDataName() const { return SaveSettings::SaveFileName; }
    /// The folder, ending with "/".
    virtual std::string GetSaveDataPath() const = 0;
    virtual bool IsErrorLastSave() const { return false; }

protected:
    virtual void OnInitialize() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLoad(const std::string& saveDataPath, const std::string& saveDataName,
                        const OnLoadSuccess& loadSuccess, const OnLoadFailure& loadFailure) = 0;
    virtual void OnSave(const std::string& saveDataPath, const std::string& saveDataName, Bytes data,
                        const OnSaveSuccess& saveSuccess, const OnSaveFailure& saveFailure) = 0;
    virtual void OnFinish() {}
};

/// A file in a folder. It reports inside the call, and a save that fails or is interrupted leaves the old file whole.
class FileSaveSubSystem : public PlatformSaveSubSystem {
public:
    bool IsExistSaveData() const override;

private:
    void OnInitialize() override {}
    void OnUpdate() override {}
    void OnLoad(const std::string& saveDataPath, const std::string& saveDataName, const OnLoadSuccess& loadSuccess,
                const OnLoadFailure& loadFailure) override;
    void OnSave(const std::string& saveDataPath, const std::string& saveDataName, Bytes data,
                const OnSaveSuccess& saveSuccess, const OnSaveFailure& saveFailure) override;
};

/// In the application's persistent data folder.
class MobileSaveSubSystem final : public FileSaveSubSystem {
public:
    std::string GetSaveDataPath() const override;
};

/// In the user's documents, for desktop editions.
class DefaultSaveSubSystem final : public FileSaveSubSystem {
public:
    std::string GetSaveDataPath() const override;
};

/// The place of a store's own storage. It keeps nothing, and says so.
class SteamSaveSubSystem final : public PlatformSaveSubSystem {
public:
    bool IsExistSaveData() const override { return false; }
    std::string GetSaveDataPath() const override { return {}; }

private:
    void OnInitialize() override {}
    void OnUpdate() override {}
    void OnLoad(const std::string&, const std::string&, const OnLoadSuccess&, const OnLoadFailure& failure) override {
        failure(NoFileError);
    }
    void OnSave(const std::string&, const std::string&, Bytes, const OnSaveSuccess&,
                const OnSaveFailure& failure) override {
        failure(InputOutputError);
    }
};

}  // namespace Corvalen::EngineLibrary
