/*
 * Loads what the windows of a title share and, on waking, finds the animator and the raycaster,
 * which are not authored fields.
 */
#include "game/frontend/title_window.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "game/frontend/windows/title_vr_guidance.h"

namespace Corvalen {

using namespace Engine;

void TitleWindow::Describe(Fields& fields) {
    fields("uiCanvas", uiCanvas);
    fields("vrGuidance", vrGuidance);
    fields("titleCanvasGroup", titleCanvasGroup);
    fields("openAnimName", openAnimName);
    fields("defaultAnimName", defaultAnimName);
    fields("closeAnimName", closeAnimName);
}

void TitleWindow::Awake() {
    animator = GetComponent<Animator>();
    // The raycaster sits on the canvas, so uiCanvas must be authored.
    uiCanvasRaycaster = uiCanvas->GetComponent<GraphicRaycaster>();
}

}  // namespace Corvalen
