/*
 * Wraps the autoplay driver so that each frame it steps is timed and its allocations and page
 * faults are counted. The hook around the frame fills lastFrame and then hands it to afterFrame,
 * and Step returns the same record.
 */
#include "bench/figures/measured_game.h"

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include "bench/figures/measuring.h"
#include "bench/probes/allocation_count.h"
#include "engine/audio/audio_system.h"
#include "engine/base/object_heap.h"
#include "engine/render/graphics.h"
#include "tools/autoplay/routes.h"
#include "tools/autoplay/title_walk.h"

namespace Bench {

using Corvalen::ParameterManager;

namespace {

// The driver is always built for drawing. The constructor then applies the caller's own choice
// through SetDrawsFrames.
Autoplay::Settings WithGraphics(Autoplay::Settings settings) {
    settings.drawsEveryFrame = true;
    return settings;
}

long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

/// Objects, components and routine frames come from the object heap rather than operator new.
std::int64_t AllocationsSoFar() {
    return AllocationCount() + Engine::ObjectHeap::BlocksGiven();
}

}  // namespace

MeasuredGame::MeasuredGame(const Autoplay::Settings& settings, std::function<void(const Frame&)> afterFrame)
    : driver(WithGraphics(settings)) {
    Engine::Graphics::SetDrawsFrames(settings.drawsEveryFrame);
    driver.aroundFrame = [this, afterFrame](const std::function<void()>& step) {
        const std::int64_t allocationsBefore = AllocationsSoFar();
        const long faultsBefore = PageFaults();
        lastFrame.milliseconds = TimeOf([&] {
            step();
            // Waits until GL has carried out the frame's commands; otherwise little more than
            // issuing them would be timed.
            glFinish();
        });
        lastFrame.allocations = static_cast<int>(AllocationsSoFar() - allocationsBefore);
        lastFrame.pageFaults = PageFaults() - faultsBefore;
        // Mixing comes after the counters are read, so its allocations and page faults stay out of
        // the frame's figures.
        MixSound();
        if (afterFrame) afterFrame(lastFrame);
    };

    Autoplay::ReachMenu(driver);
    auto& options = ParameterManager::Instance().OptionParamter();
    options.SetImageQuality(ParameterManager::ImageQualityType::High);
    options.SetImageQuality();
}

void MeasuredGame::PlayDay() {
    try {
        Autoplay::PlayDay(driver);
    } catch (const Autoplay::Failure& failure) {
        throw Autoplay::Failure(fmt::format("{}, at {}", failure.what(), Autoplay::Driver::WhereItStands()));
    }
}

MeasuredGame::Frame MeasuredGame::Step() {
    driver.Step();
    return lastFrame;
}

void MeasuredGame::MixSound() {
    const Engine::TestHost& host = driver.Host();
    // Two samples for each tick of the output rate: a frame time of 0.25 s at a rate of 48,000
    // would give 24,000 floats.
    samples.resize(2 * std::lround(host.frameTime * Engine::AudioSystem::OutputRate));
    if (host.pullSound) host.pullSound(samples);
}

int CurrentField() {
    return ParameterManager::Instance().GetGameSceneParameter().CurrentSceneNo();
}

}  // namespace Bench
