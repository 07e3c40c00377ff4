#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Image;
}

namespace Common {

/// A hint whose icon is the device's way back: the viewer's close button everywhere but on the console.
class UILabelComponent : public Engine::Component {
public:
    static constexpr char IconClosePath[] = "Textures/Icon/Cardboard/CloseButton";

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    Engine::Ref<Engine::Image> icon;
};

}  // namespace Common
