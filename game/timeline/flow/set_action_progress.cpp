/*
 * Sets or adds to a user action value under the clip's key. PauseAndResumeBehaviour polls the same
 * values, so setting one of its keys to 0 here can end its pause.
 */
#include "game/timeline/flow/set_action_progress.h"

#include "game/core/parameters/parameter_manager.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void SetActionProgressParameter::Describe(Fields& fields) {
    fields("keyName", keyName);
    fields("setType", setType);
    fields("value", value);
}

bool SetActionProgressBehaviour::Write() {
    const auto& [keyName, setType, value] = *parameter;
    // False means that nothing was written.
    if (keyName.empty()) return false;
    auto& values = ParameterManager::Instance().GetGameSceneParameter();
    switch (setType) {
        case SetActionProgressParameter::SetTypeDefine::Set: values.SetUserActionValue(keyName, value); break;
        case SetActionProgressParameter::SetTypeDefine::Add: values.AddUserActionValue(keyName, value); break;
    }
    return true;
}

}  // namespace Corvalen::TimelineAction
