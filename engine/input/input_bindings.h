#pragma once

#include "engine/assets/fields.h"
#include "engine/host/host.h"

namespace Engine {

/// The names under which the game reads the controller.
class InputBindings : public Asset {
public:
    /// A stick or trigger, or a pair of buttons.
    struct Axis {
        std::optional<PadAxis> axis;
        std::optional<PadButton> positive;
        std::optional<PadButton> negative;

        void Describe(Fields& fields) {
            fields("axis", axis);
            fields("positive", positive);
            fields("negative", negative);
        }
    };

    void Describe(Fields& fields) override { fields("inputs", inputs); }

    /// As a button, an input is down while its value is above one half.
    std::map<std::string, Axis, std::less<>> inputs;
};

}  // namespace Engine
