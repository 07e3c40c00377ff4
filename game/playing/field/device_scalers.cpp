/*
 * Adapts objects to the device and the headset view. VRPlayerCameraOffset just hands out authored
 * values, while the other components act once, in Awake or Start. Authored device pairs are
 * resolved through ByDevice; the camera and field scalers take their factors from the platform
 * parameter instead and leave flat view and Cardboard alone. Object scalers share one run-wide
 * factor, and the render texture scaler goes by the quality name, whatever the view.
 */
#include "game/playing/field/device_scalers.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/run_wide.h"
#include "engine/render/camera.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/playing/field/by_device.h"

namespace Corvalen {

using namespace Engine;
using EngineLibrary::XR::XRManager;
using Field::ByDevice;
using Parameter::PlatformParameter;

namespace {

bool IsVRMode() {
    return XRManager::Instance().IsVRMode();
}
bool IsSwitchDevice() {
    return PlatformParameter::GetDevice() == XRManager::TargetXRDevice::Switch;
}
void Shift(Transform& transform, Vector3 offset) {
    transform.SetLocalPosition(transform.LocalPosition() + offset);
}

// Shared by the object scalers, which is why GetScale can be static. It holds the base scale until
// the first VRObjectScaler wakes.
struct ObjectScale {
    float ForceScale = PlatformParameter::BaseObjectScale;
};

}  // namespace

namespace Field {

void VRPlayerCameraOffset::Describe(Fields& fields) {
    fields("cardboardCameraOffset", cardboardCameraOffset);
    fields("oculusCameraOffset", oculusCameraOffset);
    fields("rotationAngles", rotationAngles);
}

Vector3 VRPlayerCameraOffset::GetCameraOffset() const {
    return ByDevice(cardboardCameraOffset, oculusCameraOffset);
}

void StandFootStepController::Describe(Fields& fields) {
    fields("modelRoot", modelRoot);
}

void StandFootStepController::Start() {
    // Any one of flat view, Cardboard or Switch is enough to hide the footprints; in the remaining
    // case they stay as authored.
    if (!IsVRMode() || IsCardboardDevice() || IsSwitchDevice()) modelRoot->GetGameObject()->SetActive(false);
}

}  // namespace Field

namespace ModelController {

void VRCameraScaler::Describe(Fields& fields) {
    fields("CameraScale", CameraScale);
}

void VRCameraScaler::Start() {
    if (!IsVRMode() || Field::IsCardboardDevice()) return;
    // The authored CameraScale is overwritten here, so it has an effect neither in this branch nor
    // after the early return.
    CameraScale = PlatformParameter::GetInverseVRScale();
    GetTransform()->SetLocalScale(Vector3(CameraScale));
}

void VRFieldScaler::Describe(Fields& fields) {
    fields("FieldScale", FieldScale);
}

void VRFieldScaler::Start() {
    if (!IsVRMode() || Field::IsCardboardDevice()) return;
    FieldScale = PlatformParameter::GetVRScale();
    GetTransform()->SetLocalScale(Vector3(FieldScale));
}

void VRObjectOffset::Describe(Fields& fields) {
    fields("cardboardPositionOffset", cardboardPositionOffset);
    fields("oculusPositionOffset", oculusPositionOffset);
    fields("isVRModeOnly", isVRModeOnly);
}

void VRObjectOffset::Awake() {
    // The offset is added to the authored local position, so running this twice would shift the
    // object twice. With isVRModeOnly off, the shift applies in flat view too.
    if (!isVRModeOnly || IsVRMode()) Shift(*GetTransform(), ByDevice(cardboardPositionOffset, oculusPositionOffset));
}

void VRObjectScaler::Describe(Fields& fields) {
    fields("cardboardPositionOffset", cardboardPositionOffset);
    fields("oculusPositionOffset", oculusPositionOffset);
}

float VRObjectScaler::GetScale() {
    return RunWide<ObjectScale>().ForceScale;
}

void VRObjectScaler::SetScale() {
    // Sets the scale outright instead of multiplying it, so repeated calls do not add up and an
    // authored scale is lost.
    GetTransform()->SetLocalScale(Vector3(GetScale()));
}

void VRObjectScaler::Awake() {
    // Stored before SetScale, which reads it back through GetScale; in the other order the object
    // would be sized with the previous factor.
    RunWide<ObjectScale>().ForceScale = PlatformParameter::GetObjectScale();
    SetScale();
    Shift(*GetTransform(), ByDevice(cardboardPositionOffset, oculusPositionOffset));
}

void VRScreenScaler::Describe(Fields& fields) {
    fields("cardboardScale", cardboardScale);
    fields("oculusScale", oculusScale);
    fields("switchScale", switchScale);
    fields("isVRModeOnly", isVRModeOnly);
}

void VRScreenScaler::Awake() {
    if (isVRModeOnly && !IsVRMode()) return;
    // Switch has to be tested first, because ByDevice would give it the Oculus value.
    const float scale = IsSwitchDevice() ? switchScale : ByDevice(cardboardScale, oculusScale);
    // Multiplies what the object already has: an authored scale of 2 on Switch becomes 2.2 with
    // the default 1.1.
    GetTransform()->SetLocalScale(GetTransform()->LocalScale() * scale);
}

void SelfyCameraRenderTextureScaler::RenderTextureAspect::Describe(Fields& fields) {
    fields("qualityName", qualityName);
    fields("width", width);
    fields("height", height);
}

void SelfyCameraRenderTextureScaler::Describe(Fields& fields) {
    fields("targetCamera", targetCamera);
    fields("defaultWidth", defaultWidth);
    fields("defaultHeight", defaultHeight);
    fields("renderTextureAspectList", renderTextureAspectList);
}

void SelfyCameraRenderTextureScaler::Awake() {
    // A camera without a target texture has nothing to size.
    if (!targetCamera || !targetCamera->TargetTexture()) return;
    const std::string_view qualityName = ParameterManager::Instance().OptionParamter().GetQualityNameByPlatform();
    // The first entry whose name matches exactly wins; a quality level without an entry gets the
    // default size, 1280 by 720 unless authored otherwise.
    const auto aspect = std::ranges::find(renderTextureAspectList, qualityName, &RenderTextureAspect::qualityName);
    if (aspect != renderTextureAspectList.end())
        targetCamera->TargetTexture()->SetSize(aspect->width, aspect->height);
    else
        targetCamera->TargetTexture()->SetSize(defaultWidth, defaultHeight);
}

}  // namespace ModelController
}  // namespace Corvalen
