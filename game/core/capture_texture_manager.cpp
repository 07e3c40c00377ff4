/*
 * Stores up to four photos in a list and lets a component put one of them on its image by
 * position.
 */
#include "game/core/capture_texture_manager.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/ui/raw_image.h"

using namespace Engine;

namespace Corvalen::EngineLibrary {

void CaptureTextureManager::PushTexture(AssetRef<Texture> texture) {
    // Checked before making room, so that an empty texture does not cost a stored photo.
    if (!texture) return;
    MakeRoom();
    captureTextureList.push_back(std::move(texture));
}

void CaptureTextureManager::MakeRoom() {
    // Does nothing below four photos, so calling it before a capture and again through
    // `PushTexture` drops only one. Photos behind the erased one move down a position.
    if (std::ssize(captureTextureList) >= CaptureMax)
        captureTextureList.erase(captureTextureList.begin() + Random::Range(0, CaptureMax));
}

AssetRef<Texture> CaptureTextureManager::GetTexture(int index) const {
    if (index < 0 || index >= std::ssize(captureTextureList)) return {};
    return captureTextureList[index];
}

void CaptureTextureComponent::Describe(Fields& fields) {
    fields("captureTextureIndex", captureTextureIndex);
}

// Looks only once, so a photo pushed later is not picked up; without one the image keeps its own
// texture.
void CaptureTextureComponent::Start() {
    const auto photo = CaptureTextureManager::Instance()->GetTexture(captureTextureIndex);
    const auto image = GetComponent<RawImage>();
    if (!photo || !image) return;
    image->SetTexture(photo);
    isCaptureTextureUsed = true;
}

}  // namespace Corvalen::EngineLibrary
