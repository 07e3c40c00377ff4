/*
 * Recentres the XR view after a countdown shown to the player. The routine loads a notice
 * template, shows it on the player's canvas, waits, recentres, changes the text and finally
 * removes the notice.
 */
#include "game/gaze/decisions/vr_recenter_action_component.h"

#include "engine/assets/fields.h"
#include "game/core/resource_manager.h"
#include "game/core/text/format_text.h"
#include "game/core/text/text_manager.h"
#include "game/devices/xr/xr_manager.h"
#include "game/gaze/visit.h"
#include "game/menus/ui_front_information.h"
#include "game/playing/player/player_ui_canvas_controller.h"

namespace Corvalen::ModelController {

using namespace Engine;

using Common::ResourceManager;
using Common::TextManager;

namespace {

/// Scaled seconds for which the notice says that it is done.
constexpr float DoneViewTime = 1.5f;

}  // namespace

void VRRecenterActionComponent::Describe(Fields& fields) {
    fields("resetWaitTime", resetWaitTime);
}

Routine VRRecenterActionComponent::StartDecisionActionCoroutine() {
    // The callback holds its own share of this slot, so a load that finishes after the routine has
    // gone still writes to living memory.
    const auto loaded = std::make_shared<AssetRef<Template>>();
    ResourceManager::Instance()->LoadResourceAsync<Template>(UIFrontInformation::UIFrontInformationPrefabPath,
                                                             [loaded](AssetRef<Template> source) { *loaded = source; });
    // The routine goes no further until the load delivers a template that is not null.
    co_await WaitUntil([&] { return *loaded != nullptr; });

    const Ref<GameObject> shown = Visit::ThePlayer()->UICanvasController()->CreateObject(*loaded);
    const auto notice = shown->GetComponent<UIFrontInformation>();
    // The number in the text is the same one that is waited for, so the two cannot disagree.
    notice->SetInformationText(Common::FormatText(TextManager::Instance().GetText("UI9004"), resetWaitTime));
    co_await WaitForSeconds(resetWaitTime);

    EngineLibrary::XR::XRManager::Instance().Recenter();
    notice->SetInformationText(TextManager::Instance().GetText("UI9005"));
    co_await WaitForSeconds(DoneViewTime);
    Destroy(shown);
}

}  // namespace Corvalen::ModelController
