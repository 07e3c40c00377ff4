#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/core/singleton_component.h"

namespace Engine {
class Texture;
}

namespace Corvalen::EngineLibrary {

/// Keeps the photos of a visit until the title is entered again.
class CaptureTextureManager : public Common::System::SingletonComponent<CaptureTextureManager> {
public:
    static constexpr int CaptureMax = 4;

    void Initialize() { RemoveAll(); }
    /// Appends a photo; when the store is full, a random one makes room. An empty texture is ignored.
    void PushTexture(Engine::AssetRef<Engine::Texture> texture);
    /// When the store is full, lets a random photo go now, so that the one about to be taken is not made while all
    /// four are still held: each is 11 MB in the flat view.
    void MakeRoom();
    /// Nothing when there is no photo at that position.
    Engine::AssetRef<Engine::Texture> GetTexture(int index) const;
    void RemoveAll() { captureTextureList.clear(); }

private:
    std::vector<Engine::AssetRef<Engine::Texture>> captureTextureList;
};

/// Shows one of those photos, if it has been taken, on its object's raw image.
class CaptureTextureComponent : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsCaptureTextureUsed() const { return isCaptureTextureUsed; }

private:
    void Start() override;

    int captureTextureIndex = 0;
    bool isCaptureTextureUsed = false;
};

}  // namespace Corvalen::EngineLibrary
