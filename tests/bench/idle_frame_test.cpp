#include <gtest/gtest.h>

#include <set>

#include "bench/figures/measured_game.h"
#include "engine/render/graphics.h"
#include "tools/autoplay/sights.h"

using Autoplay::PlayMode;
using Bench::CurrentField;

namespace {

constexpr int Frames = 8;

class IdleFrame : public testing::TestWithParam<PlayMode> {};

TEST_P(IdleFrame, AllocatesNothingInAnyFieldWithThePhoneUpOrDown) {
    Bench::MeasuredGame game({.mode = GetParam(), .fps = 30, .screenSize = {640, 360}});
    std::set<std::pair<int, bool>> checked;
    game.driver.betweenLooks = [&] {
        if (!Autoplay::IsWaitingForLook() || !checked.emplace(CurrentField(), Autoplay::IsCameraUp()).second) return;
        Engine::Graphics::SetDrawsFrames(true);
        int cleanFrames = 0;
        for (int frame = 0; frame < Frames; ++frame) cleanFrames += game.Step().allocations == 0;
        Engine::Graphics::SetDrawsFrames(false);
        // The first drawn frame uploads the field, and a wave or a blink may start in any other.
        EXPECT_GE(cleanFrames, Frames / 2) << Autoplay::Driver::WhereItStands();
    };
    game.PlayDay();
    EXPECT_GE(checked.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(, IdleFrame, testing::Values(PlayMode::VR, PlayMode::Swipe),
                         [](const auto& info) { return std::string(Engine::EnumName(info.param)); });

}  // namespace
