#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/gaze/decisions/timeline_action_component.h"
#include "game/gaze/targets/gazed_at_info.h"

namespace Corvalen::ModelController {

/// One thing that a target can do, and when.
class ObjectAction {
public:
    enum class DecisionActionType { None = 0, Timeline = 1, ScriptEvent = 2 };
    /// The visit value is the left side.
    enum class ComparisonType {
        Equal = 0,
        NotEqual = 1,
        LeftOverEqual = 2,
        RightOverEqual = 3,
        LeftOver = 4,
        RightOver = 5,
    };

    /// A test of one visit value. Authored as its fields, or in short as `LookCount >= 2`.
    class ActionCondition {
    public:
        ActionCondition() = default;
        ActionCondition(std::string key, ComparisonType comparison, int value)
            : key(std::move(key)), comparison(comparison), value(value) {}

        void Describe(Engine::Fields& fields);
        void Read(const Engine::Node& node, Engine::ReadContext& context);

        const std::string& Key() const { return key; }
        /// A key that was never written counts as 0.
        bool Compare() const;
        bool Compare(int visitValue) const;

    private:
        std::string key;
        ComparisonType comparison = ComparisonType::Equal;
        int value = 0;
    };

    void Describe(Engine::Fields& fields);
    /// Reads the fields. Naming a timeline, a decision component or an icon implies the switch that goes with it.
    void Read(const Engine::Node& node, Engine::ReadContext& context);

    /// True for an empty list.
    static bool AllHold(const std::vector<ActionCondition>& conditions);
    bool CanAction() const { return AllHold(conditionList); }

    const std::vector<ActionCondition>& ConditionList() const { return conditionList; }
    bool IsOverrideIconType() const { return isOverrideIconType; }
    GazedAtInfo::ReticleIconType OverrideIconType() const { return overrideIconType; }
    const Engine::Ref<IGazedAtActionComponent>& GazedAtScriptComponent() const { return gazedAtScriptComponent; }
    DecisionActionType DecisionType() const { return decisionType; }
    TimelineActionComponent& TimelineComponent() { return timelineComponent; }
    const Engine::Ref<IDecisionActionComponent>& DecisionScriptComponent() const { return decisionScriptComponent; }

private:
    std::string labelName;  ///< For authors only.
    std::vector<ActionCondition> conditionList;
    bool isOverrideIconType = false;
    GazedAtInfo::ReticleIconType overrideIconType = GazedAtInfo::ReticleIconType::Default;
    Engine::Ref<IGazedAtActionComponent> gazedAtScriptComponent;
    DecisionActionType decisionType = DecisionActionType::None;
    TimelineActionComponent timelineComponent;
    Engine::Ref<IDecisionActionComponent> decisionScriptComponent;
};

}  // namespace Corvalen::ModelController
