#pragma once

#include "game/core/audio/audio_source_manager.h"
#include "game/core/parameters/option_types.h"
#include "game/core/platform/platform_manager.h"

namespace Corvalen::EngineLibrary::Platform {

/// What one platform does at start, in every frame and at the end.
class PlatformSubSystem {
public:
    virtual ~PlatformSubSystem() = default;

    /// Ends by setting the options' language to `GetDefaultLanguage()`.
    void Initialize();
    void Update() { OnUpdate(); }
    void ApplicationQuit() { OnApplicationQuit(); }

    virtual OptionTypes::LanguageType GetDefaultLanguage() const;
    virtual PlatformManager::PlatformType GetPlatformType() const = 0;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnApplicationQuit() {}
};

class CardboardPlatformSubSystem final : public PlatformSubSystem {
public:
    /// For a phone's small speaker: threshold, attack, release and make-up gain.
    static constexpr AudioSourceManager::CompressorParameter COMPRESSOR_PARAM{-14, 100, 30, 5};

    PlatformManager::PlatformType GetPlatformType() const override { return PlatformManager::PlatformType::Android; }

private:
    void OnInitialize() override {}
    void OnUpdate() override {}
};

class WindowsPlatformSubSystem final : public PlatformSubSystem {
public:
    PlatformManager::PlatformType GetPlatformType() const override { return PlatformManager::PlatformType::Default; }

private:
    void OnInitialize() override {}
    void OnUpdate() override {}
};

}  // namespace Corvalen::EngineLibrary::Platform
