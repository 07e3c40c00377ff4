#pragma once

#include <memory>

#include "game/core/singleton_component.h"

namespace Corvalen::EngineLibrary {

enum class Achievement {
    Achievement_00 = 0,  ///< Named by a sequence; only for a visit played from the opening.
    Achievement_01 = 1,  ///< Reached noon.
    Achievement_02 = 2,  ///< Reached the evening.
    Achievement_03 = 3,  ///< Reached the night.
    Achievement_04 = 4,  ///< Named by a sequence.
    Achievement_05 = 5,  ///< Had every talk with Paluma.
    Achievement_06 = 6,  ///< Sent a photo.
    Achievement_07 = 7,  ///< Looked at the pine cone three times.
    Achievement_08 = 8,  ///< Looked at the dog three times.
    Max = 9,
};

/// A platform's achievement service. It is told of the same unlock many times.
class IPlatformAchievementSubSystem {
public:
    virtual ~IPlatformAchievementSubSystem() = default;
    virtual void Initialize() = 0;
    virtual void Unlock(Achievement achievement) = 0;
};

/// An edition's own rules, evaluated after the common ones.
class IAchievementProcess {
public:
    virtual ~IAchievementProcess() = default;
    virtual void UnlockEvent() = 0;
};

/// Turns progress into achievements and hands them to the platform's service. The phone has none, so there they go
/// nowhere.
class AchievementManager : public Common::System::SingletonComponent<AchievementManager> {
public:
    void Initialize(std::unique_ptr<IPlatformAchievementSubSystem> service = CreateSubSystem());

    void Unlock(Achievement achievement);
    /// A field change to `sceneNo` has ended.
    void UnlockGameProgress(int sceneNo);
    /// A progress flag or counter has changed.
    void UnlockEvent();
    /// A chat has ended that may have carried a photo.
    void UnlockPhotoEvent();

    bool IsPlayFromOpening() const { return isPlayFromOpening; }
    void SetIsPlayFromOpening(bool value) { isPlayFromOpening = value; }

private:
    static std::unique_ptr<IPlatformAchievementSubSystem> CreateSubSystem() { return nullptr; }

    std::unique_ptr<IPlatformAchievementSubSystem> achievementSubSystem;
    std::unique_ptr<IAchievementProcess> achievementProcess;
    bool isPlayFromOpening = false;
};

}  // namespace Corvalen::EngineLibrary

namespace Corvalen {

class AchievementProcess final : public EngineLibrary::IAchievementProcess {
public:
    void UnlockEvent() override;
};

}  // namespace Corvalen
