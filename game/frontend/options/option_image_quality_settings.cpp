/*
 * Lets the player pick one of three image quality levels and writes the pick to the options only
 * on return. StartEvent copies the stored level into the page, and a level button replaces that
 * copy through Choose; both end in Take, which keeps the copy and the highlighted button in step.
 * PushReturnButton then compares the copy with the stored level and stores it.
 */
#include "game/frontend/options/option_image_quality_settings.h"

#include "engine/assets/fields.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void OptionImageQualitySettings::Describe(Fields& fields) {
    OptionWindowBase::Describe(fields);
    fields("maxHighButton", maxHighButton);
    fields("highButton", highButton);
    fields("normalButton", normalButton);
    fields.Operation("PushMaxHighButton", this, &OptionImageQualitySettings::PushMaxHighButton);
    fields.Operation("PushHighButton", this, &OptionImageQualitySettings::PushHighButton);
    fields.Operation("PushNormalButton", this, &OptionImageQualitySettings::PushNormalButton);
    fields.Operation("PushReturnButton", this, &OptionImageQualitySettings::PushReturnButton);
}

OptionWindowBase::ButtonRef OptionImageQualitySettings::ButtonOf(ImageQualityType quality) const {
    switch (quality) {
        case ImageQualityType::Normal: return normalButton;
        case ImageQualityType::High: return highButton;
        case ImageQualityType::MaxHigh: return maxHighButton;
    }
    // Only a value outside the three levels gets here, and it yields an empty reference.
    return {};
}

int OptionImageQualitySettings::GetCurrentButtonIndex() const {
    // Asks the stored level, not the pending one in imageQuality, so a pick moves this index only
    // after PushReturnButton has stored it.
    return IndexOf(ButtonOf(Options().ImageQuality()));
}

Routine OptionImageQualitySettings::StartEvent() {
    isParameterChange = false;
    Take(Options().ImageQuality());
    co_await NextFrame();
}

void OptionImageQualitySettings::Take(ImageQualityType quality) {
    imageQuality = quality;
    ShowChoice(ButtonOf(quality), {normalButton, highButton, maxHighButton});
}

void OptionImageQualitySettings::Choose(ImageQualityType quality) {
    if (!CanPush()) return;
    PlayDecisionSound();
    Take(quality);
}

void OptionImageQualitySettings::PushReturnButton() {
    if (!CanPush()) return;
    // Must be worked out before the setter runs, because afterwards the stored level no longer
    // shows the difference.
    const bool hasChanged = imageQuality != Options().ImageQuality();
    Options().SetImageQuality(imageQuality);
    ReturnToTop(hasChanged);
}

}  // namespace Corvalen
