#pragma once

#include <array>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioClip;
class Material;
}  // namespace Engine

namespace Corvalen {

/// Moves the waves up and down the beach, and sounds one each time they pass the middle. They stand still until the
/// material is set and all four sounds have loaded.
class WaveConroller : public Engine::Component {
public:
    static constexpr std::array AudioNames{"amb_1_0002_02_01", "amb_1_0002_02_02", "amb_1_0002_02_03",
                                           "amb_1_0002_02_04"};

    void Describe(Engine::Fields& fields) override;

    void SetWaveMaterial(Engine::AssetRef<Engine::Material> material);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void PlayWaveSound();

    float defaultVolume = 1;  ///< Of the first wave only.

    float time = 0;
    float scrollSpeed = 0;
    Engine::AssetRef<Engine::Material> waveMaterial;
    float preTimeValue = 0;
    std::vector<Engine::AssetRef<Engine::AudioClip>> ambientClipList;
    float currentVolume = 1;
};

}  // namespace Corvalen
