#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/gaze/targets/object_action.h"

namespace Corvalen::ModelController {

/// Switches its object on or off by visit values, whenever the field's targets choose their actions.
/// The object must start active.
class ActiveObjectCondition : public Engine::Component {
public:
    struct ActiveCondition {
        void Describe(Engine::Fields& fields);
        int Priority() const { return priority; }

        int priority = 0;
        std::vector<ObjectAction::ActionCondition> ConditionList;  ///< An empty list never holds.
        bool IsActive = true;
    };

    void Describe(Engine::Fields& fields) override;

    const std::vector<ActiveCondition>& ActiveConditionList() const { return activeConditionList; }
    bool IsInitialized() const { return isInitialized; }

    /// `Initialzie`, unless that has run.
    void Setup();
    /// Joins the field's condition checks and applies the start state, then the conditions.
    void Initialzie();
    /// Of the entries that hold, the highest priority decides; when none does, the object stays as it is.
    void ActiveConditionIfNeeded();

protected:
    void Start() override;

private:
    /// Nothing when no entry holds.
    std::optional<bool> Verdict() const;

    bool isStartActive = false;
    std::vector<ActiveCondition> activeConditionList;
    bool isAutoSetAndCheck = false;
    bool isInitialized = false;
};

}  // namespace Corvalen::ModelController
