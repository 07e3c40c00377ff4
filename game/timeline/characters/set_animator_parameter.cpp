/*
 * Writes an int to the bound animator, either as it stands or added to the present value.
 */
#include "game/timeline/characters/set_animator_parameter.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void SetAnimatorParameterParameter::Describe(Fields& fields) {
    fields("keyName", keyName);
    fields("setType", setType);
    fields("value", value);
}

bool SetAnimatorParameterBehaviour::Write() {
    const auto& [keyName, setType, value] = *parameter;
    // False means that nothing was written, for want of an animator or a key.
    if (!bound || keyName.empty()) return false;
    switch (setType) {
        case SetAnimatorParameterParameter::SetTypeDefine::Set: bound->SetInteger(keyName, value); break;
        case SetAnimatorParameterParameter::SetTypeDefine::Add:
            // A present 3 with a value of 2 becomes 5; a negative value subtracts.
            bound->SetInteger(keyName, bound->GetInteger(keyName) + value);
            break;
    }
    return true;
}

}  // namespace Corvalen::TimelineAction
