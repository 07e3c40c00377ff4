/*
 * Lists a photo clip's settings by name and prepares its two fade colours. Both getters pass the
 * stored colour through the fade manager and leave the member unchanged, so code that fades should
 * call them and not read the members.
 */
#include "game/timeline/camera_capture_parameter.h"

#include "engine/assets/fields.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/project_define.h"
#include "game/playing/phone/phone_message_data.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

// Used when the screen is covered after the preview, both before a chat and before a field change.
Color CameraCaptureParameter::AfterPreviewFadeoutColor() const {
    return Common::FadeManager::FixWhiteColor(afterPreviewFadeoutColor, BaseProjectDefine::WhiteColor);
}

Color CameraCaptureParameter::AfterMessageFadeinColor() const {
    return Common::FadeManager::FixWhiteColor(afterMessageFadeinColor, BaseProjectDefine::WhiteColor);
}

// The names are separate strings, so renaming a member alone leaves the name given to `fields` as
// it was.
void CameraCaptureParameter::Describe(Fields& fields) {
    fields("phoneMessageData", phoneMessageData);
    fields("isPlayCaptureVoice", isPlayCaptureVoice);
    fields("zoomRate", zoomRate);
    fields("isFirstFadeout", isFirstFadeout);
    fields("isSEPlay", isSEPlay);
    fields("previewImageName", previewImageName);
    fields("previewFadeoutTime", previewFadeoutTime);
    fields("previewFadeinTime", previewFadeinTime);
    fields("previewTime", previewTime);
    fields("afterPreviewFadeoutTime", afterPreviewFadeoutTime);
    fields("afterPreviewFadeoutColor", afterPreviewFadeoutColor);
    fields("afterMessageFadeinColor", afterMessageFadeinColor);
    fields("isEventMode", isEventMode);
    fields("nextSceneNo", nextSceneNo);
    fields("nextSceneFadeInTime", nextSceneFadeInTime);
    fields("isGammaCorrection", isGammaCorrection);
}

}  // namespace Corvalen::TimelineAction
