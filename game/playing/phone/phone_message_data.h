/*
 * Holds what a phone chat needs to play: a list of messages, and the timing, colours and volume
 * changes around it. `PhoneMessage` reads the start and finishing values as it moves through its
 * states, while `PhoneMessageManager` reads the message list and the skip setting. The defaults
 * describe a chat that fades from and to black and leaves the music alone.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/color.h"

namespace Corvalen::Data {

/// A chat: its messages, and the fades and sound changes around them. Times are scaled seconds.
class PhoneMessageData : public Engine::Asset {
public:
    enum class MessageIconSceneType { None = 0, Normal = 1, Ridgemere = 2, Wendholm = 3, SceneTypeMax = 4 };
    enum class MessageIconCharaType { None = 0, Mireth = 1, Paluma = 2, Dhessa = 3, Tamsa = 4, Hanvi = 5, TypeMax = 6 };
    enum class MessageIconFaceType { None = 0, Normal = 1, FaceTypeMax = 2 };

    // One message of the chat. The manager makes one talk unit from each, in list order.
    class PhoneMessageTalkUnitData {
    public:
        void Describe(Engine::Fields& fields);

        const std::string& TextID() const { return textID; }
        void SetTextID(std::string value) { textID = std::move(value); }
        const std::string& VoiceID() const { return voiceID; }
        void SetVoiceID(std::string value) { voiceID = std::move(value); }
        const std::string& ImageName() const { return imageName; }
        void SetImageName(std::string value) { imageName = std::move(value); }
        MessageIconSceneType IconSceneType() const { return iconSceneType; }
        void SetIconSceneType(MessageIconSceneType value) { iconSceneType = value; }
        MessageIconCharaType IconCharaType() const { return iconCharaType; }
        void SetIconCharaType(MessageIconCharaType value) { iconCharaType = value; }
        MessageIconFaceType IconFaceType() const { return iconFaceType; }
        void SetIconFaceType(MessageIconFaceType value) { iconFaceType = value; }
        bool IsMine() const { return isMine; }
        void SetIsMine(bool value) { isMine = value; }
        float WaitTime() const { return waitTime; }
        void SetWaitTime(float value) { waitTime = value; }

    private:
        std::string textID;
        std::string voiceID;
        /// Makes it a picture message: a picture in the photo folder, or with "CAPTURE" in it the photo just taken.
        std::string imageName;
        MessageIconSceneType iconSceneType = MessageIconSceneType::Normal;
        MessageIconCharaType iconCharaType = MessageIconCharaType::None;
        MessageIconFaceType iconFaceType = MessageIconFaceType::Normal;
        bool isMine = false;  ///< Shown on the right.
        float waitTime = 0;   ///< After the voice has ended.
    };

    void Describe(Engine::Fields& fields) override;

    float StartFadeWaitTime() const { return startFadeWaitTime; }
    /// Pure white reads as the game's softer white, here and in `FinishingFadeoutColor`.
    Engine::Color StartFadeinColor() const;
    float StartFadeinTime() const { return startFadeinTime; }
    float StartPostWaitTime() const { return startPostWaitTime; }
    float FinishingPostWaitTime() const { return finishingPostWaitTime; }
    Engine::Color FinishingFadeoutColor() const;
    float FinishingFadeoutTime() const { return finishingFadeoutTime; }
    float FinishingAfterWaitTime() const { return finishingAfterWaitTime; }
    /// Negative leaves the music playing.
    float FinishingBgmFadeoutTime() const { return finishingBgmFadeoutTime; }
    /// Decibels.
    float FinishingBgmMakeUpGainOffset() const { return finishingBgmMakeUpGainOffset; }
    float FinishingBgmMakeUpGainTime() const { return finishingBgmMakeUpGainTime; }
    bool IsSkipEnable() const { return isSkipEnable; }
    const std::vector<PhoneMessageTalkUnitData>& MessageTalkUnitData() const { return messageTalkUnitData; }

private:
    // Counted before the fade-in starts. With the defaults the first message can begin after about
    // 1 + 0.75 + 0.5 = 2.25 seconds.
    float startFadeWaitTime = 1;
    Engine::Color startFadeinColor = Engine::Color::Black;
    // Also the time over which the ambient sound is lowered.
    float startFadeinTime = 0.75f;
    // Runs from the end of the fade-in to the start of the messages.
    float startPostWaitTime = 0.5f;
    // Runs from the end of the chat to the start of the fade-out.
    float finishingPostWaitTime = 0.5f;
    Engine::Color finishingFadeoutColor = Engine::Color::Black;
    // The voices still playing are stopped over this same time.
    float finishingFadeoutTime = 0.5f;
    // Runs after the fade-out, with the screen covered, while the ambient sound rises again; the
    // closing callback comes after it.
    float finishingAfterWaitTime = 0.5f;
    float finishingBgmFadeoutTime = -1;
    // Zero makes no change to the music volume, and `finishingBgmMakeUpGainTime` is then unused.
    float finishingBgmMakeUpGainOffset = 0;
    float finishingBgmMakeUpGainTime = 0;
    // When false, neither a click nor the decision key hurries the messages.
    bool isSkipEnable = true;
    // An empty list is allowed: the chat then ends at once, without its fades.
    std::vector<PhoneMessageTalkUnitData> messageTalkUnitData;
};

}  // namespace Corvalen::Data
