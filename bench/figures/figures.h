#pragma once

/// Each of these prints its figures, and throws when it cannot take them.
namespace Bench {

/// startup_ratio
void MeasureStartup();
/// scaling_ratio
void MeasureScaling();
/// frame_ratio, logic_ratio, idle_allocations
void MeasureFlatView();
/// stereo_ratio
void MeasureStereoView();
/// hitch_ratio, memory_over_floor_mb
void MeasureTour();
/// memory_growth_percent
void MeasureTenDays();

}  // namespace Bench
