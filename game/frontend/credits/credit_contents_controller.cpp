/*
 * Fills the credits once, at Start, by walking the numbered text ids and adding one prefab copy
 * per entry under its own object. The text data steers the whole list: an id gives both a text and
 * a talker id, and the talker id decides which prefab is used and where its words come from.
 */
#include "game/frontend/credits/credit_contents_controller.h"

#include <charconv>

#include "engine/assets/fields.h"
#include "engine/ui/layout/layout_group.h"
#include "game/core/text/format_text.h"
#include "game/core/text/ui_text_id.h"
#include "game/frontend/shortcuts.h"

namespace Corvalen {

using namespace Engine;

void CreditContentsController::Describe(Fields& fields) {
    fields("textIDFormat", textIDFormat);
    fields("staffNameTextPrefab", staffNameTextPrefab);
    fields("staffPositionTextPrefab", staffPositionTextPrefab);
    fields("spacerPrefab", spacerPrefab);
}

void CreditContentsController::Start() {
    using enum OptionTypes::LanguageType;
    const auto language = Frontend::Options().Language() == JaJp ? JaJp : EnUs;
    const auto& texts = Common::TextManager::Instance();
    for (int number = 1; number <= LastEntry; ++number) {
        const std::string id = Common::FormatText(textIDFormat, number);
        const std::string text = texts.GetText(id, language);
        // A text equal to its own id marks a missing entry. With the format "Credit0_{0:000}",
        // number 7 asks for "Credit0_007", and getting that same string back ends the list.
        if (text == id) break;

        const std::string talkerID = texts.GetTalkerID(id);
        if (talkerID.find(SpaceMarker) != std::string::npos) {
            AddSpacer(texts.GetText(talkerID, JaJp));
        } else if (talkerID.find(PositionMarker) != std::string::npos) {
            AddLine(staffPositionTextPrefab, texts.GetText(talkerID, language));
        } else {
            AddLine(staffNameTextPrefab, text);
        }
    }
}

// The prefab needs a UITextID on itself or a child, as the lookup is not checked.
void CreditContentsController::AddLine(const AssetRef<Template>& source, const std::string& text) {
    if (const auto line = Instantiate(source, GetTransform())) line->GetComponentInChildren<UITextID>()->SetText(text);
}

void CreditContentsController::AddSpacer(const std::string& scaleText) {
    const auto spacer = Instantiate(spacerPrefab, GetTransform());
    if (!spacer) return;

    const char* end = scaleText.data() + scaleText.size();
    Vector3 scale = spacer->GetTransform()->LocalScale();
    // Only the height is parsed into, so x and z keep the prefab's scale. The whole text must be a
    // number: "2.5" sets y to 2.5, while "2.5x" changes nothing.
    const auto [stop, error] = std::from_chars(scaleText.data(), end, scale.y);
    if (error == std::errc() && stop == end) spacer->GetTransform()->SetLocalScale(scale);
    // Makes the layout count the scale of its children; otherwise a stretched spacer would take up
    // no more room than an unstretched one.
    if (const auto layout = GetComponent<VerticalLayoutGroup>()) layout->SetChildScaleHeight(true);
}

}  // namespace Corvalen
