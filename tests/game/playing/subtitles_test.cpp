/*
 * Checks when a subtitle can be read and where its panel stands. Showing a line adds a holder and
 * HideText releases one, so the panel keeps the newest text until the holders are gone and then
 * fades out over several frames. The tests read the result through Line, which gives an empty
 * string for a line that is hidden, or through the transforms of the panel and its texts.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/xr/head_tracker.h"
#include "game/core/text/text_manager.h"
#include "game/playing/subtitles_controller.h"
#include "tests/support/playing_test.h"

using namespace Engine;
using namespace Corvalen;

namespace {

class Subtitles : public PlayingTest {
protected:
    static Ref<Player::SubtitlesController> Panel() { return Player::SubtitlesController::Instance(); }
    /// An id without a text shows as itself.
    static void Show(const std::string& textID, float offsetZ = 0) { Panel()->ViewText(textID, true, true, offsetZ); }
    /// What can be read now.
    static std::string Line() {
        // The pause menu and the fade can each hide the line, so both the object and the group's
        // alpha are checked. A line still partly faded counts as readable.
        const bool isShown = Panel()->SubtitlesText()->GetGameObject()->ActiveInHierarchy() &&
                             Panel()->GetComponent<CanvasGroup>()->Alpha() > 0;
        return isShown ? Panel()->SubtitlesText()->GetText() : "";
    }
    static float Scale() { return Panel()->GetTransform()->LossyScale().x; }
};

TEST_F(Subtitles, TheNewestLineStaysUntilTheLastHolderLetsGo) {
    Enter();
    // A release without a holder must not count below zero. From here the holders go 0, 1 for
    // "one", 2 for "two", and back to 1, so "two" stays.
    Panel()->HideText();
    Show("one");
    Step(15);
    Show("two");
    EXPECT_EQ(Line(), "two");
    Panel()->HideText();
    Step(15);
    EXPECT_EQ(Line(), "two");

    Panel()->HideText();
    // Shown in the same frame as the last release, so the fade that was due must be called off and
    // the alpha end at 1.
    Show("three");
    Step(15);
    EXPECT_EQ(Line(), "three");
    EXPECT_EQ(Panel()->GetComponent<CanvasGroup>()->Alpha(), 1);
    Panel()->HideText();
    Step(5);
    EXPECT_EQ(Line(), "three");
    // The line is still there after 5 frames and gone after 11, so the fade out ends in between.
    Step(6);
    EXPECT_EQ(Line(), "");
}

TEST_F(Subtitles, ALineThatEndsBeforeItHasAppearedNeverComesBack) {
    Enter();
    // These counts all end the line early in its appearance, the first before a single frame has
    // passed.
    for (const int frames : {0, 1, 4}) {
        Show("before");
        Step(15);
        Panel()->HideText();
        Show("brief");
        Step(frames);
        Panel()->HideText();
        Step(20);
        // Closing the menu brings back a line that is still held, so it is a chance for an ended
        // one to return by mistake.
        OpenPauseMenu();
        ClosePauseMenu();
        EXPECT_EQ(Line(), "") << frames;
    }
}

TEST_F(Subtitles, ThePauseMenuHidesThem) {
    Enter();
    Show("one");
    Step(15);
    OpenPauseMenu();
    EXPECT_EQ(Line(), "");
    // The line is taken while the menu is open, but can be read only once it closes, and then
    // without a further frame.
    Show("two");
    Step(15);
    EXPECT_EQ(Line(), "");
    ClosePauseMenu();
    EXPECT_EQ(Line(), "two");
}

TEST_F(Subtitles, TheSpeakerIsNamedJustAboveTheLineWhenAskedFor) {
    // This mode places both texts afresh in every frame.
    Options().SetPlayMode(PlayMode::Gyro);
    Enter();
    const auto name = Panel()->SpeakerNameText();
    Show("SUB2_039_0010_1");
    EXPECT_EQ(name->GetText(), "");

    Options().SetIsBarrierFreeSubtitlesON(true);
    // The same line is shown again, because the option is looked at for the name after it has been
    // switched on.
    Show("SUB2_039_0010_1");
    EXPECT_EQ(name->GetText(), Common::TextManager::Instance().GetText("SUB0_name_mireth"));

    for (const char* text :
         {"One row", "Two\nrows", "A line so long that it has to wrap by itself, and not just once but twice"}) {
        Show(text);
        Step();
        const auto line = Panel()->SubtitlesText();
        // The line's position plus its height gives its upper edge. The name must follow that edge
        // for one row, for a written break and for wrapped text alike.
        const float top = line->GetTransform()->LocalPosition().y + line->GetComponent<RectTransform>()->Size().y;
        EXPECT_NEAR(name->GetTransform()->LocalPosition().y - top, 22, 6) << text;
    }
}

TEST_F(Subtitles, ALineComesNearerOnlyInTheViewerAndKeepsItsApparentSize) {
    for (const bool isViewer : {false, true}) {
        Restart();
        Options().SetPlayMode(isViewer ? PlayMode::VR : PlayMode::Gyro);
        Enter();
        const float fullScale = Scale();
        Show("near", -0.25f);
        const float distance =
            glm::distance(Panel()->GetTransform()->Position(), ThePlayer()->MainCameraRoot()->Position());
        EXPECT_NEAR(distance, isViewer ? 0.75f : 1, 1e-4f);
        // The scale shrinks in step with the distance: an offset of -0.25 gives 0.75 of both, so
        // the line looks as large as before.
        EXPECT_NEAR(Scale() / fullScale, distance, 1e-4f);
        Show("behind", -3);
        EXPECT_NEAR(Scale() / fullScale, isViewer ? 0.01f : 1, 1e-4f);
    }
}

TEST_F(Subtitles, TheyStayLevelOnAPhoneHeldUpright) {
    Enter();
    FindObjectOfType<HeadTransform>()->SetTarget(nullptr);
    Show("upright");
    // Level lies between the two upright turns, so both the tilt and the way back are tested on
    // either side.
    for (const float roll : {90.0f, 0.0f, 270.0f, 0.0f}) {
        ThePlayer()->MainCameraRoot()->SetLocalEulerAngles({0, 0, roll});
        Step(3);
        const Transform& line = *Panel()->SubtitlesText()->GetTransform();
        EXPECT_THAT(line.Up(), IsNear(UpAxis, 1e-3f)) << roll;
        EXPECT_LT(line.Position().y, 1.3f) << roll;
    }
}

}  // namespace
