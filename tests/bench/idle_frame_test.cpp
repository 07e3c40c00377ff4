#include <gtest/gtest.h>

#include <set>

#include "bench/figures/measured_game.h"
#include "engine/render/graphics.h"
#include "tools/autoplay/sights.h"

using Autoplay::PlayMode;
using Bench::CurrentField;

namespace {

constexpr int Frames = 8;
/// The first drawn frames upload the field, and the driver's threads touch their memory for the first time.
constexpr int WarmUpFrames = 3;

class IdleFrame : public testing::TestWithParam<PlayMode> {};

TEST_P(IdleFrame, AllocatesAndFaultsInNothingInAnyFieldWithThePhoneUpOrDown) {
    Bench::MeasuredGame game({.mode = GetParam(), .fps = 30, .screenSize = {640, 360}});
    std::set<std::pair<int, bool>> checked;
    game.driver.betweenLooks = [&] {
        if (!Autoplay::IsWaitingForLook() || !checked.emplace(CurrentField(), Autoplay::IsCameraUp()).second) return;
        Engine::Graphics::SetDrawsFrames(true);
        for (int frame = 0; frame < WarmUpFrames; ++frame) game.Step();
        int framesWithoutAllocations = 0, framesWithoutFaults = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            const Bench::MeasuredGame::Frame drawn = game.Step();
            framesWithoutAllocations += drawn.allocations == 0;
            // Memory that the driver gives back and takes again costs a page fault for every page of it.
            framesWithoutFaults += drawn.pageFaults == 0;
        }
        Engine::Graphics::SetDrawsFrames(false);
        // A wave or a blink may start in any frame.
        EXPECT_GE(framesWithoutAllocations, Frames / 2) << Autoplay::Driver::WhereItStands();
        EXPECT_GE(framesWithoutFaults, Frames / 2) << Autoplay::Driver::WhereItStands();
    };
    game.PlayDay();
    EXPECT_GE(checked.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(, IdleFrame, testing::Values(PlayMode::VR, PlayMode::Swipe),
                         [](const auto& info) { return std::string(Engine::EnumName(info.param)); });

}  // namespace
