/*
 * Fades a covering quad in and out in steps and shows a text notice with it. The alpha field holds
 * the progress, and SetAlpha copies it to the quad's material. Changing the alpha does not switch
 * the renderer on, so a caller also needs SetEnableOutOfArea; ResetOutOfArea returns alpha, notice
 * and renderer to their hidden state.
 */
#include "game/core/fade/ui_out_of_area.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "game/core/fade/ui_fade_screen.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/text/font_asset_selector.h"

using namespace Engine;
using Corvalen::ParameterManager;

namespace Common {

void UIOutOfArea::Describe(Fields& fields) {
    fields("outOfAreRenderer", outOfAreRenderer);
    fields("informationText", informationText);
    fields("outOfAreaOrderInLayer", outOfAreaOrderInLayer);
    fields("screenMaterial", screenMaterial);
}

void UIOutOfArea::Awake() {
    outOfAreRenderer->SetSortingOrder(outOfAreaOrderInLayer);
    informationText->SetSortingOrder(outOfAreaOrderInLayer);
    defaultFontSize = informationText->FontSize();
    preLanguage = ParameterManager::Instance().GetLanguage();
    // Black goes in first because SetAlpha, called by the reset, replaces only the alpha and keeps
    // the material's other channels.
    SetColor(Color::Black);
    ResetOutOfArea();
}

void UIOutOfArea::ResetOutOfArea() {
    SetAlpha(0);
    SetActiveInformationText(false);
    SetEnableOutOfArea(false);
}

bool UIOutOfArea::IncreaseOutOfAreaAlpha(float speed) {
    // The step is applied per call, with no time scaling here. From 0.9 a step of 0.25 stops at 1
    // and returns true.
    SetAlpha(std::min(outOfAreaAlpha + speed, 1.0f));
    return outOfAreaAlpha >= 1;
}

bool UIOutOfArea::DecreaseOutOfAreaAlpha(float speed) {
    SetAlpha(std::max(outOfAreaAlpha - speed, 0.0f));
    return outOfAreaAlpha <= 0;
}

void UIOutOfArea::SetAlpha(float alpha) {
    outOfAreaAlpha = alpha;
    SetColor(GetColor().WithAlpha(alpha));
}

void UIOutOfArea::SetEnableOutOfArea(bool enable) {
    outOfAreRenderer->SetEnabled(enable);
}

void UIOutOfArea::SetInformationText(std::string_view text) {
    SetActiveInformationText(true);
    // The font is chosen again only after a language change, as Awake recorded the language in use
    // at the start.
    if (const auto language = ParameterManager::Instance().GetLanguage(); language != preLanguage) {
        if (const auto selector = informationText->GetComponent<Corvalen::FontAssetSelector>()) selector->Initialize();
        preLanguage = language;
    }
    informationText->SetText(text);
}

void UIOutOfArea::SetActiveInformationText(bool enable) {
    informationText->GetGameObject()->SetActive(enable);
}

Color UIOutOfArea::GetColor() const {
    return GetScreenColor(outOfAreRenderer);
}

void UIOutOfArea::SetColor(Color color) {
    SetScreenColor(outOfAreRenderer, color);
}

}  // namespace Common
