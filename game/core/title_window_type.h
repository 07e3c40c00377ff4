#pragma once

namespace Corvalen {

/// The windows of the title. Also known as `TitleWindowBase::TitleWindowType`; it is declared here because the run
/// values name the window at which the title opens.
enum class TitleWindowType {
    None = -1,
    Precautions = 0,
    Top = 1,
    Menu = 2,
    PlayModeSettings = 3,
    OPPhoneMessage = 4,
    SceneSelect = 5,
    Option = 6,
    VRGuidance = 7,
    Credit = 8,
    Instructions = 9,
    BirthdayEvent = 10,
};

}  // namespace Corvalen
