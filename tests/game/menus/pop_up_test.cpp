/*
 * Opens pop-ups, answers them by touch, key or gaze, and checks what was reported and what
 * remains. Create hands GenericPopUp actions made by Report, which append their name to events and
 * destroy the pop-up; Open also waits until the opening has finished. Destruction takes time, so
 * tests wait for popUp to turn false before they go on to something that needs it gone. The
 * SmallParts tests at the end check small menu components that use the canvas or a spawned object
 * of their own.
 */
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/capture_texture_manager.h"
#include "game/devices/pointer/xr_base_pointer.h"
#include "game/devices/xr/xr_manager.h"
#include "game/menus/language_change_pop_up.h"
#include "game/menus/ui_game_mode_information.h"
#include "tests/game/menus/menu_test.h"

namespace {

using namespace Engine;
using namespace Corvalen;
using OutArea = GenericPopUp::OutAreaEventType;
using EngineLibrary::FontManager;
using EngineLibrary::XR::XRManager;

// Near a corner of the screen, clear of the card in the middle.
constexpr Vector2 Outside{40, 40};

class PopUp : public MenuTest {
protected:
    /// Its actions note their name and close it.
    void Create(OutArea outArea, bool hasCancel = true) {
        events.clear();
        // Passing nullptr as the second action makes a pop-up without a Cancel button.
        popUp = GenericPopUp::Create(canvas, outArea, Report("ok"), hasCancel ? Report("cancel") : nullptr);
    }
    void Open(OutArea outArea, bool hasCancel = true) {
        Create(outArea, hasCancel);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(StepUntil([&] { return popUp->IsOpenFinished(); }, 2));
        Step(2);
    }
    // The name is copied into the action, which runs long after this call. popUp is read when the
    // action runs: Create makes the actions first and assigns popUp afterwards, so reading it
    // earlier would give the previous pop-up.
    GenericPopUp::Action Report(std::string name) {
        return [this, name] {
            events += name;
            popUp->Destroy();
        };
    }
    void TouchOK() { Touch(popUp->OKButton()->GetGameObject()); }
    void TouchCancel() { Touch(popUp->CancelButton()->GetGameObject()); }

    // Turns false once the pop-up has been destroyed.
    Ref<GenericPopUp> popUp;
    // Names of the actions that ran, in order and without separators, so a second answer would
    // show as extra text.
    std::string events;
};

TEST_F(PopUp, EveryWayOfAnsweringReportsExactlyOneEventAndCloses) {
    struct Case {
        const char* name;
        OutArea outArea;
        bool hasCancel;
        std::vector<std::function<void()>> acts;
        const char* expected;
    };
    const auto decide = [&] { Press(Decision); };
    // Cancel is selected at first, so Left is needed to reach OK by key. Where there is a Cancel
    // button, the cancel and back keys report it even though outArea says OK; without one, the
    // back key follows outArea.
    const Case cases[] = {
        {"touch OK", OutArea::None, true, {[&] { TouchOK(); }}, "ok"},
        {"touch Cancel", OutArea::None, true, {[&] { TouchCancel(); }}, "cancel"},
        {"touch outside", OutArea::Cancel, true, {[&] { Touch(Outside); }}, "cancel"},
        {"keys", OutArea::None, true, {[&] { Press(PadButton::Left); }, decide}, "ok"},
        {"the cancel key", OutArea::OK, true, {[&] { Press(Cancel); }}, "cancel"},
        {"the back key", OutArea::OK, true, {[&] { PressBack(); }}, "cancel"},
        {"the back key without Cancel", OutArea::OK, false, {[&] { PressBack(); }}, "ok"},
        {"keys without Cancel", OutArea::None, false, {[&] { Press(PadButton::Right); }, decide}, "ok"},
    };
    // As under the pause menu.
    Time::SetTimeScale(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.outArea, c.hasCancel);
        for (const auto& act : c.acts) act();
        // Three more answers while the pop-up is closing: none of them may add to events.
        popUp->OKButton()->OnClick().Invoke();
        popUp->Cancel();
        popUp->PushOutArea();
        ASSERT_TRUE(StepUntil([&] { return !popUp; }, 2));
        EXPECT_EQ(events, c.expected);
    }
}

// Provides a ray of length 10 with zero radii and no reaction to what it meets, so that it adds
// nothing of its own to the selection.
class BarePointer : public EngineLibrary::XR::XRBasePointer {
    float MaxPointerDistance() const override { return 10; }
    void OnPointerEnter(const RaycastResult&, bool) override {}
    void OnPointerHover(const RaycastResult&, bool) override {}
    void OnPointerExit(const Ref<GameObject>&) override {}
    void OnPointerClickDown() override {}
    void OnPointerClickUp() override {}
    void GetPointerRadius(float& enterRadius, float& exitRadius) const override { enterRadius = exitRadius = 0; }
};

