#pragma once

#include <array>

#include "game/core/base_component.h"

namespace Engine {
class AudioSource;
}

namespace Corvalen::ModelController {

/// Keeps the voice source on its object at the character's mouth, and softens it beside and behind the character.
class ModelAudioController : public Common::System::BaseComponent {
public:
    enum class Attenuation { Level0 = 0, Level1 = 1, Level2 = 2 };

    static constexpr float CosSmall = 0.17364822f;   ///< 80 degrees off the facing direction.
    static constexpr float CosLarge = -0.64278764f;  ///< 130 degrees.
    static constexpr std::array<float, 3> ToVolume{1, 0.85f, 0.7f};

    void Describe(Engine::Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> audioOutputTransform;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::Transform> cameraTransform;
};

}  // namespace Corvalen::ModelController
