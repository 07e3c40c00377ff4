/*
 * Shows one subtitle line, with the speaker's name if that option is on, and fades it through the
 * alpha of a canvas group. ViewText and HideText keep a count of holders, and the line fades out
 * when the last one lets go. The two fades are coroutines that hand over through isFadeIn and
 * isFadeOut: a new line waits for a running fade-out, and its waiting cuts that fade-out short.
 * Once its turn comes, the fade-in sets depth, text and placement before raising the alpha.
 * Placement starts from the positions stored in Awake and depends on VR, gyro play and the way the
 * screen is held.
 */
#include "game/playing/subtitles_controller.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "game/core/game_define.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/text/font_asset_selector.h"
#include "game/core/text/text_manager.h"
#include "game/devices/xr/xr_manager.h"
#include "game/gaze/follow_camera.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/player/player_ui_canvas_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::Player {

using namespace Engine;
using Common::TextManager;
using EngineLibrary::FontManager;

namespace {

/// The name is authored above a line of this many rows.
constexpr int RowsBelowName = 3;
// Replaces a negative depth factor in SetDepth, which would mirror the text.
constexpr float SmallestScale = 0.01f;

struct KnownSubtitles {
    Ref<SubtitlesController> instance;
};

bool IsVRMode() {
    return EngineLibrary::XR::XRManager::Instance().IsVRMode();
}

void SetLocalRoll(Transform& transform, float roll) {
    const Vector3 angles = transform.LocalEulerAngles();
    transform.SetLocalEulerAngles({angles.x, angles.y, roll});
}

}  // namespace

Ref<SubtitlesController> SubtitlesController::Instance() {
    Ref<SubtitlesController>& instance = RunWide<KnownSubtitles>().instance;
    // The reference is kept for the whole run and looked up again only when empty. A search
    // through the objects happens only without a playing scene, and the result may still be empty.
    if (!instance) {
        const auto scene = PlayingSceneController::Instance();
        instance = scene ? scene->SubTitlesController() : FindObjectOfType<SubtitlesController>();
    }
    return instance;
}

void SubtitlesController::Describe(Fields& fields) {
    fields("subtitlesText", subtitlesText);
    fields("speakerNameText", speakerNameText);
    fields("vrOffsetPosition", vrOffsetPosition);
    fields("halfWidthLanguagesSubtitlesFontSize", halfWidthLanguagesSubtitlesFontSize);
    fields("halfWidthLanguagesSpeakerNameFontSize", halfWidthLanguagesSpeakerNameFontSize);
    fields("speakerNameRowOffset", speakerNameRowOffset);
    fields("halfWidthSpeakerNameRowOffset", halfWidthSpeakerNameRowOffset);
    fields("defaultTextScale", defaultTextScale);
    fields("verticalScreenTextScale", verticalScreenTextScale);
    fields("verticalScreenTextPosition", verticalScreenTextPosition);
    fields("verticalScreenSpeakerNamePosition", verticalScreenSpeakerNamePosition);
}

void SubtitlesController::Awake() {
    canvas = GetComponent<Canvas>();
    followCamera = GetComponent<FollowCamera>();
    canvasGroup = GetComponent<CanvasGroup>();
    fontAssetSelector = subtitlesText->GetComponent<FontAssetSelector>();
    // The authored scale and positions are read before anything moves the texts. Later placement
    // is computed from them, so repeated calls do not add up.
    defaultScale = GetTransform()->LocalScale();
    defaultTextPosition = subtitlesText->GetTransform()->LocalPosition();
    defaultSpeakerNamePosition = speakerNameText->GetTransform()->LocalPosition();

    using LanguageType = ParameterManager::LanguageType;
    const LanguageType language = ParameterManager::Instance().GetLanguage();
    currentSpeakerRowOffset = speakerNameRowOffset;
    if (language == LanguageType::EnUs || language == LanguageType::FrFr) {
        subtitlesText->SetFontSize(halfWidthLanguagesSubtitlesFontSize);
        speakerNameText->SetFontSize(halfWidthLanguagesSpeakerNameFontSize);
        currentSpeakerRowOffset = halfWidthSpeakerNameRowOffset;
    }
    // Comes last, because the fade-out it starts uses the canvas group and follow camera fetched
    // above.
    HideText();
}

// Each call needs its own HideText. After two calls, one HideText leaves the count at 1 and the
// newer line stays; the second brings it to 0 and starts the fade-out.
void SubtitlesController::ViewText(std::string textID, bool isFront, bool isStick, float offsetZ) {
    SetLayer(isFront);
    // Stored because FadeInText reads it later, possibly after waiting for a fade-out.
    this->isStick = isStick;
    SetParent(isStick);
    ++viewTextCount;
    // The newest line replaces one that is still fading in, or still waiting to.
    fadeIn.Stop();
    fadeIn = StartCoroutine(FadeInText(std::move(textID), offsetZ));
}

