#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Cuts the graphics below it to its rectangle, for drawing and for the pointer.
class RectMask final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
