#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Corvalen {
class FollowCamera;
class FontAssetSelector;
}  // namespace Corvalen

namespace Corvalen::Player {

/// The one subtitle panel. It shows the newest line for as long as any caller holds it.
class SubtitlesController : public Engine::Component {
public:
    /// Empty outside the playing scene.
    static Engine::Ref<SubtitlesController> Instance();

    void Describe(Engine::Fields& fields) override;

    bool IsView() const { return isView; }
    void SetIsView(bool value) { isView = value; }
    const Engine::Ref<Engine::Text>& SubtitlesText() const { return subtitlesText; }
    const Engine::Ref<Engine::Text>& SpeakerNameText() const { return speakerNameText; }

    /// Shows a line and adds a holder; pair each call with `HideText`. `isStick` fixes the panel to the view instead of
    /// letting it drift after it. In the headset view only, `isFront` draws it over the scene and `offsetZ` moves it by
    /// that many metres, keeping its apparent size when it comes nearer.
    void ViewText(std::string textID, bool isFront, bool isStick, float offsetZ);
    /// Removes a holder. The panel fades out when none is left.
    void HideText();
    /// Shows or hides the texts at once, whoever holds them.
    void SetTextVisible(bool enable);
    void ResetTextPosition();
    /// Whether the player's character speaks that line.
    bool IsPlayer(std::string_view textID) const;

private:
    static constexpr float fadeRate = 0.1f;  ///< Alpha per frame.

    void Awake() override;
    void Update() override { UpdateTransform(); }

    Engine::Routine FadeInText(std::string textID, float offsetZ);
    Engine::Routine FadeOutText();
    void SetLayer(bool isFront);
    void SetParent(bool isStick);
    void SetDepth(float offsetZ);
    void SetTextPosition();
    void SetSpeakerNamePositionByText();
    void UpdateTransform();
    void VerticalScreenSettingsFromLeft();
    void VerticalScreenSettingsFromRight();
    void PlaceTexts(Engine::Vector3 scale, float roll, Engine::Vector3 textPosition, Engine::Vector3 namePosition);

    // Lengths are in the units of the panel's canvas.
    Engine::Ref<Engine::Text> subtitlesText;
    Engine::Ref<Engine::Text> speakerNameText;
    Engine::Vector2 vrOffsetPosition{0, -40};
    float halfWidthLanguagesSubtitlesFontSize = 2.5f;
    float halfWidthLanguagesSpeakerNameFontSize = 2.5f;
    float speakerNameRowOffset = 1.3f;
    float halfWidthSpeakerNameRowOffset = 1.6f;
    Engine::Vector3 defaultTextScale{1};
    Engine::Vector3 verticalScreenTextScale{0.7f};
    Engine::Vector3 verticalScreenTextPosition{30, 0, 0};
    Engine::Vector3 verticalScreenSpeakerNamePosition{20, 0, 0};

    bool isView = false;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<FollowCamera> followCamera;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<FontAssetSelector> fontAssetSelector;
    bool isStick = false;
    bool isFadeIn = false;  ///< A fade-in runs, or waits for a fade-out to give way.
    bool isFadeOut = false;
    Engine::RoutineHandle fadeIn;
    Engine::Vector3 defaultScale{1};
    Engine::Vector3 defaultTextPosition{};
    Engine::Vector3 defaultSpeakerNamePosition{};
    int viewTextCount = 0;
    float currentSpeakerRowOffset = 0;
    float speakerNameDrop = 0;  ///< Below its authored place, for the rows that the line lacks.
};

}  // namespace Corvalen::Player
