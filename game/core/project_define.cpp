/*
 * Supplies from build settings the values that the header only declares, so changing one needs a
 * rebuild.
 */
#include "game/core/project_define.h"

namespace Corvalen {

const char BaseProjectDefine::PrivacyPolicyURL[] = QESTA_PRIVACY_POLICY_URL;

std::string BaseProjectDefine::GetVersion() {
    return QESTA_VERSION;
}

std::string ProjectDefine::GetMusicPermitID() {
    return QESTA_PERMIT_NUMBER;
}

}  // namespace Corvalen
