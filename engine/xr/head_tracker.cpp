/*
 * Turns mouse drags and arrow keys into one shared yaw and pitch, in degrees, and writes them as a
 * local rotation to the target of each enabled HeadTransform. Step runs in the input phase and
 * ends in Apply. Recenter resets the angles and calls Apply at once.
 */
#include "engine/xr/head_tracker.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"

namespace Engine {

void HeadTransform::Describe(Fields& fields) {
    fields("target", target);
}

void HeadTransform::OnEnable() {
    // The angles are reset before this head joins the list, so heads already listed turn at once
    // and this one at the next Apply.
    HeadTracker::Instance().Recenter(false);
    HeadTracker::Instance().heads.Add(this);
}

void HeadTransform::OnDisable() {
    HeadTracker::Instance().heads.Remove(this);
}

HeadTracker& HeadTracker::Instance() {
    return RunWide<HeadTracker>();
}

HeadTracker::HeadTracker() {
    // The devices are read first.
    Input::Start();
    Application::AddStep(Phase::Input, [this] { Step(); });
}

void HeadTracker::Recenter(bool horizontalOnly) {
    yaw = 0;
    if (!horizontalOnly) pitch = 0;
    Apply();
}

void HeadTracker::Step() {
    const auto axis = [](KeyCode positive, KeyCode negative) {
        return Input::GetKey(positive) - Input::GetKey(negative);
    };
    const Vector2 keys(axis(KeyCode::RightArrow, KeyCode::LeftArrow), axis(KeyCode::UpArrow, KeyCode::DownArrow));
    // A drag over half the screen's height turns 45 degrees, however long it takes; only the keys
    // are scaled by time.
    const Vector2 turn = Input::MouseDrag(MouseButton::Right) * (DegreesPerScreenHeight / Screen::Size().y) +
                         keys * (KeyDegreesPerSecond * Time::UnscaledDeltaTime());
    // The remainder keeps yaw within -180 to 180: 170 plus 20 gives -170.
    yaw = std::remainder(yaw + turn.x, 360.0f);
    pitch = std::clamp(pitch - turn.y, -MaximumPitch, MaximumPitch);
    rotationRate = Vector2(-turn.y, turn.x) / std::max(Time::UnscaledDeltaTime(), 1e-6f);
    Apply();
}

void HeadTracker::Apply() {
    const Quaternion rotation = Euler(pitch, yaw, 0);
    heads.ForEach([&](HeadTransform& head) {
        if (head.Target()) head.Target()->SetLocalRotation(rotation);
    });
}

}  // namespace Engine
