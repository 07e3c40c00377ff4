#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Corvalen::Field {

/// Finds the beach's material below its object and hands it to the `WaveConroller` beside it.
class MapController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    std::string waveShaderName = "Corvalen/Map_Transparent_Beach";
};

}  // namespace Corvalen::Field
