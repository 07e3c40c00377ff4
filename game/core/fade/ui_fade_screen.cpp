/*
 * Covers the view with flat colour by writing it to the materials of a front and a back quad.
 * GetRenderer turns a screen type into its quad, and both writing methods go through it, so a type
 * without a quad is skipped by their null checks.
 */
#include "game/core/fade/ui_fade_screen.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/core/fade/ui_out_of_area.h"

using namespace Engine;

namespace Common {

Color GetScreenColor(const Ref<Renderer>& quad) {
    const auto material = quad ? quad->SharedMaterial() : nullptr;
    return material ? material->GetColor() : Color::Black;
}

void SetScreenColor(const Ref<Renderer>& quad, Color color) {
    if (const auto material = quad ? quad->GetMaterial() : nullptr) material->SetColor("_Color", color);
}

void UIFadeScreen::Describe(Fields& fields) {
    fields("rootCanvas", rootCanvas);
    fields("frontFadeRenderer", frontFadeRenderer);
    fields("backFadeRenderer", backFadeRenderer);
    fields("uiOutOfArea", uiOutOfArea);
    fields("frontFadeOrderInLayer", frontFadeOrderInLayer);
    fields("backFadeOrderInLayer", backFadeOrderInLayer);
}

void UIFadeScreen::Initialize() {
    // With the default orders the back quad gets 100 and the front 300, with the out-of-area
    // quad's default of 200 between them.
    if (frontFadeRenderer) frontFadeRenderer->SetSortingOrder(frontFadeOrderInLayer);
    if (backFadeRenderer) backFadeRenderer->SetSortingOrder(backFadeOrderInLayer);
}

void UIFadeScreen::SetColor(ScreenType screenType, Color color) {
    const Ref<Renderer> quad = GetRenderer(screenType);
    SetScreenColor(quad, color);
    // The colour is stored even when clear, so GetColor returns it while the renderer is off.
    if (quad) quad->SetEnabled(color.a > 0);
}

// Switches the whole game object, apart from the renderer flag that SetColor writes.
void UIFadeScreen::SetActiveObject(ScreenType screenType, bool enable) {
    if (const auto quad = GetRenderer(screenType)) quad->GetGameObject()->SetActive(enable);
}

Ref<Renderer> UIFadeScreen::GetRenderer(ScreenType screenType) const {
    switch (screenType) {
        case ScreenType::Front: return frontFadeRenderer;
        case ScreenType::Back: return backFadeRenderer;
        default: return nullptr;
    }
}

}  // namespace Common
