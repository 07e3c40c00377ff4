/*
 * Checks the title as a device with an XR loader gets it: entering the scene sets a window type
 * but opens nothing, and the windows come from Create2DTitle, which the tests start themselves.
 * From there they go through the options, the back key and a camera change into the field, up to
 * the request for play.
 */
#include "engine/render/render_settings.h"
#include "game/frontend/title_field_controller.h"
#include "game/frontend/title_window.h"
#include "game/menus/generic_cursor.h"
#include "tests/game/frontend/title_test.h"

using namespace Engine;
using namespace Corvalen;

namespace {

/// No title is built for this device unless a test asks for one.
class HeadsetTitle : public TitleTest {
protected:
    HeadsetTitle() { host.xrLoaderName = "Oculus Loader"; }
};

TEST_F(HeadsetTitle, SceneIsEnteredWithoutWindows) {
    // EnterTitleScene and not OpenTitle, which would go on to wait for a window that does not open
    // here, and throw.
    EnterTitleScene(WindowType::Top);
    EXPECT_FALSE(FindObjectOfType<TitleWindow>());
    EXPECT_EQ(Controller()->CurrentWindowType(), WindowType::Top);
}

TEST_F(HeadsetTitle, OptionsLeaveOutWhatOnlyAPhoneHasAndGiveTheCursorBack) {
    EnterTitleScene(WindowType::Option);
    StartRoutine(Controller()->Create2DTitle({}));
    AwaitWindow(WindowType::Option);
    EXPECT_FALSE(Find("Card/PlayMode"));
    EXPECT_FALSE(Find("Card/ImageQuality"));
    // The three buttons that are left stand evenly about the middle, 212 units apart.
    for (const auto& [button, x] : {std::pair{"Sound", -212}, {"Language", 0}, {"Subtitles", 212}}) {
        EXPECT_NEAR(Find(std::string("Card/") + button)->GetTransform()->LocalPosition().x, x, 0.01f);
    }
    EXPECT_EQ(Listening()->CurrentButton()->RightButton()->Name(), "Language");

    GoBack();
    EXPECT_TRUE(Controller()->Cursor()->GetGameObject()->ActiveInHierarchy());
}

TEST_F(HeadsetTitle, CameraChangeRebuildsTheCurrentWindowInTheField) {
    EnterTitleScene(WindowType::Top);
    StartRoutine(Controller()->Create2DTitle({}));
    AwaitWindow(WindowType::Top);

    std::vector<bool> reports;
    StartRoutine(Controller()->ChangeCamera([&](bool result) { reports.push_back(result); }));
    // In 3D the title screen gives way to the menu, which speaks the call.
    AwaitWindow(WindowType::Menu);
    // One change calls back twice, first with false and then with true.
    EXPECT_THAT(reports, testing::ElementsAre(false, true));
    EXPECT_THAT(PlayingVoice(), testing::HasSubstr("Mireth"));
    EXPECT_FALSE(Find("FlatTitle"));
    EXPECT_TRUE(Find("WorldTitle"));
    EXPECT_EQ(RenderSettings::Skybox()->Name(), "Skybox_Title");
    EXPECT_THAT(Controller()->PlayerRoot()->Position(),
                IsNear(FindObjectOfType<TitleFieldController>()->PlayerRoot()->Position(), 1e-4f));
    EXPECT_FALSE(Controller()->CanChangeCameraMode());

    // Without this data Start has no chat to run before play is requested.
    Assets::Remove(ProjectDefine::OpningPhoneMessageDataPath);
    Options().SetPlayMode(PlayMode::VR);
    host.SetPadButton(PadButton::South, true);
    AwaitPlayRequest();
    // The same play mode started from the flat title leaves 1 here, not 100.
    EXPECT_EQ(RunValues().CurrentSceneNo(), 100);
}

}  // namespace
