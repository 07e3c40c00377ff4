/*
 * Plays the messages of a chat one after another in a scrolling column. `Initialize` creates all
 * the talk units up front, and once the update flag is set `Update` runs one mode a frame: `Init`
 * until every unit is ready, then `Write` and `Scroll` in turn. `Write` waits for the current
 * message's voice and pause before bringing in the next, and `Scroll` opens up the room for it.
 * The end flag stops all of this and tells the owner that the chat is over.
 */
#include "game/playing/phone/phone_message_manager.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"
#include "game/core/pause_manager.h"
#include "game/core/platform/achievement_manager.h"
#include "game/core/resource_manager.h"
#include "game/devices/input/input_manager.h"
#include "game/devices/xr/xr_manager.h"
#include "game/menus/list_select_window.h"
#include "game/playing/phone/phone_message_talk_unit.h"

namespace Corvalen {

using namespace Engine;
using EngineLibrary::InputManager;
using MessageState = PhoneMessageTalkUnit::MessageState;

namespace {

/// The scroll lengths are given for each frame at this rate.
constexpr float NominalFrameRate = 60;

}  // namespace

void PhoneMessageManager::Describe(Fields& fields) {
    fields("content", content);
    fields("canvasGroup", canvasGroup);
    fields("scrollSpeed", scrollSpeed);
}

// The fitter may be missing, so `ScrollUpdate` checks for it.
void PhoneMessageManager::Start() {
    contentSizeFitter = GetComponentInChildren<ContentSizeFitter>();
}

void PhoneMessageManager::Initialize(int messageMax, const AssetRef<Data::PhoneMessageData>& messageData,
                                     AssetRef<Texture2D> captureImage) {
    messageCountMax = messageMax;
    messageUnitList.clear();
    const auto source = Common::ResourceManager::Instance()->LoadResource<Template>(PhoneMessageTalkUnitPrefabFilePath);
    // The end of a chat is told by its last message, so one without any has to end here.
    endFlag = !source || !messageData || messageData->MessageTalkUnitData().empty();
    if (endFlag) return;
    canSkipEnable = messageData->IsSkipEnable();

    AssetRef<Sprite> photo;
    if (captureImage) {
        // In VR mode the photo is replaced by a copy of the same size, since the rate is 1.
        if (EngineLibrary::XR::XRManager::Instance().IsVRMode()) captureImage = ReGenerateTexture(captureImage, 1);
        photo = MakeAsset<Sprite>(captureImage, Vector2(1, 0.5f));
    }
    for (const auto& message : messageData->MessageTalkUnitData()) {
        const auto unit = Instantiate(source, content->GetTransform())->GetComponent<PhoneMessageTalkUnit>();
        messageUnitList.push_back(unit);
        unit->Initialize(message);
        // Every unit gets the photo, which is empty when none was taken; the manager does not look
        // at which message wants it.
        unit->SetCaptureImage(photo);
    }
    spacing = content->GetComponent<VerticalLayoutGroup>()->Spacing();
    mode = PhoneMessageManagerMode::Init;
}

// Draws the source into a render texture and reads the pixels back, which gives a separate texture
// of the scaled size. Point filtering keeps the pixels from being blended.
AssetRef<Texture2D> PhoneMessageManager::ReGenerateTexture(const AssetRef<Texture2D>& src, float resizeRate) {
    const glm::ivec2 size = src->Size() * resizeRate;
    const auto target = MakeAsset<RenderTexture>(size.x, size.y);
    target->SetFilterMode(FilterMode::Point);
    Graphics::Blit(*src, target.Get());
    const auto copy = MakeAsset<Texture2D>(size.x, size.y);
    copy->ReadPixels(*target);
    return copy;
}

bool PhoneMessageManager::InitializedCheck() const {
    return std::ranges::all_of(messageUnitList, [](const auto& unit) { return unit->IsInitialized(); });
}

// Tells whether a click this frame counts as a skip. A click on a button does not, so that
// pressing it does not also hurry the chat; without an event system any click counts.
bool PhoneMessageManager::PauseButtonCheck() const {
    if (!InputManager::Instance()->GetMouseLButtonDown()) return false;
    const auto events = EventSystem::Current();
    if (!events) return true;

    PointerEventData pointer(events);
    pointer.position = Input::MousePosition();
    std::vector<RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    for (const RaycastResult& hit : hits) {
        if (hit.gameObject->GetComponent<Button>()) return false;
        // The title's menu lies blocked under the opening chat; its buttons take no touch.
        if (Common::ListSelectWindow::StopsTouch(hit.gameObject)) break;
    }
    return true;
}

void PhoneMessageManager::Update() {
    if (!updateFlag || endFlag) return;

    // Pausing takes away the skip, so input meant for the pause menu leaves the chat alone.
    const bool canSkip = canSkipEnable && !EngineLibrary::PauseManager::Instance()->IsPause();
    isSkip =
        canSkip && (PauseButtonCheck() || InputManager::Instance()->IsDown(EngineLibrary::AliasInputKey::Decision));
    if (mode == PhoneMessageManagerMode::Scroll) {
        ScrollUpdate();
    } else if (mode == PhoneMessageManagerMode::Write) {
        WriteUpdate();
    } else if (mode == PhoneMessageManagerMode::Init && InitializedCheck()) {
        // The first message is not written in this frame; `WriteUpdate` brings it in on the next.
        mode = PhoneMessageManagerMode::Write;
        canvasGroup->SetAlpha(1);
    }
    // A skip lasts for this update only, so one press cannot act on two steps.
    isSkip = false;
}

void PhoneMessageManager::WriteUpdate() {
    if (writingUnit) {
        // Skipping takes two presses while the text is still animating: the first completes the
        // animation, and the next cuts the voice and the wait.
        if (isSkip && writingUnit->IsPlayingAnim()) {
            writingUnit->SetIsAnimSkip(true);
        } else if (isSkip) {
            writingUnit->SetIsVoiceSkip(true);
            nowWaitTime = 0;
        }
        // The wait does not count down while the voice is playing, so `waitTime` is a pause after
        // it.
        if (!writingUnit->IsVoiceEnd()) return;
    }
    nowWaitTime -= Time::DeltaTime();
    if (nowWaitTime > 0) return;

    nowWaitTime = 0;
    // No unit is being written only before the first message, so the achievement is started once
    // for a chat.
    if (!writingUnit) StartCoroutine(UnlockAchivement());
    // Grows by one for each message up to the maximum: with a maximum of 3 it goes 1, 2, 3, 3.
    messageCount = std::min(messageCount + 1, messageCountMax);
    ShowNextMessage();

    scrollLength = DefaultScrollLength;
    nowScrollLength = 0;
    mode = PhoneMessageManagerMode::Scroll;
    const PhoneMessageTalkUnit& last = *messageUnitList.back();
    // Read after `ShowNextMessage`, which may have moved the last message on. Once set, `Update`
    // returns early and the scroll prepared above is not run.
    endFlag = last.CheckState(MessageState::Scroll) || last.CheckState(MessageState::End);
}

// Moves the older messages on a step and picks the one to write. Units are taken in list order,
// passing over those that have ended, and the live one numbered `messageCount` becomes
// `writingUnit`. If too few are left, the loop runs out and `writingUnit` stays as it was.
void PhoneMessageManager::ShowNextMessage() {
    const int total = static_cast<int>(messageUnitList.size());
    int liveCount = 0;
    for (int i = 0; i < total; ++i) {
        const Ref<PhoneMessageTalkUnit>& unit = messageUnitList[i];
        unit->ChangeNextState();
        if (unit->CheckState(MessageState::End)) continue;

        if (unit->MoveCount() >= messageCount) {
            // Marked as ended in either case, so it no longer counts as live. With 5 messages and
            // a maximum of 3, `End` is called for the first two (5 and 4 are above 3) but not for
            // the third.
            unit->SetState(MessageState::End);
            // The last few stay until the overlay goes.
            if (total - i > messageCountMax) unit->End();
            continue;
        }
        unit->UpdateProcess();
        if (++liveCount < messageCount) continue;

        if (i > 0) prevUnit = messageUnitList[i - 1];
        writingUnit = unit;
        nowWaitTime = unit->WaitTime();
        // The layout puts its spacing between messages, so the scroll has to cover that as well as
        // the message.
        targetHeight = unit->ScrollHeight() + spacing;
        return;
    }
}

void PhoneMessageManager::ScrollUpdate() {
    // A voice skipped in the previous message speeds up the scroll to this one too.
    if (isSkip || (prevUnit && prevUnit->IsVoiceSkip())) scrollLength = SkipScrollLength;

    const float deltaTime = Time::DeltaTime();
    if (contentSizeFitter) contentSizeFitter->SetEnabled(deltaTime > 0);
    // With time stopped there is no movement, and the fitter is switched off until time runs
    // again.
    if (deltaTime <= 0) return;

    // At 60 frames a second the first two factors make 1, so a frame adds `scrollLength` times
    // `scrollSpeed`; at 30 they make 2. The blend below adds a share of the remaining way, which
    // alone would slow down before the target, while this steady part carries it there.
    nowScrollLength += deltaTime * NominalFrameRate * scrollLength * scrollSpeed;
    nowScrollLength = Lerp(nowScrollLength, targetHeight, deltaTime * scrollSpeed);
    if (nowScrollLength >= targetHeight) {
        // Cutting off the overshoot leaves the message at exactly its target height.
        nowScrollLength = targetHeight;
        mode = PhoneMessageManagerMode::Write;
    }
    writingUnit->rectTransform()->SetSize(Vertical, nowScrollLength);
}

// Runs beside the chat, so skipping messages does not shorten this wait.
Routine PhoneMessageManager::UnlockAchivement() {
    co_await WaitForSeconds(UnlockAchivementWaitTime);
    EngineLibrary::AchievementManager::Instance()->UnlockPhotoEvent();
}

}  // namespace Corvalen
