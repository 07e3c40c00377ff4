/*
 * Looks up the text of an id in the language to show and writes it to the text components on the
 * object.
 */
#include "game/core/text/ui_text_id.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/text/text_manager.h"

using namespace Engine;

namespace Corvalen {

void UITextID::Describe(Fields& fields) {
    fields("textID", textID);
    fields("isJpEnOnly", isJpEnOnly);
}

void UITextID::UpdateText() {
    using enum ParameterManager::LanguageType;
    if (textID.empty()) return;
    const auto language = ParameterManager::Instance().GetLanguage();
    // With `isJpEnOnly` set, Korean gives English while Japanese stays Japanese.
    SetText(Common::TextManager::Instance().GetText(textID, isJpEnOnly && language != JaJp ? EnUs : language));
}

// Leaves `textID` alone, so the next `UpdateText` with an id replaces this text.
void UITextID::SetText(std::string_view text) {
    for (const auto& renderer : GetGameObject()->GetComponents<Text>()) renderer->SetText(text);
}

}  // namespace Corvalen
