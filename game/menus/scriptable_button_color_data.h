/*
 * Defines an asset that pairs ids with colours, read-only to its users apart from the field
 * binding.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/color.h"

namespace Corvalen::Data {

/// The named colours of buttons.
class ScriptableButtonColorData : public Engine::Asset {
public:
    struct ButtonColorData {
        void Describe(Engine::Fields& fields);

        // Matched exactly, case included. If two entries share an id, the selector ends up with
        // the later one's colour.
        std::string id;
        Engine::Color color;
    };

    void Describe(Engine::Fields& fields) override;

    const std::vector<ButtonColorData>& ButtonColorDataList() const { return buttonColorDataList; }

private:
    std::vector<ButtonColorData> buttonColorDataList;
};

}  // namespace Corvalen::Data
