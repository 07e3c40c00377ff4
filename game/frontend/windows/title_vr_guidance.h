#pragma once

#include "engine/assets/asset.h"
#include "game/frontend/title_window_base.h"

namespace Engine {
class AnimatorController;
class Sprite;
class Text;
}  // namespace Engine

namespace Corvalen {

/// Tells the player to put the viewer on. Its closing requests the playing scene; the pause menu works meanwhile.
class TitleVRGuidance : public TitleWindowBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
    Engine::Routine StartOnEnableCoroutine() override;
    Engine::Routine StartChangeNextWindowCoroutine() override;

    // The content of each edition; this one leaves both as they are.
    Engine::Ref<Engine::GameObject> vrCautionForSwitch;
    Engine::Ref<Engine::GameObject> cardboardVRGuidance;
};

/// Names the parts of the guidance, and what the handheld console's edition shows in their place.
class VRGuidanceSelector : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::Animator> vrGuidanceAnimator;
    Engine::AssetRef<Engine::AnimatorController> switchAnimatorController;
    Engine::Ref<Engine::Image> vrKitIconImage;
    Engine::Ref<Engine::Image> bodyIconImage;
    Engine::AssetRef<Engine::Sprite> switchVRKitIcon;
    Engine::AssetRef<Engine::Sprite> switchBodyIcon;
    Engine::Ref<Engine::Text> vrGuidanceText;
    std::string switchVRGuidanceTextID;
};

}  // namespace Corvalen
