#pragma once

#include "engine/scene/component.h"

namespace Corvalen {

class TitleWindowBase;

/// Moves the title window on its object on: when that says it has ended, after a time, or at a press anywhere.
class FullScreenTouchWindow : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetChangeTime(float time) { changeTime = time; }

private:
    void Awake() override;
    void Update() override;

    bool canFullScreenTouch = true;
    bool isAutoChangeWindow = false;
    float autoChangeTime = 0;
    float changeTime = 0;  ///< Seconds left.
    Engine::Ref<TitleWindowBase> window;
};

}  // namespace Corvalen
