#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace Corvalen {

/// Gives its image another picture when it starts in the headset view, unless the object shows one of the player's
/// photos.
class UIVRImageSelector : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    Engine::AssetRef<Engine::Sprite> vrSprite;
};

/// The same for a raw image.
class UIVRRawImageSelector : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    Engine::AssetRef<Engine::Texture> vrTexture;
};

}  // namespace Corvalen
