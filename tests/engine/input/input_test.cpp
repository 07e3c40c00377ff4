/*
 * Feeds a quick drag and a tap to the host before any frame runs, then checks that later frames
 * hand them out one stage at a time.
 */
#include "engine/input/input.h"

#include "tests/support/engine_test.h"

using namespace Engine;

namespace {

using Touches = EngineTest;

TEST_F(Touches, EveryStageOfAQuickGestureGetsAFrameOfItsOwn) {
    host.MoveMouse({10, 10});
    host.SetMouseButton(MouseButton::Left, true);
    host.MoveMouse({20, 10});
    host.MoveMouse({30, 10});
    host.SetMouseButton(MouseButton::Left, false);
    host.Tap({500, 10});

    // The moves to 20 and 30 merge into one Moved at the last place, while the tap waits until the
    // drag has ended.
    const std::pair<TouchPhase, float> frames[] = {{TouchPhase::Began, 10},
                                                   {TouchPhase::Moved, 30},
                                                   {TouchPhase::Ended, 30},
                                                   {TouchPhase::Began, 500},
                                                   {TouchPhase::Ended, 500}};
    for (const auto& [phase, x] : frames) {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::GetTouch(0).position.x, x);
    }
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
