#pragma once

#include "engine/render/draw_source.h"

namespace Engine {

/// One part of a renderer as it stands in this frame.
struct SceneItem {
    DrawItem draw;
    Bounds bounds;
    int layer = 0;
    bool isSeen = true;
    bool castsShadow = false;
};

}  // namespace Engine