void SubtitlesController::HideText() {
    if (--viewTextCount > 0) return;
    // A surplus call takes the count from 0 to -1. Resetting it lets the next ViewText count as 1
    // again.
    viewTextCount = 0;
    // A second fade-out could end after the next line has appeared, and hide it.
    if (!isFadeOut) StartCoroutine(FadeOutText());
    // Left running, the fade-in would bring back a line that nobody holds.
    fadeIn.Stop();
    // The stopped routine never reaches its own reset, and a flag left set would cut the next
    // fade-out short.
    isFadeIn = false;
}

void SubtitlesController::SetTextVisible(bool enable) {
    isView = enable;
    // An empty text would still show its backing plate.
    subtitlesText->GetGameObject()->SetActive(enable && !subtitlesText->GetText().empty());
    speakerNameText->GetGameObject()->SetActive(enable && !speakerNameText->GetText().empty());
}

void SubtitlesController::ResetTextPosition() {
    // Must precede UpdateTransform, which in gyro play replaces these positions with its own.
    SetTextPosition();
    followCamera->ResetPosition();
    UpdateTransform();
}

bool SubtitlesController::IsPlayer(std::string_view textID) const {
    return TextManager::Instance().GetTalkerID(textID) == GameDefine::PlayerTalkerTextID;
}

Routine SubtitlesController::FadeInText(std::string textID, float offsetZ) {
    // Raising isFadeIn makes the running fade-out break off at its next check. Starting without
    // waiting would let that routine hide the new line and switch off following when it ends.
    while (isFadeOut) {
        isFadeIn = true;
        co_await NextFrame();
    }

    followCamera->SetEnableFollow(true);
    followCamera->SetIsStick(isStick);
    followCamera->ResetPosition();
    SetDepth(offsetZ);
    canvasGroup->SetAlpha(0);

    const TextManager& texts = TextManager::Instance();
    // The order matters from here on. SetTextVisible checks whether the texts are empty, the name
    // is shifted from where SetTextPosition puts it, and UpdateTransform needs the resulting
    // speakerNameDrop.
    subtitlesText->SetText(texts.GetText(textID));
    const bool isNamed =
        ParameterManager::Instance().OptionParamter().IsBarrierFreeSubtitlesON() && !subtitlesText->GetText().empty();
    speakerNameText->SetText(isNamed ? texts.GetTalker(textID) : "");
    // A line that arrives during a pause is set up and faded in as usual, but its objects stay
    // inactive.
    SetTextVisible(!EngineLibrary::PauseManager::Instance()->IsPause());
    SetTextPosition();
    if (isNamed) SetSpeakerNamePositionByText();
    UpdateTransform();

    isFadeIn = true;
    // The fade advances per frame, not per second. A fadeRate of 0.25 would show 0.25, 0.5 and
    // 0.75 for a frame each, then 1. The rate must be above zero or the loop never ends.
    for (float alpha = fadeRate; alpha < 1; alpha += fadeRate) {
        canvasGroup->SetAlpha(alpha);
        co_await NextFrame();
    }
    canvasGroup->SetAlpha(1);
    isFadeIn = false;
}

Routine SubtitlesController::FadeOutText() {
    isFadeOut = true;
    while (true) {
        // Starts from the current alpha, so a line caught halfway through its fade-in does not
        // flash to full first.
        canvasGroup->SetAlpha(canvasGroup->Alpha() - fadeRate);
        if (canvasGroup->Alpha() <= 0 || isFadeIn) break;
        co_await NextFrame();
    }
    canvasGroup->SetAlpha(0);
    SetTextVisible(false);
    followCamera->SetEnableFollow(false);
    // Nothing suspends between the loop and this line, so a waiting fade-in resumes only after the
    // old text is hidden and following is off.
    isFadeOut = false;
}

void SubtitlesController::SetLayer(bool isFront) {
    // Outside VR the text is drawn in front whatever the caller asks. Only in VR can it take the
    // white material of its own font type.
    const bool isOverScene = isFront || !IsVRMode();
    const FontManager& fonts = FontManager::Instance();
    const AssetRef<Material> material =
        isOverScene ? fonts.GetMaterial(FontManager::FontType::Default, FontManager::MaterialType::FrontDefault)
                    : fonts.GetMaterial(fontAssetSelector->GetFontType(), FontManager::MaterialType::White);
    subtitlesText->SetFontMaterial(material);
    speakerNameText->SetFontMaterial(material);
    // The plates behind the texts must go with them.
    canvas->SetDrawInFront(isOverScene);
}

