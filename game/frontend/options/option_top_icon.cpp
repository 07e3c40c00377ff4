/*
 * Shows an option's stored value on its button. Initialize picks the option by `optionType` and
 * turns its value into a number, which SetIcon looks up in `iconList` to find the sprite and the
 * word.
 */
#include "game/frontend/options/option_top_icon.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void OptionTopIcon::IconInfo::Describe(Fields& fields) {
    fields("enumId", enumId);
    fields("icon", icon);
    fields("textId", textId);
}

void OptionTopIcon::Describe(Fields& fields) {
    fields("optionType", optionType);
    fields("iconImage", iconImage);
    fields("title", title);
    fields("iconList", iconList);
}

void OptionTopIcon::Initialize() {
    switch (optionType) {
        case OptionSettingsType::PlayMode: return ChangeIcon(Options().PlayMode());
        case OptionSettingsType::ImageQuality: return ChangeIcon(Options().ImageQuality());
        // The barrier-free flag goes first: while it is on, entry 2 is shown whatever the stored
        // subtitle type is.
        case OptionSettingsType::Subtitles:
            return Options().IsBarrierFreeSubtitlesON() ? SetIcon(BarrierFreeId, true)
                                                        : ChangeIcon(Options().Subtitles());
        // Types without a case, such as Sound and Language, keep the icon and word they have.
        default: return;
    }
}

void OptionTopIcon::SetIcon(int enumId, bool isUpdateText) {
    // The first entry with this number wins.
    const auto info = std::ranges::find(iconList, enumId, &IconInfo::EnumId);
    if (info == iconList.end()) return;
    iconImage->SetSprite(info->Icon());
    if (isUpdateText) title->SetText(TextOf(info->TextId()));
}

}  // namespace Corvalen
