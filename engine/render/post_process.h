#pragma once

#include "engine/assets/fields.h"

namespace Engine {

/// Marks a camera for full-screen effects. There are none, as they cost more than a phone can spare.
class PostProcessLayer : public Component {};

class PostProcessVolume : public Component {
public:
    void Describe(Fields& fields) override { fields("weight", weight); }

    float Weight() const { return weight; }
    void SetWeight(float value) { weight = value; }

private:
    float weight = 1;
};

}  // namespace Engine
