#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Common {

/// Shows the scene number, the version and the run's free debug text.
class DebugParameterView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Text> sceneNoText;
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::Text> debugText;
    int prevSceneNo = 0;
};

/// Shows the frame rate and the quality level.
class DebugPerformanceView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The mean over about the last second. Paused frames do not count.
    float FPS() const { return fps; }

private:
    void Start() override;
    void Update() override;
    Engine::Routine ShowQualityCoroutine();

    float count = 0;
    int frame = 0;
    float nextTime = 0;
    float fps = 0;
    Engine::Ref<Engine::Text> fpsText;
    Engine::Ref<Engine::Text> qualityText;
};

}  // namespace Common
