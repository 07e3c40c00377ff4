#pragma once

#include "engine/assets/template.h"

namespace Corvalen::Player {

/// The canvas that hangs in the player's view. What is put on it keeps its local pose.
class PlayerUICanvasController : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> CreateObject(const Engine::AssetRef<Engine::Template>& source) {
        return Engine::Instantiate(source, GetTransform());
    }
    void SetObject(const Engine::Ref<Engine::GameObject>& targetObject) {
        targetObject->GetTransform()->SetParent(GetTransform(), false);
    }
};

}  // namespace Corvalen::Player