void SubtitlesController::SetParent(bool isStick) {
    const auto player = PlayerController::Instance();
    // A sticking line without a player canvas falls through to the scene's parent. With no scene
    // either, the parent stays as it was.
    if (isStick && player && player->UICanvasController())
        player->UICanvasController()->SetObject(GetGameObject());
    else if (const auto scene = PlayingSceneController::Instance())
        GetTransform()->SetParent(scene->GetTransform()->Parent(), false);
}

void SubtitlesController::SetDepth(float offsetZ) {
    if (!IsVRMode()) offsetZ = 0;
    float factor = 1;
    // Shrinks a line brought nearer in step with its distance, so it looks the same size. With a
    // default distance of 2, an offset of -0.5 gives 1.5 / 2 = 0.75, while -3 gives -0.5 and falls
    // back to SmallestScale. Positive offsets keep the full scale.
    if (offsetZ < 0) factor = (followCamera->DefaultZDistance() + offsetZ) / followCamera->DefaultZDistance();

    followCamera->SetZDistanceOffset(offsetZ);
    followCamera->ResetPosition();
    GetTransform()->SetLocalScale(defaultScale * (factor < 0 ? SmallestScale : factor));
}

void SubtitlesController::SetTextPosition() {
    const auto place = [this](Transform& text, Vector3 home) {
        // In VR the offset shifts only x and y, and the text keeps its current depth.
        text.SetLocalPosition(IsVRMode() ? Vector3(Vector2(home) + vrOffsetPosition, text.LocalPosition().z) : home);
    };
    place(*subtitlesText->GetTransform(), defaultTextPosition);
    place(*speakerNameText->GetTransform(), defaultSpeakerNamePosition);
}

void SubtitlesController::SetSpeakerNamePositionByText() {
    // Rows come from wrapping as well as from line breaks, so the line needs its width first.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(subtitlesText->GetGameObject()));
    // With a row offset of 10, a one-row line lowers the name by 20, three rows leave it in place,
    // and four raise it by 10. The drop is kept because UpdateTransform rebuilds the name's
    // position from the default.
    speakerNameDrop = currentSpeakerRowOffset * static_cast<float>(RowsBelowName - subtitlesText->LineCount());
    Transform& name = *speakerNameText->GetTransform();
    name.SetLocalPosition(name.LocalPosition() - UpAxis * speakerNameDrop);
}

void SubtitlesController::UpdateTransform() {
    using PlayModeType = ParameterManager::PlayModeType;
    const PlayModeType playMode = ParameterManager::Instance().GetPlayMode();
    // VR only clears the roll of the whole object. In gyro play the two texts are turned instead,
    // and other modes change nothing.
    if (playMode == PlayModeType::VR) SetLocalRoll(*GetTransform(), 0);
    if (playMode != PlayModeType::Gyro) return;

    const auto player = PlayerController::Instance();
    if (player && player->IsFromLeftVerticalScreen())
        VerticalScreenSettingsFromLeft();
    else if (player && player->IsFromRightVerticalScreen())
        VerticalScreenSettingsFromRight();
    else
        PlaceTexts(defaultTextScale, 0, defaultTextPosition, defaultSpeakerNamePosition - UpAxis * speakerNameDrop);
}

void SubtitlesController::VerticalScreenSettingsFromLeft() {
    // The opposite of the right-hand layout, with roll and positions negated, so one set of values
    // serves both. Neither applies speakerNameDrop.
    PlaceTexts(verticalScreenTextScale, -90, -verticalScreenTextPosition, -verticalScreenSpeakerNamePosition);
}

void SubtitlesController::VerticalScreenSettingsFromRight() {
    PlaceTexts(verticalScreenTextScale, 90, verticalScreenTextPosition, verticalScreenSpeakerNamePosition);
}

// Writes absolute local values, so repeated calls give the same result. Both texts share scale and
// roll, and each turns about its own origin, so their positions must already suit the turned
// screen.
void SubtitlesController::PlaceTexts(Vector3 scale, float roll, Vector3 textPosition, Vector3 namePosition) {
    const auto place = [&](Transform& text, Vector3 position) {
        text.SetLocalScale(scale);
        SetLocalRoll(text, roll);
        text.SetLocalPosition(position);
    };
    place(*subtitlesText->GetTransform(), textPosition);
    place(*speakerNameText->GetTransform(), namePosition);
}

}  // namespace Corvalen::Player
