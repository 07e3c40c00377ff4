#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/core/title_window_type.h"

namespace Corvalen::Parameter {

/// The visit values that code reads or writes. All other keys are named by content.
struct GameSceneParameterDefine {
    static constexpr char CameraStartVoice[] = "camera_start_voice";
    static constexpr char CameraTakeVoice[] = "camera_take_voice";
    static constexpr char IsPlayTutorial[] = "IsPlayTutorial";
    static constexpr char IsFinishedInteractiveTutorial[] = "IsFinished_Interactive_Tutorial";
    static constexpr char IsFinishedCameraTutorial[] = "IsFinished_Camera_Tutorial";
    static constexpr char LakeGoToCount[] = "Lake_GoToCount";
    static constexpr char IsGameClear[] = "IsGameClear";
};

/// The values of the current run. They are never saved.
class GameSceneParameter {
public:
    /// In `View`, looking carries out nothing.
    enum class GameMode { Normal = 0, View = 1 };

    /// The field being shown or to be loaded: a `GameDefine::SceneType` number.
    int CurrentSceneNo() const { return currentSceneNo; }
    void SetCurrentSceneNo(int value) { currentSceneNo = value; }
    /// Where the visit begins.
    int StartSceneNo() const { return startSceneNo; }
    void SetStartSceneNo(int value) { startSceneNo = value; }
    TitleWindowType StartTitleType() const { return startTitleType; }
    void SetStartTitleType(TitleWindowType value) { startTitleType = value; }
    bool IsPlayTitleLogoAnim() const { return isPlayTitleLogoAnim; }
    void SetIsPlayTitleLogoAnim(bool value) { isPlayTitleLogoAnim = value; }
    /// Whether the birthday greeting may still be shown in this run.
    bool IsPlayBirthdayEvent() const { return isPlayBirthdayEvent; }
    void SetIsPlayBirthdayEvent(bool value) { isPlayBirthdayEvent = value; }
    GameMode CurrentGameMode() const { return currentGameMode; }
    void SetCurrentGameMode(GameMode value) { currentGameMode = value; }
    const std::string& DebugText() const { return debugText; }
    void SetDebugText(std::string value) { debugText = std::move(value); }

    /// A visit value; 0 for a key never written.
    int GetUserActionValue(std::string_view key) const;
    /// Stores a visit value. When that sets a progress flag or touches a counter (see `GameFlag`), the game is saved
    /// and the achievements are evaluated inside the call.
    void SetUserActionValue(std::string_view key, int value);
    void AddUserActionValue(std::string_view key, int addValue);
    void ClearUserActionValue() { userActionProgress.clear(); }

private:
    int currentSceneNo = 0;
    int startSceneNo = 0;
    TitleWindowType startTitleType = TitleWindowType::Precautions;
    bool isPlayTitleLogoAnim = true;
    bool isPlayBirthdayEvent = true;
    GameMode currentGameMode = GameMode::Normal;
    std::string debugText;
    std::map<std::string, int, std::less<>> userActionProgress;
};

}  // namespace Corvalen::Parameter
