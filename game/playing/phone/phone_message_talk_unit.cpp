/*
 * Builds one chat message, brings it in when its turn comes, and times its animation, sound and
 * voice. Initialize fills in the text, voice id and portrait; at the end of that frame SetUnitInfo
 * lays out either a bubble or a picture, shifts it to the sender's side and folds the unit to zero
 * height. Later, ChangeNextState followed by UpdateProcess makes it appear and starts its
 * routines. Those routines poll the skip flags set from outside and report back through the
 * playing and voice-end flags.
 */
#include "game/playing/phone/phone_message_talk_unit.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/project_define.h"
#include "game/core/resource_manager.h"
#include "game/core/text/text_manager.h"
#include "game/devices/xr/xr_manager.h"

namespace Corvalen {

using namespace Engine;
using EngineLibrary::AudioManager;

namespace {

// Goes last in the names of both portraits and photos, which have their own sprites for VR.
const char* ViewSuffix() {
    return EngineLibrary::XR::XRManager::Instance().IsVRMode() ? "_vr" : "";
}
bool IsPaused() {
    return EngineLibrary::PauseManager::Instance()->IsPause();
}
bool IsFading() {
    return Common::FadeManager::Instance()->IsFading();
}

RectTransform& RectOf(const Component& part) {
    return *RectTransform::Of(part.GetGameObject());
}

void Move(const Component& part, float x, float y) {
    RectTransform& rect = RectOf(part);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(x, y));
}

}  // namespace

void PhoneMessageTalkUnit::Describe(Fields& fields) {
    fields("spriteAtlas", spriteAtlas);
    fields("speechBubble", speechBubble);
    fields("icon", icon);
    fields("picture", picture);
    fields("messageTMPro", messageTMPro);
    fields("widthPadding", widthPadding);
    fields("minWidth", minWidth);
    fields("gap", gap);
    fields("heightPadding", heightPadding);
    fields("spacing", spacing);
    fields("seWaitTime", seWaitTime);
}

Ref<RectTransform> PhoneMessageTalkUnit::rectTransform() const {
    return RectTransform::Of(GetGameObject());
}

void PhoneMessageTalkUnit::Initialize(const Data::PhoneMessageData::PhoneMessageTalkUnitData& data) {
    phoneMessageAnimator = GetComponent<Animator>();
    isInitialized = false;
    isVoiceEnd = false;
    imageName = data.ImageName();
    waitTime = data.WaitTime();
    SetText(data.TextID());
    SetVoice(data.VoiceID());
    SetIcon(static_cast<int>(data.IconSceneType()), static_cast<int>(data.IconCharaType()),
            static_cast<int>(data.IconFaceType()), data.IsMine());
    // Comes after SetText, because the routine measures the text to size the bubble.
    StartCoroutine(SetUnitInfo(data.IsMine()));
}

// The handle is a member so that the voice can be released here even if the unit goes while
// loading or playing. The manager may be gone first, hence the test.
void PhoneMessageTalkUnit::OnDestroy() {
    if (const auto resources = Common::ResourceManager::Instance()) resources->ReleaseHandle(voiceHandle);
}

// A result equal to the id is taken as a missing text; otherwise the raw id would show in the
// bubble.
bool PhoneMessageTalkUnit::SetText(const std::string& ID) {
    const std::string text = Common::TextManager::Instance().GetText(ID);
    messageTMPro->SetText(text == ID ? "" : text);
    return true;
}

bool PhoneMessageTalkUnit::SetVoice(const std::string& ID) {
    voiceID = ID;
    return true;
}

// Scene 1, character 2 and face 3 give `pm_chr010203_l`, or `pm_chr010203_r` for an own message,
// with `_vr` added in VR.
bool PhoneMessageTalkUnit::SetIcon(int iconSceneType, int iconCharaType, int iconFaceType, bool isMine) {
    const std::string name =
        fmt::format(IconTextureKey, iconSceneType, iconCharaType, iconFaceType) + (isMine ? "_r" : "_l") + ViewSuffix();
    icon->SetSprite(spriteAtlas->GetSprite(name));
    return icon->GetSprite() != nullptr;
}

