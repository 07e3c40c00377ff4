/*
 * Speaks two voice lines in turn, with IDs chosen by the run's cleared flag; Speak loads and plays
 * one clip, and Play awaits two of them in order.
 */
#include "game/frontend/windows/title_call.h"

#include "engine/audio/audio_clip.h"
#include "game/core/game_define.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen::TitleCall {

using namespace Engine;
using namespace Frontend;

namespace {

bool IsGameClear() {
    return RunValues().GetUserActionValue(Parameter::GameSceneParameterDefine::IsGameClear) > 0;
}

/// The handle lets go of the clip when the routine ends, in whatever way.
Routine Speak(std::string voiceID, float pause) {
    const auto handle = AudioManager::Instance()->LoadVoice(voiceID);
    co_await handle;
    if (!handle.Succeeded()) co_return;
    AudioManager::Instance()->PlayVoice({}, handle.Result(), 1, 1);
    // This wait keeps the handle alive while the voice sounds. A clip of 3 seconds with a pause of
    // 0.5 ends the routine 3.5 seconds after playing starts.
    co_await WaitForSeconds(handle.Result()->Length() + pause);
}

}  // namespace

std::string GetTitleCallVoiceID() {
    return IsGameClear() ? GameDefine::ClearedTitleCallVoiceID : GameDefine::TitleCallVoiceID;
}

std::string GetSubTitleCallVoiceID() {
    return IsGameClear() ? GameDefine::ClearedSubTitleCallVoiceID : GameDefine::SubTitleCallVoiceID;
}

Routine Play() {
    co_await Speak(GetTitleCallVoiceID(), GameDefine::SubTitleCallWaitTime);
    co_await Speak(GetSubTitleCallVoiceID(), 0);
}

}  // namespace Corvalen::TitleCall
