/*
 * Counts down a random interval and plays a blink on the animator's face layer each time it runs
 * out. The field's director, if there is one, is consulted first in every update: while it plays,
 * blinking is switched off, and it resumes once the director has stopped with its time back at 0.
 */
#include "game/gaze/characters/auto_eye_blink.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/sequencer/playable_director.h"
#include "game/gaze/characters/base_model_controller.h"
#include "game/gaze/characters/state_behaviours.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void AutoEyeBlink::Describe(Fields& fields) {
    fields("animator", animator);
    fields("blinkRandomMinTime", blinkRandomMinTime);
    fields("blinkRandomMaxTime", blinkRandomMaxTime);
}

void AutoEyeBlink::Start() {
    reminingTime = Random::Range(blinkRandomMinTime, blinkRandomMaxTime);
    sceneTimelineDirector = Visit::FieldDirector();
    // Looked up once, so that an animator without the parameter is not asked for its value in each
    // update.
    hasParameterDontBlink = animator->HasParameter(DontBlinkStateBehaviour::DontBlinkParameterKey);
}

void AutoEyeBlink::Update() {
    if (sceneTimelineDirector) FollowDirector();
    if (!isEnableAutoEyeBlink) return;
    // The countdown stands still meanwhile, so the blink that was due comes after the time that
    // was left.
    if (hasParameterDontBlink && animator->GetBool(DontBlinkStateBehaviour::DontBlinkParameterKey)) return;

    reminingTime -= Time::DeltaTime();
    if (reminingTime > 0) return;
    reminingTime = Random::Range(blinkRandomMinTime, blinkRandomMaxTime);
    PlayOnFace("AutoEyeBlink");
}

void AutoEyeBlink::FollowDirector() {
    if (sceneTimelineDirector->IsPlaying()) {
        // The exchange lets the reset play only in the first update of a timeline; repeating it
        // would restart the state each frame.
        if (std::exchange(isEnableAutoEyeBlink, false)) PlayOnFace("AutoEyeBlinkReset");
    } else if (!isEnableAutoEyeBlink && sceneTimelineDirector->Time() <= 0) {
        // The flag is used up by one resume. It starts as true, so the first resume leaves the
        // eyes alone and later ones reset them unless it is set again.
        if (!std::exchange(isDontResetRestartAutoEyeBlink, false)) PlayOnFace("AutoEyeBlinkReset");
        isEnableAutoEyeBlink = true;
    }
}

void AutoEyeBlink::PlayOnFace(std::string_view stateName) {
    animator->Play(stateName, static_cast<int>(BaseModelController::LayerName::FaceLayer));
}

}  // namespace Corvalen::ModelController
