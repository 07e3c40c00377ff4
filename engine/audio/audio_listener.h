#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The ears. The one enabled last is used; without any, sound is heard from the origin.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
