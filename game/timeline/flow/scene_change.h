#pragma once

#include "engine/base/color.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct SceneChangeParameter {
    int nextSceneNo = 0;
    bool isFadeout = true;
    float fadeoutTime = 0.75f;
    float waitTime = 0.5f;
    bool isFadein = true;
    float fadeinTime = 0.75f;
    Engine::Color color = Engine::Color::Black;
    bool fromTrackingScene = false;  ///< Go to where the visit begins, fading in if that field needs it.

    void Describe(Engine::Fields& fields);
};

/// Changes the field.
class SceneChangeBehaviour final : public ParameterBehaviour<SceneChangeParameter> {
private:
    void Act(Engine::Playable& playable) override;
};

class SceneChangeClip final : public ParameterClip<SceneChangeBehaviour> {
public:
    std::optional<float> Duration() const override;
};

class SceneChangeTrack final : public ActionTrack<SceneChangeClip, SceneChangeBehaviour> {};

}  // namespace Corvalen::TimelineAction
