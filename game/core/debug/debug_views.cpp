/*
 * Writes run and performance figures to text elements, any of which may be left unset because
 * `Show` skips empty references. The parameter view polls the current scene parameters in every
 * frame, while the performance view collects frame rates and publishes their mean about once a
 * second.
 */
#include "game/core/debug/debug_views.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/ui/text.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/project_define.h"
#include "game/devices/xr/xr_manager.h"

using namespace Engine;
using namespace Corvalen;

namespace Common {
namespace {

void Show(const Ref<Text>& renderer, std::string_view text) {
    if (renderer) renderer->SetText(text);
}

}  // namespace

void DebugParameterView::Describe(Fields& fields) {
    fields("sceneNoText", sceneNoText);
    fields("versionText", versionText);
    fields("debugText", debugText);
}

void DebugParameterView::Start() {
    Show(versionText, "Ver. " + BaseProjectDefine::GetVersion());
    Show(debugText, "");
}

void DebugParameterView::Update() {
    const auto& run = ParameterManager::Instance().GetGameSceneParameter();
    // The text is formatted only when the number changes, so scene 7 is written once as
    // "Scene:007". As the previous number starts at 0, scene 0 writes nothing at first.
    if (run.CurrentSceneNo() != prevSceneNo) {
        prevSceneNo = run.CurrentSceneNo();
        Show(sceneNoText, fmt::format("Scene:{:03}", prevSceneNo));
    }
    Show(debugText, run.DebugText());
}

void DebugPerformanceView::Describe(Fields& fields) {
    fields("fpsText", fpsText);
    fields("qualityText", qualityText);
}

void DebugPerformanceView::Start() {
    StartCoroutine(ShowQualityCoroutine());
}

Routine DebugPerformanceView::ShowQualityCoroutine() {
    // By then the scene has applied its quality and switched the view.
    co_await WaitForSeconds(5);
    const auto& options = ParameterManager::Instance().OptionParamter();
    std::string text(options.GetQualityNameByPlatform());
    if (EngineLibrary::XR::XRManager::Instance().IsVRMode()) {
        text += fmt::format(" - {}", options.VREyeTextureResolutionScale());
    }
    Show(qualityText, text);
}

void DebugPerformanceView::Update() {
    if (Time::DeltaTime() <= 0) return;
    nextTime -= Time::DeltaTime();
    // Sums the rate of each frame, so the result is a mean of rates: frames of 10 ms and 20 ms
    // give 100 and 50, hence 75. Rates use unscaled time, but the interval above runs in scaled
    // time.
    count += 1 / Time::UnscaledDeltaTime();
    ++frame;
    // The interval starts at 0, so the first counted frame shows its own rate at once. At least
    // one frame has been counted whenever the division below is reached.
    if (nextTime > 0) return;

    fps = count / static_cast<float>(frame);
    Show(fpsText, fmt::format("FPS:{:.2f}", fps));
    count = 0;
    frame = 0;
    nextTime = 1;
}

}  // namespace Common
