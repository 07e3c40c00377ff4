#pragma once

#include "engine/assets/asset.h"
#include "game/core/parameters/option_types.h"
#include "game/frontend/options/option_window_base.h"

namespace Engine {
class Sprite;
}

namespace Corvalen {

/// How the player looks around: in the viewer, by the gyroscope or by swipes.
class OptionPlayModeSettings : public OptionWindowBase {
public:
    using PlayModeType = OptionTypes::PlayModeType;

    void Describe(Engine::Fields& fields) override;

    Engine::Routine StartEvent() override;
    int GetCurrentButtonIndex() const override;

    void PushVRModeButton() { Choose(PlayModeType::VR); }
    void PushSecondModeButton() { Choose(PlayModeType::Gyro); }
    void PushThirdModeButton() { Choose(PlayModeType::Swipe); }
    void PushReturnButton();

    /// For editions whose title follows the play mode: asks, then saves the chosen mode and switches the title's
    /// camera. When that fails, the earlier mode returns.
    void PlayModeChange();

private:
    ButtonRef ButtonOf(PlayModeType mode) const;
    void Choose(PlayModeType mode);
    void Take(PlayModeType mode);
    Engine::Routine ConfirmCoroutine();
    Engine::Routine DeclineCoroutine();
    Engine::Routine FailedCoroutine();
    Engine::Routine ResetCoroutine();

    Engine::Ref<Engine::Text> vrButtonUperText;
    Engine::Ref<Engine::Text> vrButtonUnderText;
    Engine::Ref<Engine::Text> secondButtonUperText;
    Engine::Ref<Engine::Text> secondButtonUnderText;
    Engine::Ref<Engine::Text> thirdButtonUperText;
    Engine::Ref<Engine::Text> thirdButtonUnderText;
    Engine::Ref<Engine::Image> secondButtonIcon;
    Engine::Ref<Engine::Image> thirdButtonIcon;
    Engine::AssetRef<Engine::Sprite> gyroIcon;
    Engine::AssetRef<Engine::Sprite> swipeIcon;
    // For the other editions' modes.
    Engine::AssetRef<Engine::Sprite> notVRIcon;
    Engine::AssetRef<Engine::Sprite> controllerIcon;
    PlayModeType playMode = PlayModeType::VR;
    PlayModeType beforePlayMode = PlayModeType::VR;
    ButtonRef vrModeButton;
    ButtonRef secondModeButton;
    ButtonRef thirdModeButton;
};

}  // namespace Corvalen
