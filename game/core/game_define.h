#pragma once

#include <string>

namespace Corvalen {

/// The scene numbers and the rules tied to them, and the voices and texts that code asks for by name.
struct GameDefine {
    enum class SceneType {
        None = 0,
        Tracking = 1,
        Opening = 100,
        OpeningChat = 10,
        Noon = 210,
        Noon2 = 220,
        Noon3 = 230,
        Evening = 310,
        Cooking = 400,
        Night = 410,
        Ending = 500,
        Ending2 = 501,
        EndingChat = 502,
        EndingCredit = 503,
    };

    /// A subtitle with this talker is the player's own line.
    static constexpr char PlayerTalkerTextID[] = "SUB0_name_mireth";
    static constexpr char VoiceSubtitlesConfirmTextID[] = "UI2_0113";
    static constexpr char TitleCallVoiceID[] = "VO_0_Mireth_sys_Title";
    static constexpr char SubTitleCallVoiceID[] = "VO_2_Mireth_sys_SubTitle";
    static constexpr float SubTitleCallWaitTime = 0.2f;  ///< Seconds between the two calls.
    static constexpr char ClearedTitleCallVoiceID[] = "VO_0_Tesmon_sys_Title";
    static constexpr char ClearedSubTitleCallVoiceID[] = "VO_2_Tesmon_sys_SubTitle";

    static constexpr int GetSceneNo(SceneType sceneType) { return static_cast<int>(sceneType); }
    /// False for the fields that fade themselves in.
    static bool IsSceneChangeFadeInNeeded(int sceneNo);
    /// True for the last morning, whose music is in step with its sequences.
    static bool IsStopBGMOnPause(int sceneNo);
    static std::string GetGameStartTextID() { return "UI0_0201"; }

    // Each of these is empty for an index that has no entry.
    static std::string GetVoiceVolumeSettingID(int index);
    static std::string GetPickUpVoiceName(int typeNo);
    static std::string GetPickupVoiceTextID(int typeNo);
    static std::string GetCapturedVoiceName(int typeNo);
    static std::string GetCapturedVoiceTextID(int typeNo);
    static std::string GetCameraTutorialVoiceName(int typeNo);
    static std::string GetCameraTutorialVoiceTextID(int typeNo);
};

}  // namespace Corvalen
