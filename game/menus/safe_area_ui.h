#pragma once

#include "game/core/base_component.h"

namespace Engine {
class RectTransform;
}

namespace Corvalen {

/// Keeps its rectangle's anchors on the part of the screen that no notch or rounded corner hides.
class SafeAreaUI : public Common::System::BaseComponent {
public:
    void SafeAreaUpdate();

private:
    void Awake() override;
    void Start() override { SafeAreaUpdate(); }
    void Update() override { SafeAreaUpdate(); }

    Engine::Ref<Engine::RectTransform> safeAreaTransform;
    Engine::Rect newSafeArea;
};

}  // namespace Corvalen
