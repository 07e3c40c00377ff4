/*
 * Reads and evaluates the conditional actions of a gaze target. A condition is authored as one
 * line of text or as separate fields, and an action presets the switches its keys imply before its
 * own fields are read. Visit values are looked up at each test, so the result follows the visit.
 */
#include "game/gaze/targets/object_action.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/assets/fields.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void ObjectAction::ActionCondition::Describe(Fields& fields) {
    fields("key", key);
    fields("comparison", comparison);
    fields("value", value);
}

void ObjectAction::ActionCondition::Read(const Node& node, ReadContext& context) {
    if (!node.IsScalar()) return Fields::Of(*this).Read(node, context);

    // In the order of ComparisonType.
    constexpr std::array<std::string_view, 6> Signs{"==", "!=", ">=", "<=", ">", "<"};
    // Words split at white space only: "LookCount>=2" would go into the key whole and leave no
    // sign to read.
    std::istringstream words(node.AsString());
    std::string sign;
    words >> key >> sign >> value;
    const auto found = std::ranges::find(Signs, sign);
    // The number must end the text, so "Key >= 2x" fails, and so does a blank after the 2.
    if (words.fail() || !words.eof() || found == Signs.end()) node.Fail("expected a condition such as \"Key >= 2\"");
    // The index doubles as the enum value: ">=" is at 2, which is LeftOverEqual.
    comparison = static_cast<ComparisonType>(found - Signs.begin());
}

bool ObjectAction::ActionCondition::Compare() const {
    return Compare(Visit::Value(key));
}

bool ObjectAction::ActionCondition::Compare(int visitValue) const {
    switch (comparison) {
        case ComparisonType::Equal: return visitValue == value;
        case ComparisonType::NotEqual: return visitValue != value;
        case ComparisonType::LeftOverEqual: return visitValue >= value;
        case ComparisonType::RightOverEqual: return visitValue <= value;
        case ComparisonType::LeftOver: return visitValue > value;
        case ComparisonType::RightOver: return visitValue < value;
    }
    return false;
}

void ObjectAction::Describe(Fields& fields) {
    fields("labelName", labelName);
    fields("conditionList", conditionList);
    fields("isOverrideIconType", isOverrideIconType);
    fields("overrideIconType", overrideIconType);
    fields("gazedAtScriptComponent", gazedAtScriptComponent);
    fields("decisionType", decisionType);
    fields("timelineComponent", timelineComponent);
    fields("decisionScriptComponent", decisionScriptComponent);
}

void ObjectAction::Read(const Node& node, ReadContext& context) {
    const auto names = [&](std::string_view key) { return node.Find(key) && !node[key].IsNull(); };
    // Preset before the field read, so that a switch written in the node has the last word. If
    // both a timeline and a decision component are named, ScriptEvent wins because it is set
    // second.
    if (names("overrideIconType")) isOverrideIconType = true;
    if (names("timelineComponent")) decisionType = DecisionActionType::Timeline;
    if (names("decisionScriptComponent")) decisionType = DecisionActionType::ScriptEvent;
    Fields::Of(*this).Read(node, context);
}

bool ObjectAction::AllHold(const std::vector<ActionCondition>& conditions) {
    return std::ranges::all_of(conditions, [](const ActionCondition& condition) { return condition.Compare(); });
}

}  // namespace Corvalen::ModelController
