/*
 * Turns authored text into calls on objects, and runs them together with the listeners that code
 * has added. Read checks a call and stores its target, origin, operation name and argument, not a
 * bound function. Invoke looks the operation up and binds it anew each time, which lets CopyFrom
 * redirect a copied call just by mapping its target and origin.
 */
#include "engine/assets/event.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

// Adds the switches that content may use on any game object or component, whether or not its own
// Describe offers them.
Fields DeclarationOf(Object& target) {
    Fields fields = Fields::Of(target);
    if (auto* object = dynamic_cast<GameObject*>(&target))
        fields.Operation("SetActive", object, &GameObject::SetActive);
    if (auto* component = dynamic_cast<Component*>(&target))
        fields.Operation("SetEnabled", component, &Component::SetEnabled);
    return fields;
}

}  // namespace

void Event::AddListener(Ref<Object> owner, std::function<void()> listener) {
    // Listeners of destroyed owners are cleared out here, as Invoke only skips them.
    std::erase_if(listeners, [](const Listener& other) { return !other.owner; });
    listeners.push_back({std::move(owner), std::move(listener)});
}

void Event::RemoveAllListeners() {
    calls.clear();
    listeners.clear();
}

void Event::Invoke() const {
    // A call may change the event.
    const Event snapshot = *this;
    for (const Call& call : snapshot.calls) {
        // Asked just before the call, since an earlier one may have destroyed the target.
        if (!call.target) continue;
        Guarded(call.operation, [&] {
            ReadContext context{call.origin};
            // The declaration is a temporary that lasts until the end of this statement, so
            // finding, binding and calling stay in one expression.
            DeclarationOf(*call.target).FindOperation(call.operation)->bind(call.argument, context)();
        });
    }
    for (const Listener& listener : snapshot.listeners)
        if (listener.owner) Guarded("event listener", listener.function);
}

std::vector<std::string> Event::WiredCalls() const {
    std::vector<std::string> texts;
    for (const Call& call : calls) texts.push_back(fmt::format("{}({})", call.operation, call.argument.AsString()));
    return texts;
}

void Event::Read(const Node& node, ReadContext& context) {
    // The items of a list are added one by one behind the calls already there.
    if (!node.IsScalar()) {
        for (const Node& item : node.Items()) Read(item, context);
        return;
    }

    const std::string& text = node.AsString();
    const std::size_t open = text.find('(');
    if (open == std::string::npos || !text.ends_with(')'))
        node.Fail(fmt::format("expected a call such as Object.Operation(argument), found \"{}\"", text));
    // Searching backwards from the bracket ignores dots in the argument. "Window.Fade(0.5)" gives
    // "Window", "Fade" and "0.5", while "Fade(0.5)" has no reference and uses ".".
    const std::size_t dot = text.rfind('.', open);
    const bool hasReference = dot != std::string::npos;
    const std::string reference = hasReference ? text.substr(0, dot) : ".";
    const std::string operation = hasReference ? text.substr(dot + 1, open - dot - 1) : text.substr(0, open);
    const std::string written = text.substr(open + 1, text.size() - open - 2);
    const Node argument = node.Derive(written.empty() ? Node() : Node::Scalar(written));

    for (const Ref<Object>& candidate : context.FindCandidates(reference, node)) {
        const Fields fields = DeclarationOf(*candidate);
        if (const auto* wirable = fields.FindOperation(operation)) {
            // Bound but not called, so that a bad argument fails while the content is read. The
            // first candidate that declares the operation is taken.
            wirable->bind(argument, context);
            calls.push_back({candidate, context.origin, operation, argument});
            return;
        }
    }
    node.Fail(fmt::format("expected an operation {} on \"{}\"", operation, reference));
}

void Event::CopyFrom(const Event& original, const CloneMap& clones) {
    // Listeners are not copied; they stay with the original.
    calls = original.calls;
    for (Call& call : calls) {
        call.target = clones.Map(call.target);
        call.origin = clones.Map(call.origin);
    }
}

void InvokeCall(const Ref<GameObject>& origin, const Node& call) {
    Event event;
    ReadContext context{origin};
    event.Read(call, context);
    event.Invoke();
}

}  // namespace Engine
