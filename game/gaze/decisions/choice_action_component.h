#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/gaze/targets/object_action.h"
#include "game/menus/list_select_window.h"

namespace Engine {
class Animator;
class Canvas;
class PlayableDirector;
class RectTransform;
class Timeline;
}  // namespace Engine

namespace Corvalen::ModelController {

class GazedAtObjectAction;

/// A window of answers in the world. It is the decision of the gaze target on the same object: the buttons tell it
/// which answer is gazed, and a full dwell plays that answer's timeline, which is expected to close the window.
class ChoiceActionComponent : public Common::ListSelectWindow, public IDecisionActionComponent {
public:
    static constexpr char PopupAnimName[] = "Win_Popup";
    static constexpr char CloseAnimName[] = "Win_Close";

    /// Another timeline for one answer while a condition holds.
    class ChoiceCancelAction {
    public:
        void Describe(Engine::Fields& fields);

        bool IsCancelAction() const { return isCancelAction; }
        int SelectIndex() const { return selectIndex; }
        const ObjectAction::ActionCondition& Condition() const { return condition; }
        const Engine::AssetRef<Engine::Timeline>& GetTimeline() const { return timeline; }

    private:
        bool isCancelAction = false;
        int selectIndex = 0;
        ObjectAction::ActionCondition condition;
        Engine::AssetRef<Engine::Timeline> timeline;
    };

    void Describe(Engine::Fields& fields) override;

    /// Opens or closes the window. Closing one that is not open does nothing.
    void ViewChoiceArea(bool enable);
    /// The answer under the gaze, counted from 1.
    void SetSelectIndex(int no);

    using ListSelectWindow::Initialize;
    void Initialize(Engine::Ref<Engine::GameObject> target) override;
    Engine::Routine StartDecisionActionCoroutine() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Routine StartPopupAnimationCoroutine();
    Engine::Routine StartCloseAnimationCoroutine();
    Engine::Routine RebuildLayout();
    Engine::AssetRef<Engine::Timeline> SelectedTimeline() const;

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::RectTransform> layoutContent;
    std::vector<Engine::AssetRef<Engine::Timeline>> timelineList;  ///< In the buttons' order.
    bool isFinishedAnimationReset = true;
    bool isWaitDefaultAnimation = false;
    ChoiceCancelAction cancelAction;

    int selectIndex = 0;
    Engine::Ref<GazedAtObjectAction> gazedAction;
    Engine::Ref<Engine::PlayableDirector> director;
    Engine::Ref<Engine::Animator> animator;
    bool isPopupAnimationPlaying = false;
    bool isChoiceEventPlaying = false;
};

}  // namespace Corvalen::ModelController
