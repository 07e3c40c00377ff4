#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/node.h"
#include "engine/scene/game_object.h"

namespace Engine {

class CloneMap;
class ReadContext;

/// Something that happens, with the calls that content has wired to it and the listeners that code has added.
/// Authored as one call or a list of them: `Window.OnPushStart()`, `SetGazedAt(true)` (docs/templates.md, "Events").
class Event {
public:
    /// The listener is dropped once `owner` is destroyed.
    void AddListener(Ref<Object> owner, std::function<void()> listener);
    /// Removes the wired calls too.
    void RemoveAllListeners();

    /// The wired calls in order, then the listeners. What one throws becomes an error line, and the rest still run.
    void Invoke() const;

    bool IsEmpty() const { return calls.empty() && listeners.empty(); }
    /// The wired calls as "Operation(argument)", for tools.
    std::vector<std::string> WiredCalls() const;

    void Read(const Node& node, ReadContext& context);
    void CopyFrom(const Event& original, const CloneMap& clones);

private:
    struct Call {
        Ref<Object> target;
        Ref<GameObject> origin;
        std::string operation;
        Node argument;
    };
    struct Listener {
        Ref<Object> owner;
        std::function<void()> function;
    };

    std::vector<Call> calls;
    std::vector<Listener> listeners;
};

/// Makes a call written as in an event, seen from `origin`; for animation events. Throws ContentError.
void InvokeCall(const Ref<GameObject>& origin, const Node& call);

}  // namespace Engine
