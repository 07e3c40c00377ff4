#pragma once

#include <string>

#include "engine/assets/load_handle.h"
#include "game/core/base_component.h"
#include "game/playing/phone/phone_message_data.h"

namespace Engine {
class Animator;
class AudioClip;
class Image;
class RectTransform;
class Sprite;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Corvalen {

/// One message of a chat: a speech bubble or a picture beside the sender's portrait.
class PhoneMessageTalkUnit : public Common::System::BaseComponent {
public:
    enum class MessageState { None = -1, Write = 0, Scroll = 1, End = 2, StateMax = 3 };

    static constexpr char IconTextureKey[] = "pm_chr{:02}{:02}{:02}";
    static constexpr char CaptureJudgePath[] = "CAPTURE";
    static constexpr char PhoneMessageLeftAnimName[] = "PhoneMessageLeftAnim";
    static constexpr char PhoneMessageRightAnimName[] = "PhoneMessageRightAnim";
    static constexpr char PhoneMessagePictureAnimName[] = "PhoneMessagePictureAnim";
    static constexpr char PhoneMessageEndAnimName[] = "PhoneMessageEndAnim";

    void Describe(Engine::Fields& fields) override;

    /// The unit arranges itself at the end of the frame, and then stays inactive until it is written.
    void Initialize(const Data::PhoneMessageData::PhoneMessageTalkUnitData& data);
    /// An unknown id gives an empty bubble.
    bool SetText(const std::string& ID);
    bool SetVoice(const std::string& ID);
    /// False when the atlas has no such portrait.
    bool SetIcon(int iconSceneType, int iconCharaType, int iconFaceType, bool isMine);
    void SetCaptureImage(const Engine::AssetRef<Engine::Sprite>& sprite);
    Engine::Routine SetUnitInfo(bool isMine);

    bool CheckState(MessageState state) const { return messageState == state; }
    void SetState(MessageState state) { messageState = state; }
    void ChangeNextState();
    /// Takes part in one step of the chat, appearing if it is this unit's turn.
    void UpdateProcess();
    void WriteUpdate();
    /// Leaves the screen.
    void End();

    Engine::Ref<Engine::RectTransform> rectTransform() const;
    /// The number of steps it has taken part in.
    int MoveCount() const { return moveCount; }
    float WaitTime() const { return waitTime; }
    /// Its full height, known once it is initialised.
    float ScrollHeight() const { return scrollHeight; }
    bool IsInitialized() const { return isInitialized; }
    bool IsPlayingAnim() const { return isPlayingAnim; }
    bool IsPlayingVoice() const { return isPlayingVoice; }
    bool IsVoiceEnd() const { return isVoiceEnd; }
    bool IsAnimSkip() const { return isAnimSkip; }
    void SetIsAnimSkip(bool value) { isAnimSkip = value; }
    /// Skipping ends the wait for the voice, not its sound.
    bool IsVoiceSkip() const { return isVoiceSkip; }
    void SetIsVoiceSkip(bool value) { isVoiceSkip = value; }

private:
    void OnDestroy() override;
    void ArrangePicture();
    void ArrangeText();
    void MoveToSide(bool isMine);
    Engine::Routine WaitAndPlaySE();
    Engine::Routine WaitAndPlayVoice();
    Engine::Routine PlayVoiceCoroutine();
    Engine::Routine PlayEndAnimCoroutine();

    Engine::AssetRef<Engine::SpriteAtlas> spriteAtlas;
    Engine::Ref<Engine::Image> speechBubble;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> picture;
    Engine::Ref<Engine::Text> messageTMPro;
    float widthPadding = 30;
    float minWidth = 64;
    float gap = 200;  ///< From the middle of the list to the edge that a bubble starts from.
    float heightPadding = 10;
    float spacing = 0;
    float seWaitTime = 1;

    Engine::Ref<Engine::Animator> phoneMessageAnimator;
    int moveCount = 0;
    std::string imageName;
    std::string animName;
    float waitTime = 0;
    float scrollHeight = 0;
    std::string voiceID;
    bool isVoiceEnd = false;
    bool isInitialized = false;
    bool isAnimSkip = false;
    bool isVoiceSkip = false;
    bool isPlayingVoice = false;
    bool isPlayingAnim = false;
    Engine::LoadHandle<Engine::AudioClip> voiceHandle;
    MessageState messageState = MessageState::None;
};

}  // namespace Corvalen
