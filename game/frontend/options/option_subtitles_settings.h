/*
 * Declares the subtitles page, whose three choice buttons all go through Choose with a subtitle
 * type and a barrier-free flag. Barrier-free is no type of its own but ON with the flag set, so
 * both values are needed to tell the three choices apart.
 */
#pragma once

#include "game/core/parameters/option_types.h"
#include "game/frontend/options/option_window_base.h"

namespace Corvalen {

/// Subtitles: on, barrier-free or off.
class OptionSubtitlesSettings : public OptionWindowBase {
public:
    using SubtitlesType = OptionTypes::SubtitlesType;

    void Describe(Engine::Fields& fields) override;

    Engine::Routine StartEvent() override;
    int GetCurrentButtonIndex() const override;

    void PushONButton() { Choose(SubtitlesType::ON, false); }
    void PushBarrierFreeButton() { Choose(SubtitlesType::ON, true); }
    void PushOFFButton() { Choose(SubtitlesType::OFF, false); }
    void PushReturnButton();

private:
    ButtonRef ButtonOf(SubtitlesType type, bool isBarrierFree) const;
    void Choose(SubtitlesType type, bool isBarrierFree);
    void Take(SubtitlesType type, bool isBarrierFree);

    SubtitlesType subtitles = SubtitlesType::ON;
    // Read together with `subtitles`: the pair starts as ON and true, which is what the
    // barrier-free button passes.
    bool isBarrierFreeSubtitlesON = true;
    ButtonRef onButton;
    ButtonRef barrierFreeButton;
    ButtonRef offButton;
};

}  // namespace Corvalen
