/*
 * Shows a tip with an icon and a text, counts its time down and closes it with an animation.
 * SetContents comes first, then ViewTutorialWindow(true) copies the display time into the
 * countdown that Update runs. The closing coroutine hides the object and, by default, destroys it.
 */
#include "game/gaze/tutorial/tutorial_window_component.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gaze/tutorial/tutorial_event.h"

namespace Corvalen::ModelController {

using namespace Engine;

void TutorialWindowComponent::Describe(Fields& fields) {
    fields("rootTransform", rootTransform);
    fields("displayTime", displayTime);
    fields("icon", icon);
    fields("text", text);
    fields("animator", animator);
    fields("gazeIcon", gazeIcon);
    fields("cameraIcon", cameraIcon);
    fields("moveIcon", moveIcon);
}

void TutorialWindowComponent::Awake() {
    GetGameObject()->SetActive(false);
}

void TutorialWindowComponent::SetContents(IconType iconType, std::string message, float viewTime) {
    switch (iconType) {
        case IconType::None: icon->SetSprite(nullptr); break;
        case IconType::Gaze: icon->SetSprite(gazeIcon); break;
        case IconType::Camera: icon->SetSprite(cameraIcon); break;
        case IconType::Move: icon->SetSprite(moveIcon); break;
    }
    text->SetText(message);
    // Takes effect at the next showing, as a running countdown keeps its remaining time. Negative
    // values are ignored like 0.
    if (viewTime > 0) displayTime = viewTime;
}

void TutorialWindowComponent::ViewTutorialWindow(bool enable) {
    GetGameObject()->SetActive(enable);
    // Hiding this way skips both the closing animation and the destruction.
    if (!enable) return;
    isEnable = true;
    remainingTime = displayTime;
    PlayStartAnimation();
}

void TutorialWindowComponent::PlayStartAnimation() {
    animator->Play(StartAnimName);
}

void TutorialWindowComponent::Update() {
    if (!isEnable) return;
    remainingTime -= Time::DeltaTime();
    if (remainingTime <= 0 || TutorialEvent::IsEventStart()) StartCoroutine(PlayEndAnimationCoroutine());
}

Routine TutorialWindowComponent::PlayEndAnimationCoroutine() {
    // Cleared before the wait, so that Update does not start another closing while the animation
    // plays.
    isEnable = false;
    remainingTime = 0;
    co_await PlayToEnd(animator, EndAnimName);
    GetGameObject()->SetActive(false);
    // A window that is kept stays inactive and can be shown again with ViewTutorialWindow(true).
    if (isDestroy) Destroy(GetGameObject());
}

}  // namespace Corvalen::ModelController
