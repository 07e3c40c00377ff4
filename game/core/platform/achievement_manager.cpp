/*
 * Checks flags, look counters and scene numbers against fixed rules and passes the achievements
 * earned to the platform's service. The rules, including the separate process object's, end in
 * `AchievementManager::Unlock()`, which filters them. Nothing here remembers what was unlocked, so
 * a condition that still holds is reported again at the next call.
 */
#include "game/core/platform/achievement_manager.h"

#include "game/core/game_define.h"
#include "game/core/parameters/parameter_manager.h"

namespace Corvalen {
namespace {

using EngineLibrary::Achievement;
using SceneType = GameDefine::SceneType;

const Parameter::GameFlagParameter& Flags() {
    return ParameterManager::Instance().GetGameFlagParameter();
}

bool HasLookedThreeTimes(std::string_view counter) {
    // Counts past 3 still qualify: 2 gives false, 3 and 4 give true.
    return Flags().GetGeneralValue(counter) >= 3;
}

}  // namespace

void AchievementProcess::UnlockEvent() {
    if (HasLookedThreeTimes("Dog_Interactive_LookCount")) {
        EngineLibrary::AchievementManager::Instance()->Unlock(Achievement::Achievement_08);
    }
}

namespace EngineLibrary {

void AchievementManager::Initialize(std::unique_ptr<IPlatformAchievementSubSystem> service) {
    achievementSubSystem = std::move(service);
    if (achievementSubSystem) achievementSubSystem->Initialize();
    achievementProcess = std::make_unique<AchievementProcess>();
}

void AchievementManager::Unlock(Achievement achievement) {
    // `Max` is a bound, not an achievement, so 8 passes and 9 is refused.
    if (achievement < Achievement::Achievement_00 || achievement >= Achievement::Max) return;
    if (achievement == Achievement::Achievement_00 && !isPlayFromOpening) return;
    if (achievementSubSystem) achievementSubSystem->Unlock(achievement);
}

void AchievementManager::UnlockGameProgress(int sceneNo) {
    switch (static_cast<SceneType>(sceneNo)) {
        case SceneType::Noon: Unlock(Achievement::Achievement_01); break;
        case SceneType::Evening: Unlock(Achievement::Achievement_02); break;
        case SceneType::Night: Unlock(Achievement::Achievement_03); break;
        default: break;
    }
}

void AchievementManager::UnlockEvent() {
    if (Flags().CheckAllEventFlag()) Unlock(Achievement::Achievement_05);
    if (HasLookedThreeTimes("Pinecone_Interactive_LookCount")) Unlock(Achievement::Achievement_07);
    // The process is null until `Initialize()` has run.
    if (achievementProcess) achievementProcess->UnlockEvent();
}

void AchievementManager::UnlockPhotoEvent() {
    const auto scene = static_cast<SceneType>(ParameterManager::Instance().GetGameSceneParameter().CurrentSceneNo());
    // Relies on `SceneType` values rising from `Noon` to `Ending`; `Noon` itself counts, `Ending`
    // does not.
    if (Flags().CheckEitherPhotoFlag() && scene >= SceneType::Noon && scene < SceneType::Ending) {
        Unlock(Achievement::Achievement_06);
    }
}

}  // namespace EngineLibrary
}  // namespace Corvalen
