/*
 * Turns the application's events into the input state that game code asks for. Once a frame, Step
 * clears what belongs to the last frame, applies events in order until one has to wait, and then
 * moves the smoothed axes. An event waits when applying it would hide something from the game,
 * such as a press and a release within one frame. The static Input methods read this shared state,
 * and touches are derived from the left mouse button.
 */
#include "engine/input/input.h"

#include <bitset>

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/input/input_bindings.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

// The buttons of one device. `changed` covers the current frame only, and with one change a frame
// at most, `held` tells whether it was a press or a release.
struct Buttons {
    std::bitset<16> held, changed;

    bool IsDown(auto code) const { return held[static_cast<int>(code)]; }
    bool WentDown(auto code) const { return IsDown(code) && changed[static_cast<int>(code)]; }
    bool WentUp(auto code) const { return !IsDown(code) && changed[static_cast<int>(code)]; }

    /// False when the button has already changed in this frame.
    bool Apply(const HostEvent& event) {
        // An event that repeats the present state changes nothing and is let through, even after a
        // change in this frame.
        if (held[event.code] == event.down) return true;
        // For a tap sent at once, the press is applied now and the release waits: the game sees
        // WentDown in this frame and WentUp in the next.
        if (changed[event.code]) return false;
        held[event.code] = event.down;
        changed[event.code] = true;
        return true;
    }
};

class InputState {
public:
    InputState() {
        Application::AddStep(Phase::Input, [this] { Step(); });
    }

    /// The named input's value, or 0.
    float Raw(std::string_view name) {
        // Loaded on first use and tried again on later calls while there is none; until then each
        // name reads 0.
        if (!bindings) bindings = Assets::Load<InputBindings>("Data/InputBindings");
        if (!bindings) return 0;
        const auto found = bindings->inputs.find(name);
        if (found == bindings->inputs.end()) return 0;
        const auto& [axis, positive, negative] = found->second;
        const auto pressed = [&](std::optional<PadButton> button) {
            return button && pad.IsDown(*button) ? 1.0f : 0.0f;
        };
        // The parts are added without a limit: an axis at 0.5 with the positive button held gives
        // 1.5, and both buttons together cancel out.
        return (axis ? padAxes.at(static_cast<int>(*axis)) : 0) + pressed(positive) - pressed(negative);
    }

    float Smoothed(std::string_view name) {
        auto found = smoothed.find(name);
        // The first request starts at the raw value, with no ramp from 0. From then on the entry
        // exists and Step moves it every frame.
        if (found == smoothed.end()) found = smoothed.emplace(name, Raw(name)).first;
        return found->second;
    }

    Buttons keys, mouse, pad;
    std::array<float, 6> padAxes{};
    std::array<Vector2, 2> drags{};
    Vector2 mousePosition{};
    Vector2 scroll{};
    bool isMultiTouchEnabled = true;

private:
    // At 60 frames a second this is 0.5 a frame, so an axis goes from 0 to 1 in two frames.
    static constexpr float AxisSpeed = 30;  ///< Full deflections a second.

    void Step() {
        // This must come before the events are applied: it is what lets an event held back in the
        // last frame through now.
        keys.changed = mouse.changed = pad.changed = {};
        drags = {};
        scroll = {};

        const auto events = Application::Events();
        // New events queue up behind those still waiting, which keeps the order in which they
        // happened.
        waiting.insert(waiting.end(), events.begin(), events.end());
        // The search does the work: Apply changes the state for each event up to the first that
        // refuses. Those behind it wait too, even if they concern another device, so that nothing
        // overtakes.
        const auto firstHeldBack =
            std::ranges::find_if_not(waiting, [&](const HostEvent& event) { return Apply(event); });
        waiting.erase(waiting.begin(), firstHeldBack);

        // The smoothing follows the events, so it aims at this frame's values. Unscaled time keeps
        // it going when the time scale is 0.
        for (auto& [name, value] : smoothed)
            value = MoveTowards(value, Raw(name), AxisSpeed * Time::UnscaledDeltaTime());
    }

