#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Image;
class RectTransform;
}  // namespace Engine

namespace Common {
class UIButtonComponent;
}

namespace Corvalen {

/// The frame that marks a window's current button.
class GenericCursor : public Engine::Component {
public:
    static constexpr char prefabPath[] = "Prefabs/UI/GenericCursor";
    static constexpr char PointerLineStartAnimName[] = "PointerLineStart";

    /// A hidden cursor; nothing when the template is missing.
    static Engine::Ref<GenericCursor> Create(const Engine::Ref<Engine::Transform>& parent);

    void Describe(Engine::Fields& fields) override;

    void Begin();
    void End();
    /// Moves to the button, and shows only if that uses a cursor.
    void SetButton(const Engine::Ref<Common::UIButtonComponent>& button);
    /// The same for the button with that index in a window that takes input.
    void SetButton(int index);
    void SetCursorTransform(const Engine::Ref<Engine::RectTransform>& buttonTrans);
    void SetParent(const Engine::Ref<Engine::Transform>& trans);
    /// Goes back under the parent it was created with.
    void ResetParent();
    void Release();

private:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> baseTransform;
};

}  // namespace Corvalen
