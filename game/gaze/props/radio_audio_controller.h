#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Corvalen::EngineLibrary {
struct AudioAmbinetParameter;
}

namespace Corvalen::ModelController {

/// Makes the radio's ambient sound plain stereo while the player's body is in a given state.
class RadioAudioController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void Update() override;

private:
    bool IsPlayerInPose() const;

    std::string targetAudioSourceName;
    std::string cameraModePlayerStateName;

    float defaultSpatialBlend = 1;
    std::shared_ptr<EngineLibrary::AudioAmbinetParameter> currentAmbientParam;  ///< Null while the radio is silent.
};

}  // namespace Corvalen::ModelController
