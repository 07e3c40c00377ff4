/*
 * Fills the first options page and leads from it to the others. StartEvent brings the icons and
 * the language objects in line with the stored options and then waits a frame. A button push goes
 * through OpenPage, which hands the page's type to the frame's callback.
 */
#include "game/frontend/options/option_top.h"

#include "engine/assets/fields.h"
#include "game/frontend/options/option_top_icon.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void OptionTop::LanguageObject::Describe(Fields& fields) {
    fields("languageType", languageType);
    fields("object", object);
}

void OptionTop::Describe(Fields& fields) {
    OptionWindowBase::Describe(fields);
    fields("topIconList", topIconList);
    fields("languageObjectList", languageObjectList);
    fields.Operation("PushSoundSettingsButton", this, &OptionTop::PushSoundSettingsButton);
    fields.Operation("PushPlayModeSettingsButton", this, &OptionTop::PushPlayModeSettingsButton);
    fields.Operation("PushImageQualitySettingsButton", this, &OptionTop::PushImageQualitySettingsButton);
    fields.Operation("PushLanguageSettingsButton", this, &OptionTop::PushLanguageSettingsButton);
    fields.Operation("PushSubtitlesSettingsButton", this, &OptionTop::PushSubtitlesSettingsButton);
}

Routine OptionTop::StartEvent() {
    SetFromParameter();
    co_await NextFrame();
}

void OptionTop::SetFromParameter() {
    for (const auto& icon : topIconList) icon->Initialize();
    // Each object is switched on or off, so a refresh after a change of language also hides the
    // one shown before.
    for (const auto& entry : languageObjectList)
        entry.GetObject()->SetActive(entry.LanguageType() == Options().Language());
}

void OptionTop::OpenPage(OptionSettingsType type) {
    if (!CanPush()) return;
    // Set before the callback runs, so that CanPush already refuses a second push while the next
    // page is on its way.
    SetIsOptionButtonPushed(true);
    PlayDecisionSound();
    OnLoadNextWindow(type);
}

}  // namespace Corvalen
