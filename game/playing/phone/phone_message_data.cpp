/*
 * Lists the fields of a chat and of its messages for the asset system, and corrects the two fade
 * colours as they are read.
 */
#include "game/playing/phone/phone_message_data.h"

#include "engine/assets/fields.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/project_define.h"

namespace Corvalen::Data {

using namespace Engine;

// Covers every data member of a message; a new one has to be added here as well as in the class.
void PhoneMessageData::PhoneMessageTalkUnitData::Describe(Fields& fields) {
    fields("textID", textID);
    fields("voiceID", voiceID);
    fields("imageName", imageName);
    fields("iconSceneType", iconSceneType);
    fields("iconCharaType", iconCharaType);
    fields("iconFaceType", iconFaceType);
    fields("isMine", isMine);
    fields("waitTime", waitTime);
}

// The colours are listed as stored, without the correction for white that the getters make.
void PhoneMessageData::Describe(Fields& fields) {
    fields("startFadeWaitTime", startFadeWaitTime);
    fields("startFadeinColor", startFadeinColor);
    fields("startFadeinTime", startFadeinTime);
    fields("startPostWaitTime", startPostWaitTime);
    fields("finishingPostWaitTime", finishingPostWaitTime);
    fields("finishingFadeoutColor", finishingFadeoutColor);
    fields("finishingFadeoutTime", finishingFadeoutTime);
    fields("finishingAfterWaitTime", finishingAfterWaitTime);
    fields("finishingBgmFadeoutTime", finishingBgmFadeoutTime);
    fields("finishingBgmMakeUpGainOffset", finishingBgmMakeUpGainOffset);
    fields("finishingBgmMakeUpGainTime", finishingBgmMakeUpGainTime);
    fields("isSkipEnable", isSkipEnable);
    fields("messageTalkUnitData", messageTalkUnitData);
}

// Correcting on each read leaves the stored colour as it was entered. Callers should take the
// colour from here so that the fade matches the game's white.
Color PhoneMessageData::StartFadeinColor() const {
    return Common::FadeManager::FixWhiteColor(startFadeinColor, BaseProjectDefine::WhiteColor);
}

Color PhoneMessageData::FinishingFadeoutColor() const {
    return Common::FadeManager::FixWhiteColor(finishingFadeoutColor, BaseProjectDefine::WhiteColor);
}

}  // namespace Corvalen::Data
