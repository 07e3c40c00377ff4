/*
 * Answers questions about a scene from its number and looks up voice and text identifiers by
 * index. The lookups share Pick, which gives an empty string for an index outside its list.
 */
#include "game/core/game_define.h"

#include <initializer_list>
#include <iterator>

namespace Corvalen {
namespace {

// The signed size lets a negative index fail the test without wrapping. With three entries, 0 to 2
// give a string and -1 or 3 give an empty one.
std::string Pick(int index, std::initializer_list<const char*> entries) {
    return index >= 0 && index < std::ssize(entries) ? std::data(entries)[index] : "";
}

}  // namespace

bool GameDefine::IsSceneChangeFadeInNeeded(int sceneNo) {
    switch (static_cast<SceneType>(sceneNo)) {
        case SceneType::OpeningChat:
        case SceneType::Opening:
        case SceneType::Ending:
        case SceneType::Ending2: return false;
        // Numbers outside the enum also land here and get a fade-in.
        default: return true;
    }
}

bool GameDefine::IsStopBGMOnPause(int sceneNo) {
    // Tests the range 500 to 503 inclusive, so it depends on how the enum is numbered.
    return sceneNo >= GetSceneNo(SceneType::Ending) && sceneNo <= GetSceneNo(SceneType::EndingCredit);
}

std::string GameDefine::GetVoiceVolumeSettingID(int index) {
    return Pick(index, {"VO_2_Mireth_sys_VoiceSetting_01", "VO_1_Paluma_sys_VoiceSetting_01"});
}

std::string GameDefine::GetPickUpVoiceName(int typeNo) {
    return Pick(typeNo, {"VO_02_039_0010_01", "VO_02_040_0010_01", "VO_02_041_0010_01"});
}

// Entries pair by position with GetPickUpVoiceName: index 1 gives 040 in both, so the two lists
// must keep the same order.
std::string GameDefine::GetPickupVoiceTextID(int typeNo) {
    return Pick(typeNo, {"SUB2_039_0010_1", "SUB2_040_0010_1", "SUB2_041_0010_1"});
}

std::string GameDefine::GetCapturedVoiceName(int typeNo) {
    return Pick(typeNo, {"VO_02_042_0010_01", "VO_02_043_0010_01", "VO_02_044_0010_01"});
}

std::string GameDefine::GetCapturedVoiceTextID(int typeNo) {
    return Pick(typeNo, {"SUB2_042_0010_1", "SUB2_043_0010_1", "SUB2_044_0010_1"});
}

std::string GameDefine::GetCameraTutorialVoiceName(int typeNo) {
    return Pick(typeNo, {"VO_2_Tutorial_Camera_01"});
}

std::string GameDefine::GetCameraTutorialVoiceTextID(int typeNo) {
    return Pick(typeNo, {"SUB2_Tutorial_Camera_0010_1"});
}

}  // namespace Corvalen
