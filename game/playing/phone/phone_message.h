#pragma once

#include <functional>

#include "game/menus/ui_stick_2d.h"
#include "game/playing/phone/phone_message_data.h"

namespace Engine {
class Texture2D;
}

namespace Corvalen {

class PhoneMessageManager;

/// A chat on the phone, filling the view. It fades the screen in, plays the chat, fades out and removes itself.
class PhoneMessage : public UIStick2D {
public:
    enum class State {
        INIT_WAIT = 0,
        FADE_IN_WAIT = 1,
        POST_FADE_IN_WAIT = 2,
        CHECK_CHAT_END = 3,
        POST_CHAT_END = 4,
        END_FADE_OUT = 5,
        PRE_FINISH_STATE = 6,
        FINISH_STATE = 7,
        NONE = 8,
    };

    static constexpr char messagePrefPath[] = "Prefabs/PhoneMessage/UIPhoneMessage";
    static constexpr float ambDuckGain = 5;  ///< Decibels.

    /// Shows a chat under `targetTransform`, the canvas in the view, once its template has loaded. Cover the screen
    /// first. `captureImage` is the photo just taken, or nothing. `closedAction` runs at the end with the screen
    /// covered again; at once for a chat with no data or no messages; and never when the player leaves for the title.
    static void Create(Engine::Ref<Engine::Transform> targetTransform, Engine::AssetRef<Data::PhoneMessageData> data,
                       Engine::AssetRef<Engine::Texture2D> captureImage, std::function<void()> closedAction);

    void Describe(Engine::Fields& fields) override;

    void Initialize(Engine::AssetRef<Data::PhoneMessageData> data, Engine::AssetRef<Engine::Texture2D> captureImage,
                    std::function<void()> closedAction);
    State GetState() const { return state; }

private:
    void LateUpdate() override;
    void Enter(State next, float timer = 0);
    void Advance();
    void StartFinishingFade();
    void Finish();

    Engine::Ref<PhoneMessageManager> messageManager;
    int messageMax = 3;

    Engine::AssetRef<Data::PhoneMessageData> messageData;
    State state = State::NONE;
    std::function<void()> closedAction;
    float stateTimer = 0;
    bool isReturnToTitle = false;
};

/// Plays the opening chat wherever content places it, with no fades and no changes to the sound.
class PhoneMessage2D : public UIStick2D {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsEnd() const { return isEnd; }

private:
    void Start() override;
    Engine::Routine PlayCoroutine();

    Engine::Ref<PhoneMessageManager> messageManager;
    int messageMax = 3;

    bool isEnd = false;
};

}  // namespace Corvalen