// Call it before the end-of-frame layout if the sprite's shape is to count, since ArrangePicture
// sizes the picture from the sprite it finds. An empty sprite leaves the present one.
void PhoneMessageTalkUnit::SetCaptureImage(const AssetRef<Sprite>& sprite) {
    if (sprite) picture->SetSprite(sprite);
}

Routine PhoneMessageTalkUnit::SetUnitInfo(bool isMine) {
    // By then the text has its size.
    co_await EndOfFrame();
    if (imageName.empty()) {
        animName = isMine ? PhoneMessageRightAnimName : PhoneMessageLeftAnimName;
        ArrangeText();
    } else {
        animName = PhoneMessagePictureAnimName;
        ArrangePicture();
    }
    MoveToSide(isMine);
    // Folded only once the parts are measured and placed. `scrollHeight` keeps the full height.
    rectTransform()->SetSize(Vertical, 0);
    GetGameObject()->SetActive(false);
    // Set last, so that whoever sees it true finds the layout finished.
    isInitialized = true;
}

void PhoneMessageTalkUnit::ArrangePicture() {
    speechBubble->GetGameObject()->SetActive(false);
    // A capture is not loaded by name: the sprite already on the picture stays.
    if (imageName.find(CaptureJudgePath) == std::string::npos) {
        const std::string path = BaseProjectDefine::PhotoImageDir + imageName + ViewSuffix();
        picture->SetSprite(Common::ResourceManager::Instance()->LoadResource<Sprite>(path));
    }
    RectTransform& rect = RectOf(*picture);
    // A photo has the shape of the player's screen.
    if (const AssetRef<Sprite>& sprite = picture->GetSprite()) {
        const Vector2 shape = sprite->GetRect().Size();
        // The smaller ratio fits the whole picture into its box without distortion. A 1200 by 600
        // sprite in a 300 by 200 box has ratios 0.25 and 0.33, so it becomes 300 by 150.
        const Vector2 room = rect.Size() / shape;
        rect.SetSizeDelta(shape * std::min(room.x, room.y));
    }
    const float height = rect.Size().y;
    scrollHeight = height + 2 * spacing;
    Move(*icon, 0, -height / 2);
}

// With the default paddings, a text of 100 by 40 gets a bubble of 130 by 50. Bubble and portrait
// go down 25, and the text goes 15 to the right. A text 20 wide would need 50, so `minWidth` makes
// it 64.
void PhoneMessageTalkUnit::ArrangeText() {
    picture->GetGameObject()->SetActive(false);
    const Vector2 textSize = RectOf(*messageTMPro).Size();
    const Vector2 bubbleSize(std::max(textSize.x + widthPadding, minWidth), textSize.y + heightPadding);
    scrollHeight = bubbleSize.y + 2 * spacing;

    RectTransform& bubble = RectOf(*speechBubble);
    // From a lower left pivot the bubble grows right and up. The moves below and the mirroring in
    // MoveToSide count on that.
    bubble.SetPivot({0, 0});
    bubble.SetSizeDelta(bubbleSize);
    // The bubble is centred on the unit, with the text in its middle and the portrait at its foot.
    Move(*speechBubble, 0, -bubbleSize.y / 2);
    Move(*messageTMPro, (bubbleSize.x - textSize.x) / 2, 0);
    Move(*icon, 0, -bubbleSize.y / 2);
}

