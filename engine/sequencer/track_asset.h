#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/node.h"
#include "engine/sequencer/playable.h"

namespace Engine {

/// The authored data of one clip, declared in `Describe`. Every run of the timeline shares it.
class ClipAsset : public Object {
public:
    /// The length of a clip whose author gives none; nothing for the sequencer's default.
    virtual std::optional<float> Duration() const { return std::nullopt; }
    /// Called for each run.
    virtual std::shared_ptr<PlayableBehaviour> CreateBehaviour() = 0;
};

/// A clip in its place, in seconds from the timeline's start.
struct TimelineClip {
    std::shared_ptr<ClipAsset> asset;
    float start = 0;
    float end = 0;
};

/// The clips of one kind that act on one object. Registering the class `FooTrack` makes the kind `Foo` known.
class TrackAsset : public Object {
public:
    /// A clip of this kind with its default values.
    virtual std::shared_ptr<ClipAsset> NewClip() const = 0;
    /// Called for each run, before the clips' behaviours are made. `binding` may be empty.
    virtual std::shared_ptr<PlayableBehaviour> CreateMixer(const Ref<GameObject>& binding) = 0;

    /// The name of the track's object as it was written; null for none.
    const Node& Binding() const { return bindingName; }
    /// In the order of their starts.
    const std::vector<TimelineClip>& Clips() const { return clips; }

private:
    friend class TimelineReader;

    Node bindingName;
    std::vector<TimelineClip> clips;
};

/// An entry of a timeline that stands for several clips. Registering the class `FooShorthand` makes `Foo` known.
class ClipShorthand : public Object {
public:
    /// Turns the entry's own keys (`bind` and whatever is not about placing) into entries of real kinds. The first
    /// takes the entry's place and name, and the others run during it. Throws ContentError.
    virtual std::vector<Node::Entry> Expand(const Node& keys) const = 0;
};

}  // namespace Engine