    /// False for an event that must wait for the next frame, with all behind it.
    bool Apply(const HostEvent& event) {
        switch (event.type) {
            case HostEvent::Type::Key: return keys.Apply(event);
            case HostEvent::Type::PadButton: return pad.Apply(event);
            case HostEvent::Type::MouseButton:
                // A touch's last movement is reported before its end, as a frame cannot tell both.
                if (event.code == static_cast<int>(MouseButton::Left) && drags[event.code] != Vector2{}) return false;
                return mouse.Apply(event);
            case HostEvent::Type::MouseMove: return Move(event.value);
            case HostEvent::Type::Wheel: scroll += event.value; return true;
            case HostEvent::Type::PadAxis: padAxes.at(event.code) = event.value.x; return true;
            case HostEvent::Type::Quit:
            case HostEvent::Type::Focus: return true;
        }
        return true;
    }

    bool Move(Vector2 position) {
        // A touch begins and ends where it happened, however far the mouse goes on within the frame.
        if (position != mousePosition && mouse.changed[static_cast<int>(MouseButton::Left)]) return false;
        // Only movement with the button already held counts as a drag, added up over all the moves
        // of a frame. The old position is needed here, so it is replaced afterwards.
        for (std::size_t button = 0; button < drags.size(); ++button)
            if (mouse.held[button]) drags[button] += position - mousePosition;
        mousePosition = position;
        return true;
    }

    std::vector<HostEvent> waiting;
    AssetRef<InputBindings> bindings;
    std::map<std::string, float, std::less<>> smoothed;
};

InputState& State() {
    return RunWide<InputState>();
}

}  // namespace

void Input::Start() {
    // The call is for its effect: constructing the state is what registers the input step.
    State();
}

bool Input::GetKey(KeyCode key) {
    return State().keys.IsDown(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return State().keys.WentDown(key);
}

bool Input::GetMouseButton(MouseButton button) {
    return State().mouse.IsDown(button);
}
bool Input::GetMouseButtonDown(MouseButton button) {
    return State().mouse.WentDown(button);
}
bool Input::GetMouseButtonUp(MouseButton button) {
    return State().mouse.WentUp(button);
}
Vector2 Input::MousePosition() {
    return State().mousePosition;
}
Vector2 Input::MouseDrag(MouseButton button) {
    return State().drags.at(static_cast<int>(button));
}
Vector2 Input::MouseScrollDelta() {
    return State().scroll;
}

// The touch still counts in the frame of its release, when the button is no longer held; otherwise
// nobody could see it end.
int Input::TouchCount() {
    return GetMouseButton(MouseButton::Left) || GetMouseButtonUp(MouseButton::Left) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw std::out_of_range("there is no such touch");
    const Vector2 delta = MouseDrag(MouseButton::Left);
    // The later checks win: a press is Began and a release is Ended, whatever the movement. Both
    // cannot hold at once, as a button changes only once a frame.
    TouchPhase phase = delta == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    if (GetMouseButtonDown(MouseButton::Left)) phase = TouchPhase::Began;
    if (GetMouseButtonUp(MouseButton::Left)) phase = TouchPhase::Ended;
    return {phase, MousePosition(), delta};
}

bool Input::MultiTouchEnabled() {
    return State().isMultiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    State().isMultiTouchEnabled = enabled;
}

bool Input::GetPadButton(PadButton button) {
    return State().pad.IsDown(button);
}
float Input::GetPadAxis(PadAxis axis) {
    return State().padAxes.at(static_cast<int>(axis));
}

bool Input::GetButton(std::string_view name) {
    // A bound axis counts as pressed beyond half its way: 0.6 is down, 0.5 is not, and a negative
    // value never is.
    return State().Raw(name) > 0.5f;
}
float Input::GetAxisRaw(std::string_view name) {
    return State().Raw(name);
}
float Input::GetAxis(std::string_view name) {
    return State().Smoothed(name);
}

}  // namespace Engine
