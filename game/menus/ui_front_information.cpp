/*
 * Fills and toggles a floating text notice; setting a text switches its object on first, and
 * hiding it takes a separate call with false.
 */
#include "game/menus/ui_front_information.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"

namespace Corvalen {

void UIFrontInformation::Describe(Engine::Fields& fields) {
    fields("informationText", informationText);
}

void UIFrontInformation::SetInformationText(std::string_view text) {
    SetActiveInformationText(true);
    informationText->SetText(text);
}

void UIFrontInformation::SetActiveInformationText(bool enable) {
    informationText->GetGameObject()->SetActive(enable);
}

}  // namespace Corvalen
