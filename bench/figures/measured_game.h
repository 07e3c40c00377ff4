#pragma once

#include "tools/autoplay/driver.h"

namespace Bench {

/// The real game at quality `High`, at its title menu, with a GL context.
class MeasuredGame {
public:
    struct Frame {
        double milliseconds = 0;  ///< Until GL has finished. Mixing is not in it, as the device's thread does that.
        int allocations = 0;
        long pageFaults = 0;  ///< In the whole process, the driver's threads too.
    };

    /// `afterFrame` hears of every frame from the start of the program on.
    explicit MeasuredGame(const Autoplay::Settings& settings, std::function<void(const Frame&)> afterFrame = {});

    /// Plays the autoplayer's day. A failure says where the game stood.
    void PlayDay();
    Frame Step();

    Autoplay::Driver driver;

private:
    void MixSound();

    Frame lastFrame;
    std::vector<float> samples;
};

/// The scene number, or 0 in the title.
int CurrentField();

}  // namespace Bench
