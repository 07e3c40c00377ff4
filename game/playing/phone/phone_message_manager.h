#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/playing/phone/phone_message_data.h"

namespace Engine {
class CanvasGroup;
class ContentSizeFitter;
class Texture2D;
}  // namespace Engine

namespace Corvalen {

class PhoneMessageTalkUnit;

/// Shows a chat's messages one after another. Each grows into the list and pushes the older ones up and out.
class PhoneMessageManager : public Engine::Component {
public:
    enum class PhoneMessageManagerMode { None = -1, Init = 0, Write = 1, Scroll = 2 };

    static constexpr char PhoneMessageTalkUnitPrefabFilePath[] = "Prefabs/PhoneMessage/PhoneMessageTalkUnit";
    static constexpr float UnlockAchivementWaitTime = 1.2f;
    static constexpr float DefaultScrollLength = 0.1f;
    static constexpr float SkipScrollLength = 3;

    void Describe(Engine::Fields& fields) override;

    /// Builds the messages, of which at most `messageMax` show at once. A chat with none has ended on return.
    void Initialize(int messageMax, const Engine::AssetRef<Data::PhoneMessageData>& messageData,
                    Engine::AssetRef<Engine::Texture2D> captureImage);
    /// Whether every message has arranged itself.
    bool InitializedCheck() const;
    /// Whether a touch began in this frame on anything but a button.
    bool PauseButtonCheck() const;
    /// A copy of a picture, scaled without smoothing.
    static Engine::AssetRef<Engine::Texture2D> ReGenerateTexture(const Engine::AssetRef<Engine::Texture2D>& src,
                                                                 float resizeRate);

    /// Setting it starts the chat.
    bool UpdateFlag() const { return updateFlag; }
    void SetUpdateFlag(bool value) { updateFlag = value; }
    bool EndFlag() const { return endFlag; }
    PhoneMessageManagerMode Mode() const { return mode; }

private:
    void Start() override;
    void Update() override;
    void WriteUpdate();
    void ShowNextMessage();
    void ScrollUpdate();
    Engine::Routine UnlockAchivement();

    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float scrollSpeed = 3;

    bool endFlag = false;
    bool updateFlag = false;
    int messageCountMax = 0;
    int messageCount = 0;
    std::vector<Engine::Ref<PhoneMessageTalkUnit>> messageUnitList;
    Engine::Ref<PhoneMessageTalkUnit> writingUnit;
    Engine::Ref<PhoneMessageTalkUnit> prevUnit;
    float targetHeight = 0;
    float nowWaitTime = 0;
    float nowScrollLength = 0;
    float scrollLength = DefaultScrollLength;
    float spacing = 0;
    Engine::Ref<Engine::ContentSizeFitter> contentSizeFitter;
    bool isSkip = false;
    bool canSkipEnable = true;
    PhoneMessageManagerMode mode = PhoneMessageManagerMode::Init;
};

}  // namespace Corvalen
