/*
 * Fades an out-of-area screen in and out according to where the head is and how it is tilted. Each
 * call of ViewOutOfArea tests the head once and moves the screen's alpha one step in the matching
 * direction, so it has to run every frame for the fade to progress. The flag that others read is
 * set at the end of the fade-in but cleared at the first step back.
 */
#include "game/playing/player/play_area_controller.h"

#include "engine/assets/fields.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/fade/ui_out_of_area.h"
#include "game/core/text/text_manager.h"

namespace Corvalen::Player {

using namespace Engine;

namespace {

constexpr char OutOfAreaTextID[] = "UI0_0101";

/// Angles read back from a rotation are a little off, which must not carry one across a limit that it lies on.
constexpr float AngleTolerance = 0.002f;

bool IsBetween(float value, float low, float high) {
    return value > low && value < high;
}

}  // namespace

void PlayAreaController::Describe(Fields& fields) {
    fields("targetTransform", targetTransform);
    fields("deviceDownErrorRange", deviceDownErrorRange);
    fields("deviceRotateErrorRange", deviceRotateErrorRange);
    fields("deviceHorizonErrorRange", deviceHorizonErrorRange);
    fields("deviceVerticalErrorRange", deviceVerticalErrorRange);
    fields("deviceFrontErrorRange", deviceFrontErrorRange);
    fields("deviceBackErrorRange", deviceBackErrorRange);
    fields("outofAreaFadeSpeed", outofAreaFadeSpeed);
    fields("disablePosition", disablePosition);
    fields("disableRotation", disableRotation);
}

void PlayAreaController::Watch(Ref<Transform> head) {
    targetTransform = std::move(head);
    outOfRangeString = Common::TextManager::Instance().GetText(OutOfAreaTextID);
}

void PlayAreaController::ViewOutOfArea() {
    // With checking off, a screen that is partly or fully shown still fades away.
    if (!IsCheckOutOfArea()) return ToPlayArea();
    if (!targetTransform) return;

    if ((!disableRotation && IsOutOfAreaRotationRange()) || (!disablePosition && IsOutOfAreaPositionRange()))
        ToOutOfArea();
    else
        ToPlayArea();
}

bool PlayAreaController::IsOutOfAreaRotationRange() const {
    const Vector3 angles = targetTransform->EulerAngles();
    // The tolerance narrows both bands. With the default ranges, pitch counts from 80.002 up to 90
    // and roll from 140.002 to 219.998 degrees, so a roll of 350, a slight tilt the other way, is
    // within the limits.
    const float rollLimit = deviceRotateErrorRange + AngleTolerance;
    return IsBetween(angles.x, 90 - deviceDownErrorRange + AngleTolerance, 90) ||
           IsBetween(angles.z, rollLimit, 360 - rollLimit);
}

bool PlayAreaController::IsOutOfAreaPositionRange() const {
    const Vector3 head = targetTransform->LocalPosition();
    // A head exactly on a limit is already out, because IsBetween excludes both ends.
    return !IsBetween(head.x, -deviceHorizonErrorRange, deviceHorizonErrorRange) ||
           !IsBetween(head.y, -deviceVerticalErrorRange, deviceVerticalErrorRange) ||
           !IsBetween(head.z, -deviceBackErrorRange, deviceFrontErrorRange);
}

void PlayAreaController::ToOutOfArea() {
    const auto screen = Common::FadeManager::Instance()->GetUIOutOfArea();
    if (screen->OutOfAreaAlpha() >= 1) return;

    screen->SetEnableOutOfArea(true);
    if (screen->IncreaseOutOfAreaAlpha(outofAreaFadeSpeed)) {
        isOutOfArea = true;
        screen->SetInformationText(outOfRangeString);
    }
}

void PlayAreaController::ToPlayArea() {
    const auto screen = Common::FadeManager::Instance()->GetUIOutOfArea();
    if (screen->OutOfAreaAlpha() <= 0) return;

    isOutOfArea = false;
    screen->SetActiveInformationText(false);
    // The screen stays enabled until the decrease reports that it is done.
    screen->SetEnableOutOfArea(!screen->DecreaseOutOfAreaAlpha(outofAreaFadeSpeed));
}

}  // namespace Corvalen::Player
