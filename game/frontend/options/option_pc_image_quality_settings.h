/*
 * Declares the page for the desktop headset's picture settings, with its limits and steps as
 * constants. The up and down handlers only compute the wanted value; ChangeScale and
 * ChangeAntialiasing decide whether it is allowed.
 */
#pragma once

#include "game/frontend/options/option_window_base.h"

namespace Common {
class UIUpDownButtonController;
}

namespace Corvalen {

/// The desktop headset edition's image quality: eye-texture scale, anti-aliasing and post-processing. This edition's
/// options do not load it.
class OptionPCImageQualitySettings : public OptionWindowBase {
public:
    // With a step of 0.2 the range from 0.8 to 2.0 holds seven values, and this default is the
    // third: 0.8, 1.0, 1.2.
    static constexpr float DefaultTextureResolutionScale = 1.2f;
    static constexpr float MaxTextureResolutionScale = 2.0f;
    static constexpr float MinTextureResolutionScale = 0.8f;
    static constexpr float TextureResolutionScaleStep = 0.2f;
    // Anti-aliasing moves by doubling and halving, so from this default the values are 2, 4 and 8.
    // A new limit should stay on that series, or the clamp would bring in a value outside it.
    static constexpr int DefaultAntialiasing = 4;
    static constexpr int MaxAntialiasing = 8;
    static constexpr int MinAntialiasing = 2;

    void Describe(Engine::Fields& fields) override;

    Engine::Routine StartEvent() override;
    // Fixed, as the page adjusts several values and has no single button that stands for the
    // stored choice.
    int GetCurrentButtonIndex() const override { return 1; }

    void PushImageQualityUpButton() { ChangeScale(textureResolutionScale + TextureResolutionScaleStep); }
    void PushImageQualityDownButton() { ChangeScale(textureResolutionScale - TextureResolutionScaleStep); }
    void PushAntialiasingUpButton() { ChangeAntialiasing(antialiasing * 2); }
    void PushAntialiasingDownButton() { ChangeAntialiasing(antialiasing / 2); }
    void PushPostprocessButton();
    void PushInitializeButton();
    void PushReturnButton();

private:
    void Update() override;
    void ChangeScale(float wanted);
    void ChangeAntialiasing(int wanted);
    void ShowValues();

    Engine::Ref<Engine::Text> imageQualityValueText;
    Engine::Ref<Engine::Text> antialiasingValueText;
    Engine::Ref<Engine::Text> postprocessValueText;
    Engine::Ref<Common::UIUpDownButtonController> imageQualityButtonController;
    Engine::Ref<Common::UIUpDownButtonController> antialiasingButtonController;
    // This and the next two are pending values. Their defaults match what PushInitializeButton
    // sets, and StartEvent replaces them with the stored ones.
    float textureResolutionScale = DefaultTextureResolutionScale;
    int antialiasing = DefaultAntialiasing;
    bool usePostprocess = true;
};

}  // namespace Corvalen
