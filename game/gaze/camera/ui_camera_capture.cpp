/*
 * Loads the photo panel asynchronously and keeps the open one in a run-wide slot, which is what
 * makes it the single instance. `Create` empties the slot, and the load callback fills it and
 * hands the texture to the new panel. Opening and closing are then played by the panel's animator.
 * Closing leaves the panel in place, so `Destroy` is a separate step that removes it and frees the
 * slot.
 */
#include "game/gaze/camera/ui_camera_capture.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/base/run_wide.h"
#include "engine/ui/raw_image.h"
#include "game/core/pause_manager.h"
#include "game/core/resource_manager.h"
#include "game/gaze/visit.h"

namespace Corvalen {

using namespace Engine;
using EngineLibrary::PauseManager;

namespace {

struct OpenPanel {
    Ref<UICameraCapture> panel;
};

}  // namespace

Ref<UICameraCapture> UICameraCapture::Instance() {
    return RunWide<OpenPanel>().panel;
}

void UICameraCapture::Create(const Ref<Transform>& parent, AssetRef<Texture> texture) {
    if (const auto open = Instance()) open->Destroy();
    Common::ResourceManager::Instance()->LoadResourceAsync<Template>(
        messagePrefPath, [parent, texture](AssetRef<Template> source) {
            // The parent can disappear while the template loads; no panel is made then.
            if (!parent) return;
            // Two `Create` calls can overlap, both finding the slot empty; the callback that
            // finishes later then replaces the panel of the earlier one.
            if (const auto open = Instance()) open->Destroy();
            const auto panel = Instantiate(source, parent)->GetComponent<UICameraCapture>();
            RunWide<OpenPanel>().panel = panel;
            panel->Initialize(texture);
        });
}

void UICameraCapture::Describe(Fields& fields) {
    UIStick2D::Describe(fields);
    fields("captureImage", captureImage);
    fields("vrPosYOffset", vrPosYOffset);
}

void UICameraCapture::Initialize(AssetRef<Texture> texture) {
    captureImage->SetTexture(std::move(texture));
    animator = GetComponent<Animator>();
    // The offset is added to the current position, so the default of -0.1 puts the panel 0.1 lower
    // in a headset.
    if (Visit::IsHeadsetView())
        GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + UpAxis * vrPosYOffset);
}

void UICameraCapture::OpenCaptureImage() {
    if (animator) animator->Play("Open");
}

Routine UICameraCapture::CloseCaptureImage() {
    // Leaves before pausing is switched off, so a panel without an animator does not touch it.
    if (!animator) co_return;
    PauseManager::Instance()->SetPauseEnable(false);
    co_await PlayToEnd(animator, "Close");
    PauseManager::Instance()->SetPauseEnable(true);
}

void UICameraCapture::Destroy() {
    // A panel that has already been replaced must not empty the slot of its successor.
    if (Instance() == this) RunWide<OpenPanel>().panel = nullptr;
    Engine::Destroy(GetGameObject());
}

}  // namespace Corvalen
