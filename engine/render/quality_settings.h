#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

struct QualityLevel {
    std::string name;
    int antiAliasing = 4;  ///< Samples a pixel; 0 and 1 both mean none.
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    float shadowDistance = 7;  ///< Metres from a camera within which things cast shadows.
    /// Kept for whoever sets them. The one shadow map is fitted round the casters, which leaves nothing to split.
    int shadowCascades = 0;
    float shadowCascade2Split = 0;
    float particleShare = 1;  ///< Scales every emission rate.

    void Describe(Fields& fields);
};

/// The asset "Settings/QualityLevels".
class QualityLevels : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string defaultLevel;
    std::vector<QualityLevel> levels;
};

namespace QualitySettings {

/// Empty when the catalogue has no levels.
std::vector<std::string> Names();
/// Replaces all current values with those of the level at that place in `Names`. An index out of range does nothing.
void SetQualityLevel(int index);
/// The values in force, which may be changed one by one.
QualityLevel& Current();

}  // namespace QualitySettings
}  // namespace Engine
