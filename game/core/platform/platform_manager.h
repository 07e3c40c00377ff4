#pragma once

#include <memory>

#include "game/core/singleton_component.h"
#include "game/core/title_window_type.h"

namespace Corvalen::EngineLibrary::Platform {

class PlatformSubSystem;

/// Chooses the platform and keeps its subsystem running. This edition is always the phone.
class PlatformManager : public Common::System::SingletonComponent<PlatformManager> {
public:
    enum class PlatformType {
        Invalid = 0,
        Default = 1,
        Android = 2,
        IOS = 3,
        PS4 = 4,
        Switch = 5,
        Steam = 6,
        Oculus = 7,
        OculusQuest = 8,
        Max = 9,
    };

    /// Also sets the options' language to the device's.
    void Initialize();

    /// `Invalid` before `Initialize`.
    PlatformType GetPlatformType() const;
    PlatformSubSystem* GetPlatformSubSystem() const { return platformSubSystem.get(); }
    /// Where the title opens after the boot and after a language change.
    TitleWindowType GetStartTitleType() const { return TitleWindowType::Precautions; }

private:
    static std::shared_ptr<PlatformSubSystem> CreatePlatform();
    void Update() override;
    void OnApplicationQuit() override;

    std::shared_ptr<PlatformSubSystem> platformSubSystem;
};

}  // namespace Corvalen::EngineLibrary::Platform
