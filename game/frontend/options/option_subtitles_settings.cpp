/*
 * Chooses between plain subtitles, barrier-free subtitles and none, which the options store as a
 * type and a separate flag. StartEvent and Choose both pass the pair through Take, so the two
 * values and the highlighted button change together. PushReturnButton stores the pair and reports
 * whether anything differs.
 */
#include "game/frontend/options/option_subtitles_settings.h"

#include "engine/assets/fields.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void OptionSubtitlesSettings::Describe(Fields& fields) {
    OptionWindowBase::Describe(fields);
    fields("onButton", onButton);
    fields("barrierFreeButton", barrierFreeButton);
    fields("offButton", offButton);
    fields.Operation("PushONButton", this, &OptionSubtitlesSettings::PushONButton);
    fields.Operation("PushBarrierFreeButton", this, &OptionSubtitlesSettings::PushBarrierFreeButton);
    fields.Operation("PushOFFButton", this, &OptionSubtitlesSettings::PushOFFButton);
    fields.Operation("PushReturnButton", this, &OptionSubtitlesSettings::PushReturnButton);
}

OptionWindowBase::ButtonRef OptionSubtitlesSettings::ButtonOf(SubtitlesType type, bool isBarrierFree) const {
    // Off is tested first, so the barrier-free flag has no say in the button while subtitles are
    // off.
    if (type == SubtitlesType::OFF) return offButton;
    return isBarrierFree ? barrierFreeButton : onButton;
}

int OptionSubtitlesSettings::GetCurrentButtonIndex() const {
    return IndexOf(ButtonOf(Options().Subtitles(), Options().IsBarrierFreeSubtitlesON()));
}

Routine OptionSubtitlesSettings::StartEvent() {
    isParameterChange = false;
    Take(Options().Subtitles(), Options().IsBarrierFreeSubtitlesON());
    co_await NextFrame();
}

// Sets both halves at once; changing just one could leave a pair that does not match the
// highlighted button.
void OptionSubtitlesSettings::Take(SubtitlesType type, bool isBarrierFree) {
    subtitles = type;
    isBarrierFreeSubtitlesON = isBarrierFree;
    ShowChoice(ButtonOf(type, isBarrierFree), {onButton, barrierFreeButton, offButton});
}

void OptionSubtitlesSettings::Choose(SubtitlesType type, bool isBarrierFree) {
    if (!CanPush()) return;
    PlayDecisionSound();
    Take(type, isBarrierFree);
}

void OptionSubtitlesSettings::PushReturnButton() {
    if (!CanPush()) return;
    // Comparing whole copies also notices a move from plain to barrier-free subtitles, where the
    // flag can differ while the type stays the same.
    const Parameter::OptionParameter before = Options();
    Options().SetSubtitles(subtitles);
    Options().SetIsBarrierFreeSubtitlesON(isBarrierFreeSubtitlesON);
    ReturnToTop(Options() != before);
}

}  // namespace Corvalen
