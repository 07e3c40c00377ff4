/*
 * Swaps a hint's icon on waking for the sprite at IconClosePath; with PS4 as the target, or no
 * icon wired, it returns before loading anything.
 */
#include "game/menus/ui_label_component.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/resource_manager.h"
#include "game/devices/xr/xr_manager.h"

using Corvalen::EngineLibrary::XR::XRManager;

namespace Common {

void UILabelComponent::Describe(Engine::Fields& fields) {
    fields("icon", icon);
}

void UILabelComponent::Awake() {
    if (!icon || XRManager::Instance().TargetDevice() == XRManager::TargetXRDevice::PS4) return;
    icon->SetSprite(ResourceManager::Instance()->LoadResource<Engine::Sprite>(IconClosePath));
}

}  // namespace Common
