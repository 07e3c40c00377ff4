/*
 * Starts the game in VR mode with the opening chat's data removed, and checks that Start still
 * leads to the guidance window, with the music stopped and both voice channels at their former
 * levels.
 */
#include "game/core/audio/audio_manager.h"
#include "game/core/project_define.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/frontend/windows/title_menu.h"
#include "game/frontend/windows/title_vr_guidance.h"
#include "tests/support/game_test.h"

namespace {

using namespace Engine;
using namespace Corvalen;
using EngineLibrary::AudioManager;
using OpeningChat = GameTest;

TEST_F(OpeningChat, WithoutItsDataStartGoesOnAndTheVoicesComeBack) {
    Assets::Remove(ProjectDefine::OpningPhoneMessageDataPath);
    Options().SetPlayMode(OptionTypes::PlayModeType::VR);
    RunValues().SetStartTitleType(TitleWindowType::Menu);
    Common::GameSceneManager::Instance()->ChangeScene(Common::GameSceneType::TITLE);
    StepSeconds(2);
    const auto audio = AudioManager::Instance();
    // The music has to be playing first, or the check that it has stopped would prove nothing.
    audio->PlayBGM("bgm_title", 0, 1, 1, true, 0);
    StepSeconds(0.5f);
    const auto voiceLevels = [&] {
        return std::pair(audio->SourceManager()->GetMixerVolume(AudioManager::AudioType::Voice),
                         audio->SourceManager()->GetMixerVolume(AudioManager::AudioType::PlayerVoice));
    };
    // Read before Start, so the comparison holds whatever the mixer's resting levels are.
    const auto before = voiceLevels();

    FindObjectOfType<TitleMenu>()->PushStartButton();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindObjectOfType<TitleVRGuidance>()); }, 5));
    EXPECT_FALSE(audio->IsPlayingBGM());
    EXPECT_EQ(voiceLevels(), before);
}

}  // namespace
