#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class BaseRaycaster;
class Camera;
class EventSystem;

/// One thing under the pointer. An empty result has no object.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;
    int index = 0;  ///< Its place in the list when it was added.
    int depth = 0;  ///< Higher is drawn later.
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition{};
    Vector3 worldNormal{};
    Vector2 screenPosition{};
    int displayIndex = 0;

    bool IsValid() const { return gameObject && module; }
};

class BaseEventData {
public:
    explicit BaseEventData(Ref<EventSystem> eventSystem = {}) : eventSystem(std::move(eventSystem)) {}
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;
    virtual ~BaseEventData() = default;

    const Ref<EventSystem>& GetEventSystem() const { return eventSystem; }
    bool Used() const { return used; }
    void Use() { used = true; }
    void Reset() { used = false; }

private:
    Ref<EventSystem> eventSystem;
    bool used = false;
};

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    MoveDirection moveDir = MoveDirection::None;
};

/// The state of one pointer. Positions are pixels from the lower left of the screen.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    /// The camera of the ray caster that made the current result.
    Ref<Camera> EnterEventCamera() const;

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position{};
    /// When set, world canvases are cast with this ray and not through `position`; for a pointer in the world.
    std::optional<Ray> worldRay;
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
};

}  // namespace Engine
