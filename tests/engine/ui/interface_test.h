#pragma once

#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

namespace Engine {

/// A scaled overlay canvas that takes the pointer, in a scene with an event system.
class InterfaceTest : public EngineTest {
protected:
    void Prepare() override {
        EngineTest::Prepare();
        MountContent();
        Spawn("components: {EventSystem: }");
        canvas = Spawn("components: {Canvas: , CanvasScaler: , GraphicRaycaster: }")->GetComponent<Canvas>();
    }

    Ref<GameObject> Show(std::string_view yaml) { return Spawn(yaml, canvas->GetTransform()); }

    /// Inactive objects are found too.
    template <class T>
    static Ref<T> Get(std::string_view name) {
        for (const auto& object : AllGameObjects()) {
            if (object->Name() == name) return object->GetComponent<T>();
        }
        return {};
    }

    /// The object's left, bottom, right and top on the screen.
    static Vector4 OnScreen(std::string_view name) {
        const Ref<RectTransform> rect = Get<RectTransform>(name);
        return {rect->LocalToScreenPoint(rect->GetRect().Min()).value(),
                rect->LocalToScreenPoint(rect->GetRect().Max()).value()};
    }

    static auto Covers(float left, float bottom, float right, float top) {
        return IsNear(Vector4(left, bottom, right, top), 0.1f);
    }

    Ref<Canvas> canvas;
};

}  // namespace Engine
