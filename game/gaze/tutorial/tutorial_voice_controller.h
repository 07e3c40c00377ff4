#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Corvalen::ModelController {

/// On a first visit, makes a character call out two lines now and then: not while its animator's "TutorialProgress" is
/// above 0, and never again once "IsEvent" has been set.
class TutorialVoiceController : public Engine::Component {
public:
    enum class PlayingState { None = 0, Call = 1, CallPlayer = 2 };

    void Describe(Engine::Fields& fields) override;
    /// Shows the line only when barrier-free subtitles are on.
    void ViewSubtitle(const std::string& textID, float viewTime);
    static Engine::Routine ViewSubtitleCoroutine(std::string textID, float viewTime);

protected:
    void Start() override;
    void Update() override;

private:
    void Enter(PlayingState state);
    bool HasWaited(float seconds);
    void Say(const std::string& voiceID, const std::string& textID, float viewTime);

    Engine::Ref<Engine::Animator> targetAnimator;
    Engine::Ref<Engine::AudioSource> targetAudioSource;
    float callWaitTime = 6;
    float callPlayerWaitTime = 0.2f;
    std::string callVoiceID;
    std::string callTextID;
    float callTextViewTime = 1;
    std::string callPlayerVoiceID;
    std::string callPlayerTextID;
    float callPlayerTextViewTime = 1.4f;

    PlayingState currentPlayingState = PlayingState::None;
    float currentCallWaitTime = 0;
};

}  // namespace Corvalen::ModelController
