#pragma once

namespace Corvalen::Field {

/// A field's sky, which also selects its lightmaps, ambient light and fog. Also known as `FieldController::SkyboxType`.
enum class SkyboxType {
    Default = 0,
    Black = 1,
    White = 2,
    Noon = 11,
    Evening = 21,
    Night = 31,
    Morning = 41,
    MorningSunrise = 42,
};

}  // namespace Corvalen::Field
