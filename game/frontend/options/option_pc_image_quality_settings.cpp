/*
 * Edits eye-texture scale, anti-aliasing and post-processing as pending values and writes them to
 * the options on return. StartEvent loads the three values, the push handlers change them within
 * their limits, and ShowValues must follow each change because the texts are not refreshed by
 * Update. Update only passes the two numeric values and their limits to the up and down button
 * controllers.
 */
#include "game/frontend/options/option_pc_image_quality_settings.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "game/frontend/shortcuts.h"
#include "game/menus/ui_up_down_button_controller.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void OptionPCImageQualitySettings::Describe(Fields& fields) {
    using Self = OptionPCImageQualitySettings;
    OptionWindowBase::Describe(fields);
    fields("imageQualityValueText", imageQualityValueText);
    fields("antialiasingValueText", antialiasingValueText);
    fields("postprocessValueText", postprocessValueText);
    fields("imageQualityButtonController", imageQualityButtonController);
    fields("antialiasingButtonController", antialiasingButtonController);
    fields.Operation("PushImageQualityUpButton", this, &Self::PushImageQualityUpButton);
    fields.Operation("PushImageQualityDownButton", this, &Self::PushImageQualityDownButton);
    fields.Operation("PushAntialiasingUpButton", this, &Self::PushAntialiasingUpButton);
    fields.Operation("PushAntialiasingDownButton", this, &Self::PushAntialiasingDownButton);
    fields.Operation("PushPostprocessButton", this, &Self::PushPostprocessButton);
    fields.Operation("PushInitializeButton", this, &Self::PushInitializeButton);
    fields.Operation("PushReturnButton", this, &Self::PushReturnButton);
}

Routine OptionPCImageQualitySettings::StartEvent() {
    isParameterChange = false;
    textureResolutionScale = Options().VREyeTextureResolutionScale();
    antialiasing = Options().Antialiasing();
    usePostprocess = Options().UsePostprocess();
    ShowValues();
    co_await NextFrame();
}

void OptionPCImageQualitySettings::ShowValues() {
    // One decimal is enough because ChangeScale keeps whole tenths: 1.2 shows as "1.2", and an
    // anti-aliasing value of 4 shows as "4x" below.
    imageQualityValueText->SetText(fmt::format("{:.1f}", textureResolutionScale));
    antialiasingValueText->SetText(fmt::format("{}x", antialiasing));
    postprocessValueText->SetText(TextOf(usePostprocess ? "UI0_0516" : "UI0_0517"));
}

void OptionPCImageQualitySettings::Update() {
    // The maximum comes before the minimum here, the reverse of std::clamp. Both are floats, so
    // swapping them would still compile.
    imageQualityButtonController->SetValueUpdate(MaxTextureResolutionScale, MinTextureResolutionScale,
                                                 textureResolutionScale);
    antialiasingButtonController->SetValueUpdate(MaxAntialiasing, MinAntialiasing, static_cast<float>(antialiasing));
}

void OptionPCImageQualitySettings::ChangeScale(float wanted) {
    if (!CanPush()) return;
    // Whole tenths, so that steps land on the limits and a step there and back is no change.
    wanted = std::round(wanted * 10) / 10;
    // A step past a limit is held there. From 1.0 one step down gives 0.8, the minimum; the next
    // asks for 0.6 and stays at 0.8.
    textureResolutionScale = std::clamp(wanted, MinTextureResolutionScale, MaxTextureResolutionScale);
    // Equal only when the clamp changed nothing, so a press that runs into a limit stays silent.
    // The exact float comparison works because clamp returns the wanted value itself when it is in
    // range.
    if (textureResolutionScale == wanted) PlayCursorSound();
    ShowValues();
}

// Takes the doubled or halved value and limits it: 4 becomes 8 with a sound, while a further press
// asks for 16, stays at 8 and is silent.
void OptionPCImageQualitySettings::ChangeAntialiasing(int wanted) {
    if (!CanPush()) return;
    antialiasing = std::clamp(wanted, MinAntialiasing, MaxAntialiasing);
    if (antialiasing == wanted) PlayCursorSound();
    ShowValues();
}

void OptionPCImageQualitySettings::PushPostprocessButton() {
    if (!CanPush()) return;
    PlayCursorSound();
    usePostprocess = !usePostprocess;
    ShowValues();
}

void OptionPCImageQualitySettings::PushInitializeButton() {
    if (!CanPush()) return;
    PlayDecisionSound();
    // Resets the pending values only; the options keep theirs until PushReturnButton.
    textureResolutionScale = DefaultTextureResolutionScale;
    antialiasing = DefaultAntialiasing;
    usePostprocess = true;
    ShowValues();
}

void OptionPCImageQualitySettings::PushReturnButton() {
    if (!CanPush()) return;
    // A copy and not a reference: the setters below change the object behind Options(), so a
    // reference would compare equal to itself. Comparing the whole object covers all three values
    // with one test.
    const Parameter::OptionParameter before = Options();
    Options().SetVREyeTextureResolutionScale(textureResolutionScale);
    Options().SetAntialiasing(antialiasing);
    Options().SetUsePostprocess(usePostprocess);
    ReturnToTop(Options() != before);
}

}  // namespace Corvalen