TEST_F(PopUp, InTheWorldLookingAtAButtonSelectsIt) {
    // The touch canvas makes way for one standing in the world. Storing that in canvas makes Open
    // place the pop-up there.
    Destroy(canvas->GetGameObject());
    Step();
    const auto head = Spawn(R"(
tag: MainCamera
components: {Camera: , EventSystem: , XRPointerInputModule: , XRPointerPhysicsRaycaster: })");
    head->AddComponent<BarePointer>();
    canvas =
        Spawn("{position: [0, 0, 2], scale: 0.002, components: {Canvas: {renderMode: WorldSpace}}}")->GetTransform();
    Open(OutArea::None);
    // The gaze ray meets only colliders.
    const auto ok = popUp->OKButton()->GetTransform();
    Spawn("components: {BoxCollider: {size: [260, 72, 1]}}", ok);
    Step(2);
    // Cancel is selected to begin with, so an "ok" at the end can only come from looking at the
    // button.
    ASSERT_EQ(popUp->CurrentButton(), popUp->UICancelButton());

    head->GetTransform()->LookAt(ok->Position());
    Step(3);
    Press(Decision);
    EXPECT_EQ(events, "ok");
}

TEST_F(PopUp, IgnoresTouchesWhileOpeningAndOnItsOwnCard) {
    // Create rather than Open, so that the first touch falls into the opening.
    Create(OutArea::Cancel);
    TouchOK();
    ASSERT_TRUE(StepUntil([&] { return popUp->IsOpenFinished(); }, 2));
    // The middle of the screen is on the card. Taken for a touch outside, it would report
    // "cancel".
    Touch(Screen::Size() / 2.0f);
    EXPECT_EQ(events, "");
    TouchOK();
    EXPECT_EQ(events, "ok");
}

TEST_F(PopUp, ShieldsWhatLiesBehindIt) {
    const auto behind = Spawn("{template: Prefabs/UI/Button, with: {anchor: BottomLeft}}", canvas);
    behind->GetComponent<Button>()->OnClick().AddListener(behind, [&] { events += "behind"; });
    // With neither a Cancel button nor an outside action, the back key has nothing to report.
    Open(OutArea::None, false);
    Touch(behind);
    PressBack();
    EXPECT_EQ(events, "");

    TouchOK();
    ASSERT_TRUE(StepUntil([&] { return !popUp; }, 2));
    // The same touch as before now reaches the button, which shows that the pop-up was what held
    // it off.
    Touch(behind);
    EXPECT_EQ(events, "okbehind");
}

TEST_F(PopUp, CentresItsButtons) {
    // 640 is half the screen width, so the result is the distance from the centre, negative to the
    // left.
    const auto offsetOf = [](const Ref<Button>& button) { return ScreenPositionOf(button->GetGameObject()).x - 640; };
    Open(OutArea::None);
    // The buttons are 260 wide, so beyond -130 the OK button lies wholly left of the centre.
    EXPECT_LT(offsetOf(popUp->OKButton()), -130);
    EXPECT_NEAR(offsetOf(popUp->OKButton()), -offsetOf(popUp->CancelButton()), 0.01f);

    // Three buttons 260 wide, 96 apart, sit one pitch of (780 + 192) / 3 from each other.
    const auto third = SpawnTemplate("Prefabs/UI/Button", popUp->OKButton()->GetTransform()->Parent());
    popUp->ButtonList().push_back(third->GetComponent<Common::UIButtonComponent>());
    // Lays the buttons out again in list order after the list has grown: OK at -324, Cancel at 0
    // and the third at 324.
    popUp->SetButton();
    const auto xOf = [](const Ref<Component>& button) { return button->GetTransform()->LocalPosition().x; };
    EXPECT_FLOAT_EQ(xOf(popUp->OKButton()), -324);
    EXPECT_FLOAT_EQ(xOf(popUp->CancelButton()), 0);
    EXPECT_FLOAT_EQ(xOf(third->GetComponent<Common::UIButtonComponent>()), 324);
    // popUp now refers to a new pop-up, whose single button belongs in the centre.
    Open(OutArea::None, false);
    EXPECT_NEAR(offsetOf(popUp->OKButton()), 0, 0.01f);
}

TEST_F(PopUp, IsNoneWithoutItsTemplate) {
    // With the templates removed, both Create calls return an empty reference instead of a pop-up.
    Assets::Remove(GenericPopUp::GenericPopUpPrefabPath);
    Assets::Remove(LanguageChangePopUp::LanguageChangePopUpPrefabPath);
    EXPECT_FALSE(GenericPopUp::Create(canvas, OutArea::None, [] {}));
    EXPECT_FALSE(LanguageChangePopUp::Create(canvas, OutArea::None, [] {}));
}

