#pragma once

#include "engine/input/input.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/project_define.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/core/text/text_manager.h"
#include "game/devices/input/input_manager.h"
#include "game/devices/xr/xr_manager.h"

/// What nearly every window and page asks of the managers. For the front end's source files only.
namespace Corvalen::Frontend {

using EngineLibrary::AudioManager;
using EngineLibrary::XR::XRManager;

inline Parameter::OptionParameter& Options() {
    return ParameterManager::Instance().OptionParamter();
}
inline Parameter::GameSceneParameter& RunValues() {
    return ParameterManager::Instance().GetGameSceneParameter();
}
inline std::string TextOf(std::string_view textID) {
    return Common::TextManager::Instance().GetText(textID);
}
inline std::string VersionText() {
    return "Ver." + BaseProjectDefine::GetVersion();
}

inline bool IsCardboard() {
    return XRManager::Instance().TargetDevice() == XRManager::TargetXRDevice::Cardboard;
}
inline bool IsOculus() {
    return XRManager::Instance().TargetDevice() == XRManager::TargetXRDevice::Oculus;
}

/// A touch or any controller button went down in this frame.
inline bool IsAnyPressDown() {
    const auto input = EngineLibrary::InputManager::Instance();
    return input->GetMouseLButtonDown() || input->IsAnyDown();
}
inline bool IsBackKeyDown() {
    return Engine::Input::GetKeyDown(Engine::KeyCode::Escape);
}

inline void PlayDecisionSound() {
    AudioManager::Instance()->PlaySE(BaseProjectDefine::UIDecisionSEPath);
}
inline void PlayCancelSound() {
    AudioManager::Instance()->PlaySE(BaseProjectDefine::UICancelSEPath);
}
inline void PlayCursorSound() {
    AudioManager::Instance()->PlaySE(BaseProjectDefine::UICursorSEPath);
}

/// The playing scene fades itself in, and reads the run's scene numbers when it loads.
inline void RequestPlayingScene() {
    Common::GameSceneManager::Instance()->ChangeScene(Common::GameSceneType::PLAYING);
}

/// Shows or hides a component's object, if there is one.
template <class T>
void SetShown(const Engine::Ref<T>& component, bool isShown) {
    if (component) component->GetGameObject()->SetActive(isShown);
}
template <class T>
bool IsShown(const Engine::Ref<T>& component) {
    return component && component->GetGameObject()->ActiveSelf();
}

/// Sets one axis of a component's local position.
template <class T>
void SetLocal(const Engine::Ref<T>& component, int axis, float value) {
    Engine::Vector3 position = component->GetTransform()->LocalPosition();
    position[axis] = value;
    component->GetTransform()->SetLocalPosition(position);
}
template <class T>
void MoveLocal(const Engine::Ref<T>& component, int axis, float distance) {
    SetLocal(component, axis, component->GetTransform()->LocalPosition()[axis] + distance);
}

}  // namespace Corvalen::Frontend
