/*
 * Asks the playing scene controller to change the field, with the clip's fades, wait and colour.
 * The target is the clip's own number or the start scene of the visit, and in the second case
 * GameDefine decides on the fade-in too.
 */
#include "game/timeline/flow/scene_change.h"

#include "game/core/fade/fade_manager.h"
#include "game/core/game_define.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/project_define.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void SceneChangeParameter::Describe(Fields& fields) {
    fields("nextSceneNo", nextSceneNo);
    fields("isFadeout", isFadeout);
    fields("fadeoutTime", fadeoutTime);
    fields("waitTime", waitTime);
    fields("isFadein", isFadein);
    fields("fadeinTime", fadeinTime);
    fields("color", color);
    fields("fromTrackingScene", fromTrackingScene);
}

void SceneChangeBehaviour::Act(Playable&) {
    int sceneNo = parameter->nextSceneNo;
    bool isFadein = parameter->isFadein;
    if (parameter->fromTrackingScene) {
        sceneNo = ParameterManager::Instance().GetGameSceneParameter().StartSceneNo();
        isFadein = GameDefine::IsSceneChangeFadeInNeeded(sceneNo);
    }
    const auto scene = PlayingSceneController::Instance();
    // The default number 0 therefore changes nothing, unless fromTrackingScene supplies another.
    if (!scene || sceneNo <= 0) return;
    // A fade that is switched off is passed as -1 instead of its time.
    scene->ChangeSceneField(sceneNo, parameter->isFadeout ? parameter->fadeoutTime : -1, parameter->waitTime,
                            isFadein ? parameter->fadeinTime : -1,
                            Common::FadeManager::FixWhiteColor(parameter->color, BaseProjectDefine::WhiteColor));
}

std::optional<float> SceneChangeClip::Duration() const {
    // All three times count, whatever the fade flags say: the defaults give 0.75 + 0.5 + 0.75 = 2
    // seconds. A sum of zero still yields a clip with some length.
    const float sum = parameter->fadeoutTime + parameter->waitTime + parameter->fadeinTime;
    return sum > 0 ? sum : 1.0f / 30;
}

}  // namespace Corvalen::TimelineAction
