#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Corvalen::ModelController {

/// A small balloon that takes its text and turns to the player each time it appears.
class MiniTalk : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Text> talkText;
    std::string textID;
};

}  // namespace Corvalen::ModelController
