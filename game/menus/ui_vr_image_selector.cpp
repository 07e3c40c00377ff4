/*
 * Replaces the picture of an Image or RawImage once, at Start, when VR mode is on and the same
 * object is not showing a captured photo. Both selectors share one test and differ in the
 * component they look for and the asset they set.
 */
#include "game/menus/ui_vr_image_selector.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/core/capture_texture_manager.h"
#include "game/devices/xr/xr_manager.h"

using namespace Engine;

namespace Corvalen {
namespace {

bool NeedsVRPicture(const Component& selector) {
    // Looked up on the selector's own object; a missing component counts as no photo, so VR mode
    // alone then decides.
    const auto photo = selector.GetComponent<EngineLibrary::CaptureTextureComponent>();
    return EngineLibrary::XR::XRManager::Instance().IsVRMode() && !(photo && photo->IsCaptureTextureUsed());
}

}  // namespace

void UIVRImageSelector::Describe(Fields& fields) {
    fields("vrSprite", vrSprite);
}

void UIVRImageSelector::Start() {
    if (const auto image = GetComponent<Image>(); image && NeedsVRPicture(*this)) image->SetSprite(vrSprite);
}

void UIVRRawImageSelector::Describe(Fields& fields) {
    fields("vrTexture", vrTexture);
}

void UIVRRawImageSelector::Start() {
    if (const auto image = GetComponent<RawImage>(); image && NeedsVRPicture(*this)) image->SetTexture(vrTexture);
}

}  // namespace Corvalen
