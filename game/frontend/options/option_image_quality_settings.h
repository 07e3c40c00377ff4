/*
 * Holds a pending image quality level next to the three buttons that choose it. The level buttons
 * differ only in the value they hand to Choose, so a rule about picking belongs there and not in
 * the single handlers.
 */
#pragma once

#include "game/core/parameters/option_types.h"
#include "game/frontend/options/option_window_base.h"

namespace Corvalen {

/// The three levels of image quality. The page only stores the choice.
class OptionImageQualitySettings : public OptionWindowBase {
public:
    using ImageQualityType = OptionTypes::ImageQualityType;

    void Describe(Engine::Fields& fields) override;

    Engine::Routine StartEvent() override;
    int GetCurrentButtonIndex() const override;

    void PushMaxHighButton() { Choose(ImageQualityType::MaxHigh); }
    void PushHighButton() { Choose(ImageQualityType::High); }
    void PushNormalButton() { Choose(ImageQualityType::Normal); }
    void PushReturnButton();

private:
    ButtonRef ButtonOf(ImageQualityType quality) const;
    void Choose(ImageQualityType quality);
    void Take(ImageQualityType quality);

    // The pending pick. High lasts only until StartEvent loads the stored level.
    ImageQualityType imageQuality = ImageQualityType::High;
    ButtonRef maxHighButton;
    ButtonRef highButton;
    ButtonRef normalButton;
};

}  // namespace Corvalen
