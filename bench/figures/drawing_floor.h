#pragma once

#include "bench/figures/child_process.h"
#include "bench/figures/measuring.h"

namespace Bench {

/// The drawing floor's process, which draws only when asked, so that it can take turns with the game.
class DrawingFloor {
public:
    DrawingFloor() : process("qesta-floor-drawing", {}) {}

    /// The median milliseconds of that many frames. One more is drawn first, to warm the caches.
    double Measure(int frames) const {
        DrawFrame();
        std::vector<double> times(frames);
        for (double& time : times) time = DrawFrame();
        return Median(times);
    }

    double PeakMegabytes() const { return ResidentMemory::Of(process.Id()).peak; }

private:
    double DrawFrame() const {
        process.Send('f');
        if (const auto time = process.Receive<double>()) return *time;
        throw std::runtime_error("the drawing floor does not draw");
    }

    ChildProcess process;
};

}  // namespace Bench
