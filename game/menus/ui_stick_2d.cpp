/*
 * Raises the pause manager's count on waking and lowers it on destruction, skipping either step
 * when there is no manager.
 */
#include "game/menus/ui_stick_2d.h"

#include "game/core/pause_manager.h"

namespace Corvalen {

void UIStick2D::Awake() {
    if (const auto pause = EngineLibrary::PauseManager::Instance()) pause->IncreaseExistStick2D();
}

void UIStick2D::OnDestroy() {
    if (const auto pause = EngineLibrary::PauseManager::Instance()) pause->DecreaseExistStick2D();
}

}  // namespace Corvalen
