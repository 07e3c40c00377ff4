#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/base/color.h"

namespace Corvalen::Data {
class PhoneMessageData;
}

namespace Corvalen::TimelineAction {

/// How one photo is taken and what follows it. Times are scaled seconds.
struct CameraCaptureParameter {
    Engine::AssetRef<Data::PhoneMessageData> phoneMessageData;  ///< The chat about the photo, if there is one.
    bool isPlayCaptureVoice = true;
    float zoomRate = 1;          ///< Divides the phone camera's field of view.
    bool isFirstFadeout = true;  ///< Fade out before the chat opens.
    bool isSEPlay = true;
    std::string previewImageName;  ///< A prepared picture to show after the capture, if any.
    float previewFadeoutTime = 0.4f;
    float previewFadeinTime = 0.4f;
    float previewTime = 1.75f;
    float afterPreviewFadeoutTime = 0.5f;
    Engine::Color afterPreviewFadeoutColor = Engine::Color::Black;
    Engine::Color afterMessageFadeinColor = Engine::Color::Black;
    bool isEventMode = false;  ///< Change to `nextSceneNo` instead of giving the camera back.
    int nextSceneNo = 0;
    float nextSceneFadeInTime = 0.5f;
    bool isGammaCorrection = false;

    /// The stored colours, with the fades' light grey in place of pure white.
    Engine::Color AfterPreviewFadeoutColor() const;
    Engine::Color AfterMessageFadeinColor() const;

    void Describe(Engine::Fields& fields);
};

}  // namespace Corvalen::TimelineAction
