/*
 * Runs a window of answers from its popup to its close, and plays the timeline of the answer
 * decided on. ViewChoiceArea opens and closes the window through coroutines, SetSelectIndex
 * records the gazed answer, and StartDecisionActionCoroutine turns that record into a button push
 * and then a timeline. The shared selectIndex counts from 1, so buttons and timelines are read at
 * selectIndex - 1. Initialize with a target must come before a decision, because it supplies the
 * director.
 */
#include "game/gaze/decisions/choice_action_component.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/sequencer/playable_director.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/core/project_define.h"
#include "game/gaze/targets/gazed_at_object_action.h"
#include "game/gaze/visit.h"
#include "game/menus/ui_button_component.h"

namespace Corvalen::ModelController {

using namespace Engine;

using Visit::ActionState;

namespace {

/// Unscaled seconds between the button's push and the answer's timeline.
constexpr float AnswerDelay = 0.2f;

}  // namespace

void ChoiceActionComponent::ChoiceCancelAction::Describe(Fields& fields) {
    fields("isCancelAction", isCancelAction);
    fields("selectIndex", selectIndex);
    fields("condition", condition);
    fields("timeline", timeline);
}

void ChoiceActionComponent::Describe(Fields& fields) {
    ListSelectWindow::Describe(fields);
    fields("canvas", canvas);
    fields("layoutContent", layoutContent);
    fields("timelineList", timelineList);
    fields("isFinishedAnimationReset", isFinishedAnimationReset);
    fields("isWaitDefaultAnimation", isWaitDefaultAnimation);
    fields("cancelAction", cancelAction);
    fields.Operation("SetSelectIndex", this, &ChoiceActionComponent::SetSelectIndex);
}

void ChoiceActionComponent::Awake() {
    ListSelectWindow::Awake();
    if (canvas) {
        animator = canvas->GetComponent<Animator>();
        // The window starts hidden. ViewChoiceArea later takes the canvas object's active flag as
        // the sign that there is something to close.
        canvas->GetGameObject()->SetActive(false);
    }
    gazedAction = GetComponent<GazedAtObjectAction>();
    gazedAction->SetIsChoiceObject(true);
    SetIsPushed(false);
    SetIsInitialized(true);
}

void ChoiceActionComponent::OnEnable() {
    ListSelectWindow::OnEnable();
    Remove();
}

void ChoiceActionComponent::Update() {
    const GazedAtInfo* const info = gazedAction->GetGazedAtInfo();
    // The list stands still while the popup plays and once the gaze has lasted its full time, so
    // the selection cannot move on under a decision.
    if (isPopupAnimationPlaying || (info && info->IsOverGazedTime())) return;
    ListSelectWindow::Update();
}

void ChoiceActionComponent::Initialize(Ref<GameObject>) {
    director = Visit::FieldDirector();
}

void ChoiceActionComponent::SetSelectIndex(int no) {
    // StartDecisionActionCoroutine reads selectIndex again after several waits, so the index must
    // not change once the target is in its Action state.
    if (gazedAction->NowState() == GazedAtBaseAction::State::Action) return;
    selectIndex = no;
    if (GazedAtInfo* const info = gazedAction->GetGazedAtInfo()) info->SetObjectName(fmt::format("Choice{}", no));
}

void ChoiceActionComponent::ViewChoiceArea(bool enable) {
    if (enable) {
        Visit::ThePlayer()->SetActionState(ActionState::Choice, false);
        StartCoroutine(StartPopupAnimationCoroutine());
    } else if (canvas->GetGameObject()->ActiveSelf()) {
        Visit::ThePlayer()->SetActionState(ActionState::Decision, true);
        gazedAction->SetGazedAt(false);
        StartCoroutine(StartCloseAnimationCoroutine());
    }
}

Routine ChoiceActionComponent::StartPopupAnimationCoroutine() {
    isPopupAnimationPlaying = true;
    canvas->GetGameObject()->SetActive(true);
    // Without an argument this is ListSelectWindow's Initialize, made visible by the using
    // declaration in the class, and not the override that fetches the director. It runs after the
    // canvas is switched on.
    Initialize();
    Visit::PlaySystemSound(BaseProjectDefine::UIPopupSEPath);
    if (animator) animator->Play(PopupAnimName);
    co_await NextFrame();
    SetIsPlaySelectAnim(true);
    co_await WaitForStateEnd(animator);
    co_await RebuildLayout();
    // ViewChoiceArea has set this state already. Setting it again makes Choice the state at the
    // end of the popup, whatever was set in the meantime.
    Visit::ThePlayer()->SetActionState(ActionState::Choice, false);
    isPopupAnimationPlaying = false;
}

Routine ChoiceActionComponent::StartCloseAnimationCoroutine() {
    // The canvas is switched off only after this wait, as the animation plays on the canvas's own
    // animator and would otherwise be cut off.
    co_await PlayToEnd(animator, CloseAnimName);
    canvas->GetGameObject()->SetActive(false);
    Remove();
    SetIsPushed(false);
    co_await RebuildLayout();
}

Routine ChoiceActionComponent::RebuildLayout() {
    // The frame in between lets the change of active objects take effect before the layout is
    // marked.
    co_await NextFrame();
    if (layoutContent) LayoutRebuilder::MarkLayoutForRebuild(layoutContent);
}

AssetRef<Timeline> ChoiceActionComponent::SelectedTimeline() const {
    // The replacement needs all three: the switch, the matching answer number and a condition that
    // holds at this moment. The index is not checked here, so the caller must have made sure that
    // it lies within timelineList.
    const bool isCancelled = cancelAction.IsCancelAction() && cancelAction.SelectIndex() == selectIndex &&
                             cancelAction.Condition().Compare();
    return isCancelled ? cancelAction.GetTimeline() : timelineList[selectIndex - 1];
}

Routine ChoiceActionComponent::StartDecisionActionCoroutine() {
    // An answer needs both a button and a timeline. With 3 buttons and 2 timelines the count is 2,
    // so answer 3 is turned down, as is the initial index 0. A cancel timeline does not raise the
    // count.
    const int answerCount = static_cast<int>(std::min(ButtonList().size(), timelineList.size()));
    if (selectIndex < 1 || selectIndex > answerCount || isChoiceEventPlaying) co_return;
    isChoiceEventPlaying = true;

    const auto button = ButtonList()[selectIndex - 1];
    // A button that was pushed already is not animated a second time. The wait after this block
    // then covers whatever is left of its animation.
    if (!IsPushed()) {
        SetIsPushed(true);
        ChangeCurrentButton(button);
        PlayCurrentButtonAnim();
        Visit::PlaySystemSound(BaseProjectDefine::GazeDecisionSEPath);
        co_await button->PlayPushedAnimCoroutine(true);
    }
    co_await WaitWhile([&] { return button->IsPushedAnimPlaying(); });
    if (isWaitDefaultAnimation) co_await Visit::TheField()->WaitDefaultAnimation();
    co_await WaitForUnscaledSeconds(AnswerDelay);

    // The timeline is chosen only now, so the cancel condition is judged after the push animation
    // and the delay, not at the start of the decision.
    director->Play(SelectedTimeline());
    co_await WaitWhilePlaying(director);

    // The field is looked up after the timeline, since it may be gone by then.
    if (const auto field = Visit::TheField()) {
        if (isFinishedAnimationReset) field->RestartAnimation();
        field->DisableEventFlagAnimation();
    }
    // Until this line a further decision ends at the check at the top, so two answers cannot play
    // at once.
    isChoiceEventPlaying = false;
}

}  // namespace Corvalen::ModelController
