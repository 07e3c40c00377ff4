/*
 * Runs a clock and carries out music cues as their times pass, removing each cue once it is done.
 * List order decides among cues that are due together: the first in the list goes first, and the
 * others follow in later frames.
 */
#include "game/playing/field/event_bgm_controller.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/core/audio/audio_manager.h"

namespace Corvalen::Field {

using namespace Engine;

void EventBGMController::BGMControll::Describe(Fields& fields) {
    fields("time", time);
    fields("controll", controll);
    fields("bgmKey", bgmKey);
    fields("fadeTime", fadeTime);
    fields("isLoop", isLoop);
    fields("startTime", startTime);
}

void EventBGMController::Describe(Fields& fields) {
    fields("controllList", controllList);
}

void EventBGMController::Update() {
    // With no cues left, the clock stops as well.
    if (controllList.empty()) return;
    currentTime += Time::DeltaTime();
    const auto cue = std::ranges::find_if(controllList, [&](const BGMControll& c) { return c.Time() <= currentTime; });
    if (cue == controllList.end()) return;

    const auto audio = EngineLibrary::AudioManager::Instance();
    if (cue->Controll() == BGMControll::ControllType::Play)
        audio->PlayBGM(cue->BgmKey(), cue->FadeTime(), 1, 1, cue->IsLoop(), cue->StartTime());
    else
        audio->StopBGM(cue->FadeTime());
    // Erased last, because cue points into the list and the calls above still read from it.
    controllList.erase(cue);
}

}  // namespace Corvalen::Field
