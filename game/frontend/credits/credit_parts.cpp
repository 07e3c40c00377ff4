/*
 * Holds small components for the credits, each working alone on its own object. The line unit sets
 * its height when it awakes and the music notice fills itself at Start, while the two-column line
 * waits for a caller to hand it its words.
 */
#include "game/frontend/credits/credit_parts.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "game/core/text/format_text.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void CreditDoubleText::Describe(Fields& fields) {
    fields("leftText", leftText);
    fields("rightText", rightText);
}

// The name comes first in the arguments but goes to the right. Both are string views, so swapping
// them would still compile.
void CreditDoubleText::SetText(std::string_view name, std::string_view positionName) {
    leftText->SetText(positionName);
    rightText->SetText(name);
}

void CreditMusicPermitText::Describe(Fields& fields) {
    fields("seuraMFont", seuraMFont);
    fields("notoSansFont", notoSansFont);
}

void CreditMusicPermitText::Start() {
    using enum OptionTypes::LanguageType;
    const auto text = GetComponent<Text>();
    if (!text) return;
    const auto language = Options().Language();
    // The font follows the chosen language, even though the words below are fetched in Japanese.
    text->SetFont(language == JaJp || language == EnUs || language == FrFr ? seuraMFont : notoSansFont);
    const std::string permitID = ProjectDefine::GetMusicPermitID();
    text->SetText(Common::FormatText(Common::TextManager::Instance().GetText("UI0_1002", JaJp), permitID));
}

void CreditLineUnitController::Describe(Fields& fields) {
    fields("vrHeight", vrHeight);
}

void CreditLineUnitController::Awake() {
    if (XRManager::Instance().IsVRMode()) RectTransform::Of(GetGameObject())->SetSize(Vertical, vrHeight);
}

}  // namespace Corvalen