// Runs after the layout, which places everything as for a message on the left; an own message is
// mirrored from there.
void PhoneMessageTalkUnit::MoveToSide(bool isMine) {
    if (isMine) {
        Transform& bubble = *speechBubble->GetTransform();
        // Flipping about the left edge makes the bubble run leftwards from its position.
        bubble.SetLocalScale(bubble.LocalScale() * Vector3(-1, 1, 1));
        // Mirrors the portrait about the middle: from x = -60 it moves by 120 to 60.
        Move(*icon, -2 * RectOf(*icon).AnchoredPosition().x, 0);
        RectOf(*picture).SetPivot({1, 0.5f});
        // Follows the flipped bubble by one bubble width, so in a bubble 130 wide an offset of 15
        // becomes -115.
        Move(*messageTMPro, -RectOf(*speechBubble).Size().x, 0);
    }
    for (const Ref<Component>& part : std::initializer_list<Ref<Component>>{icon, speechBubble, picture, messageTMPro})
        Move(*part, isMine ? gap : -gap, 0);

    Transform& text = *messageTMPro->GetTransform();
    text.SetLocalPosition(text.LocalPosition() * Vector3(1, 1, 0));
}

// Scroll is the last state reached this way; further calls change nothing.
void PhoneMessageTalkUnit::ChangeNextState() {
    if (messageState == MessageState::None)
        messageState = MessageState::Write;
    else if (messageState == MessageState::Write)
        messageState = MessageState::Scroll;
}

// Steps are counted in every state. The state has to leave Write before the next call, or the
// animation, sound and voice start again.
void PhoneMessageTalkUnit::UpdateProcess() {
    ++moveCount;
    if (messageState == MessageState::Write) WriteUpdate();
}

void PhoneMessageTalkUnit::WriteUpdate() {
    isPlayingVoice = false;
    isPlayingAnim = false;
    // The unit has been inactive since SetUnitInfo, so it is switched on before its animator and
    // routines are started.
    GetGameObject()->SetActive(true);
    if (phoneMessageAnimator) phoneMessageAnimator->Play(animName);
    StartCoroutine(WaitAndPlaySE());
    StartCoroutine(WaitAndPlayVoice());
}

Routine PhoneMessageTalkUnit::WaitAndPlaySE() {
    co_await WaitForSeconds(seWaitTime);
    AudioManager::Instance()->PlaySE(BaseProjectDefine::PhoneMessagePostSEPath);
}

// The voice waits for the entry animation, while the sound effect runs on its own clock beside it.
// Without an animator the voice starts at once.
Routine PhoneMessageTalkUnit::WaitAndPlayVoice() {
    isPlayingAnim = true;
    while (phoneMessageAnimator && phoneMessageAnimator->CurrentState().normalizedTime < 1) {
        // Jumps to the end of the animation, where 1 is its full length, and so lets the loop
        // finish. A pause holds the skip back unless a fade is running.
        if (isAnimSkip && (!IsPaused() || IsFading())) phoneMessageAnimator->Play(animName, 0, 1);
        co_await NextFrame();
    }
    isPlayingAnim = false;
    if (!voiceID.empty()) co_await PlayVoiceCoroutine();
    // Also reached with no voice id or a failed load, so that waiting on this flag cannot hang on
    // a silent message.
    isVoiceEnd = true;
}

Routine PhoneMessageTalkUnit::PlayVoiceCoroutine() {
    voiceHandle = AudioManager::Instance()->LoadVoice(voiceID);
    co_await voiceHandle;
    const AssetRef<AudioClip> clip = voiceHandle.Result();
    if (!clip) co_return;

    AudioManager::Instance()->PlayVoice(nullptr, clip, 1, 1);
    isPlayingVoice = true;
    // Counts the clip's length down instead of asking the audio player. Pauses and fades stop the
    // count and hold back a skip: a 2 second clip paused for 3 seconds ends after about 5.
    for (float remaining = clip->Length(); remaining > 0;) {
        if (!IsPaused() && !IsFading()) remaining = isVoiceSkip ? 0 : remaining - Time::DeltaTime();
        co_await NextFrame();
    }
    isPlayingVoice = false;
}

void PhoneMessageTalkUnit::End() {
    StartCoroutine(PlayEndAnimCoroutine());
}

// Deactivating before the animation has ended would cut it off.
Routine PhoneMessageTalkUnit::PlayEndAnimCoroutine() {
    co_await PlayToEnd(phoneMessageAnimator, PhoneMessageEndAnimName);
    GetGameObject()->SetActive(false);
}

}  // namespace Corvalen