TEST_F(PopUp, TheLanguagePreviewEndsWithIt) {
    const auto preview = LanguageChangePopUp::Create(canvas, OutArea::None, [] {}, [] {});
    // The chosen language's font goes to the texts of this pop-up and is held by FontManager as a
    // temporary one.
    preview->SetFontAsset(ParameterManager::LanguageType::KoKr);
    for (const auto& text : preview->GetComponentsInChildren<Text>()) EXPECT_EQ(text->Font()->Name(), "Default_KoKr");
    EXPECT_TRUE(FontManager::Instance().HasTemporaryFont());

    // Closing is a routine spread over frames, so it has to be started and waited for. By its end
    // the temporary font has been given up and its asset unloaded.
    StartRoutine(preview->PopUpCloseAndUnload());
    ASSERT_TRUE(StepUntil([&] { return !preview; }, 2));
    EXPECT_FALSE(FontManager::Instance().HasTemporaryFont());
    EXPECT_FALSE(Assets::IsLoaded("Fonts/Default_KoKr"));
}

using SmallParts = MenuTest;

TEST_F(SmallParts, TheBannerComesAndGoesWhilePaused) {
    Time::SetTimeScale(0);
    RunValues().SetCurrentGameMode(Parameter::GameSceneParameter::GameMode::View);
    const auto banner = SpawnTemplate("Prefabs/UI/UIGameModeInformation", canvas);
    banner->GetComponent<UIGameModeInformation>()->View();
    EXPECT_EQ(banner->GetComponentInChildren<Text>()->GetText(), "View mode");
    // Each wait adds to the ones before: half visible at 0.25 seconds, full at 2.25 and half gone
    // at 2.75. After 0.4 more, the banner has destroyed itself.
    for (const auto& [seconds, alpha] : {std::pair{0.25f, 0.5f}, std::pair{2.0f, 1.0f}, std::pair{0.5f, 0.5f}}) {
        StepSeconds(seconds);
        EXPECT_NEAR(banner->GetComponent<CanvasGroup>()->Alpha(), alpha, 0.1f);
    }
    StepSeconds(0.4f);
    EXPECT_FALSE(banner);
}

TEST_F(SmallParts, TheHeadsetViewHasItsOwnPicturesButKeepsThePlayersPhotos) {
    const auto photo = MakeAsset<Texture2D>(4, 4);
    // The one photo has index 0. The first frame below shows it in both modes, while index 1 has
    // no photo and so leaves the second frame to the picture for the mode.
    EngineLibrary::CaptureTextureManager::Instance()->PushTexture(photo);
    for (const bool isHeadset : {false, true}) {
        // The change of mode is a routine and gets a second to finish before the pictures are
        // spawned.
        StartRoutine(XRManager::Instance().ChangeVRMode(isHeadset));
        StepSeconds(1);
        const auto pictures = Spawn(R"(
components: {Image: {sprite: Textures/UI/Card}, UIVRImageSelector: {vrSprite: Textures/UI/Crest}}
children:
  - components:
      RawImage: {texture: Textures/Icon/Cardboard/CloseButton}
      CaptureTextureComponent: {captureTextureIndex: 0}
      UIVRRawImageSelector: {vrTexture: Textures/Icon/Cardboard/SwitchButton}
  - components:
      RawImage: {texture: Textures/Icon/Cardboard/CloseButton}
      CaptureTextureComponent: {captureTextureIndex: 1}
      UIVRRawImageSelector: {vrTexture: Textures/Icon/Cardboard/SwitchButton})");
        Step();
        const auto frames = pictures->GetComponentsInChildren<RawImage>();
        EXPECT_EQ(pictures->GetComponent<Image>()->GetSprite()->Name(), isHeadset ? "Crest" : "Card");
        EXPECT_EQ(frames[0]->GetTexture().Get(), photo.Get());
        EXPECT_EQ(frames[1]->GetTexture()->Name(), isHeadset ? "SwitchButton" : "CloseButton");
    }
}

TEST_F(SmallParts, ALabelShowsTheCloseButtonExceptOnTheConsole) {
    // Spawns a new label on each call, because the icon depends on the device in use when the
    // label is made. The label's icon is the Image on the same object, whose Crest is either
    // replaced or kept.
    const auto icon = [] {
        const auto label = Spawn("components: {Image: {sprite: Textures/UI/Crest}, UILabelComponent: {icon: .}}");
        return label->GetComponent<Image>()->GetSprite()->Name();
    };
    EXPECT_EQ(icon(), "CloseButton");
    XRManager::Instance().ChangeInputAndCamera(XRManager::TargetXRDevice::PS4);
    EXPECT_EQ(icon(), "Crest");
}

TEST_F(SmallParts, TheSafeAreaFollowsTheScreen) {
    const auto area = Spawn("components: {SafeAreaUI: }", canvas);
    Step();
    EXPECT_THAT(area->GetComponent<RectTransform>()->Size(), IsNear(Vector2(1280, 720), 0.1f));
    host.safeArea = Rect{128, 0, 1152, 648};
    Step();
    // The area starts at x = 128 and is 1152 by 648, so its centre is at 128 + 576 = 704 and 648 /
    // 2 = 324. One frame is enough for it to follow.
    EXPECT_THAT(ScreenPositionOf(area), IsNear(Vector2(704, 324), 0.1f));
}

}  // namespace
