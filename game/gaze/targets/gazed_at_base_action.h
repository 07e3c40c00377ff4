#pragma once

#include <memory>
#include <string>

#include "game/core/base_component.h"
#include "game/gaze/targets/gazed_at_info.h"

namespace Common {
class FadeManager;
}

namespace Corvalen::EngineLibrary {
class InputManager;
class PauseManager;
}  // namespace Corvalen::EngineLibrary

namespace Corvalen::Player {
class PlayerController;
}

namespace Corvalen::ModelController {

class GazedAtChangeMaterialBase;

class IGazedAtAction {
public:
    virtual ~IGazedAtAction() = default;
    virtual void SetGazedAt(bool isGazed) = 0;
};

/// Something the player acts on by looking at it. Content wires the object's pointer enter and exit to `SetGazedAt`;
/// the target counts the dwell and, when that is complete, runs its decision with the reticle off.
///
/// A decision that has begun runs to its end even if the target is switched off; it stops only when the target is
/// destroyed or the field replaced.
class GazedAtBaseAction : public Common::System::BaseComponent, public IGazedAtAction {
public:
    enum class State { Wait = 0, Action = 1 };
    /// Whether a gaze that the pause took comes back by itself (`Default`) or not (`Changed`).
    enum class ReservePauseType { Default = 0, Changed = 1 };

    void Describe(Engine::Fields& fields) override;

    /// A change that cannot be taken now is replayed once it can.
    void SetGazedAt(bool isGazed) override;
    bool CanGaze() const;
    /// Drops the gaze, its progress and any change put off, but leaves the highlight. With `checkResetObj` the reticle
    /// is cleared only if it holds this target.
    void ResetGaze(bool checkResetObj);
    void GazingProcess(float deltaTime);
    /// Decides without gaze or dwell, unless a decision is running.
    void PlayDecisionAction();

    /// Null until the component has started.
    GazedAtInfo* GetGazedAtInfo() const { return gazedAtInfo.get(); }
    void SetGazedAtInfo(float decisionTime, GazedAtInfo::ReticleIconType iconType);

    State NowState() const { return nowState; }
    /// Whether the target may be gazed while a choice holds the player.
    bool IsChoiceObject() const { return isChoiceObject; }
    void SetIsChoiceObject(bool value) { isChoiceObject = value; }
    /// A target with a key may be gazed during a timeline pause.
    const std::string& TimelinePauseKey() const { return timelinePauseKey; }
    void SetTimelinePauseKey(std::string key) { timelinePauseKey = std::move(key); }
    bool IsActivePointerOnDecisionEnd() const { return isActivePointerOnDecisionEnd; }
    void SetIsActivePointerOnDecisionEnd(bool value) { isActivePointerOnDecisionEnd = value; }
    ReservePauseType ReserveType() const { return reserveType; }
    void SetReserveType(ReservePauseType type) { reserveType = type; }
    float GazedExtrudeDistance() const { return gazedExtrudeDistance; }
    void SetGazedExtrudeDistance(float distance);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Told of every gaze change that is accepted.
    virtual void OnGazedAtAction(bool isGazed) = 0;
    virtual Engine::Routine StartDecisionActionCoroutine() = 0;

    bool IsPauseEvent() const;
    /// In the camera mode, a talk is decided with sound and animation as in the normal mode, unless the player stands.
    bool IsSeatedTalk() const;
    void SetNowState(State state) { nowState = state; }

    Engine::Ref<Player::PlayerController> player;
    Engine::Ref<Common::FadeManager> fadeManager;
    Engine::Ref<EngineLibrary::InputManager> inputManager;
    Engine::Ref<EngineLibrary::PauseManager> pauseManager;

private:
    Engine::Routine DecisionCoroutine();
    void ResetState();
    void EndDecisionOfEarlierField();
    Engine::Routine CheckCameraMoveCoroutine();

    void Reserve(bool isGazed);
    void ClearReserve();
    void YieldGazeToPause();
    bool CanDwell() const;
    bool IsOutOfArea() const;
    bool HasViewMoved() const;
    bool IsDecisionAnimationSkipped() const;
    bool IsHeldByReticle() const;
    bool IsCameraMode() const;
    void SetHighlight(bool isOn);

    float gazeDecisionTime = 1.5f;  ///< Seconds.
    GazedAtInfo::ReticleIconType reticleIconType = GazedAtInfo::ReticleIconType::Default;
    float gazedExtrudeDistance = 0.4f;  ///< Metres.

    bool isChoiceObject = false;
    std::string timelinePauseKey;
    bool isActivePointerOnDecisionEnd = true;
    ReservePauseType reserveType = ReservePauseType::Default;
    std::shared_ptr<GazedAtInfo> gazedAtInfo;
    State nowState = State::Wait;
    bool isGazed = false;
    bool isInitialized = false;
    bool isReserve = false;        ///< A gaze change waits to be replayed.
    bool isReserveGazed = false;   ///< That change.
    bool isGazedPrePause = false;  ///< The pause took this target's gaze.
    Engine::Ref<GazedAtChangeMaterialBase> outlineChanger;
    Engine::RoutineHandle decision;
    Engine::RoutineHandle returnOfGaze;
};

}  // namespace Corvalen::ModelController
