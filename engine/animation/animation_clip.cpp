/*
 * Builds a clip's channels and events and samples the channels. Hand-written curves go through
 * ReadChannel and AddKey, which check key by key; a model's arrays go through AddImported, which
 * checks them as a whole. Both end in AddChannel, which stretches the clip to the last key. Each
 * stored channel therefore has at least one key and a value for every time, which Sample relies
 * on.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

/// Takes the mode sign and the element letter off the end of a property as it is written.
void ReadProperty(std::string_view text, AnimationChannel& channel) {
    // The sign stands last and has to come off before the element letter can be seen:
    // "rotation.y+" becomes Add, element 1 and "rotation".
    if (text.ends_with('+') || text.ends_with('*')) {
        channel.mode = text.back() == '+' ? AnimationChannel::Mode::Add : AnimationChannel::Mode::Multiply;
        text.remove_suffix(1);
    }
    if (text.size() > 2 && text[text.size() - 2] == '.') {
        if (const auto letter = std::string_view("xyzwrgba").find(text.back()); letter != std::string_view::npos) {
            // The letters are two sets of four, so the remainder maps both onto the same elements:
            // g is found at 5 and means element 1, as y does.
            channel.element = static_cast<int>(letter % 4);
            text.remove_suffix(2);
        }
    }
    channel.property = text;
}

bool IsSwitch(const Node& value) {
    return value.IsScalar() && (value.AsString() == "true" || value.AsString() == "false");
}

void AddKey(AnimationChannel& channel, float time, Ease ease, const Node& value) {
    Vector4 numbers{};
    int width = 1;
    if (IsSwitch(value)) {
        numbers = Vector4(value.AsBool() ? 1.0f : 0.0f);
        // A switch has nothing between off and on, so this overrides even an ease written with the
        // key.
        ease = Ease::Step;
    } else if (value.IsList()) {
        width = static_cast<int>(value.Items().size());
        if (width < 2 || width > 4) value.Fail("expected two to four numbers");
        for (int i = 0; i < width; ++i) numbers[i] = value.Items()[i].AsFloat();
    } else if (value.AsString().starts_with('#')) {
        const Color color = value.AsColor();
        numbers = {color.r, color.g, color.b, color.a};
        width = 4;
    } else {
        // One number fills all four elements, so it is there whichever element the channel drives.
        numbers = Vector4(value.AsFloat());
    }
    if (width > 1 && channel.element >= 0) value.Fail("expected one number for one element");
    // Single numbers may stand among wider keys: 0 followed by [1, 2, 3] is accepted and makes the
    // channel 3 wide, as the 0 already fills every element.
    if (width > 1 && channel.width > 1 && width != channel.width) value.Fail("the keys differ in size");
    if (time < 0 || (!channel.times.empty() && time <= channel.times.back())) value.Fail("key times must rise from 0");
    channel.width = std::max(channel.width, width);
    channel.times.push_back(time);
    channel.values.push_back(numbers);
    channel.eases.push_back(ease);
}

// Puts a piece of the key's text into a node, so that the node's own conversions can read it.
Node KeyPart(const Node::Entry& key, std::size_t from, std::size_t count = std::string::npos) {
    return key.value.Derive(Node::Scalar(key.key.substr(from, count)));
}

AnimationChannel ReadChannel(const std::string& path, const Node::Entry& property, Ease defaultEase) {
    AnimationChannel channel{.path = path == "." ? "" : path, .where = property.value.Where()};
    ReadProperty(property.key, channel);
    // A plain value in place of a map is a constant, held as one key at time 0.
    if (!property.value.IsMap()) {
        AddKey(channel, 0, defaultEase, property.value);
        return channel;
    }
    for (const Node::Entry& key : property.value.Entries()) {
        // In "0.5 Step" the text after the last space is the ease and the text before the first is
        // the time. Without a space the whole key is the time, and the clip's ease applies.
        const std::size_t space = key.key.rfind(' ');
        const Ease ease = space == std::string::npos ? defaultEase : KeyPart(key, space + 1).AsEnum<Ease>();
        AddKey(channel, KeyPart(key, 0, key.key.find(' ')).AsFloat(), ease, key.value);
    }
    if (channel.times.empty()) property.value.Fail("a curve needs a key");
    return channel;
}

AnimationChannel VectorChannel(std::string path, std::string property, std::vector<float> times,
                               const std::vector<Vector3>& values) {
    AnimationChannel channel{
        .path = std::move(path), .property = std::move(property), .width = 3, .times = std::move(times)};
    for (const Vector3& value : values) channel.values.emplace_back(value, 0);
    return channel;
}

}  // namespace

Vector4 AnimationChannel::Sample(float time) const {
    // Finds the first key after `time`. With keys at 1 and 3, time 1.5 lies a quarter of the way
    // to the second. The division is never by zero, even if imported keys share a time, because
    // times[next] is later than `time` and times[next - 1] is not.
    const std::size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();
    const float t = (time - times[next - 1]) / (times[next] - times[next - 1]);
    const Vector4 value = LerpUnclamped(values[next - 1], values[next], eases.empty() ? t : ApplyEase(eases[next], t));
    // A straight line between two unit quaternions cuts inside the sphere, so the result is too
    // short to be a rotation until it is normalized.
    return isQuaternion ? glm::normalize(value) : value;
}

void AnimationClip::AddPosition(std::string path, std::vector<float> times, const std::vector<Vector3>& values,
                                bool isStepped) {
    AddImported(VectorChannel(std::move(path), "position", std::move(times), values), isStepped);
}

void AnimationClip::AddScale(std::string path, std::vector<float> times, const std::vector<Vector3>& values,
                             bool isStepped) {
    AddImported(VectorChannel(std::move(path), "scale", std::move(times), values), isStepped);
}

void AnimationClip::AddRotation(std::string path, std::vector<float> times, const std::vector<Quaternion>& values,
                                bool isStepped) {
    AnimationChannel channel{
        .path = std::move(path), .property = "rotation", .width = 4, .isQuaternion = true, .times = std::move(times)};
    for (const Quaternion& rotation : values) {
        const Vector4 value(rotation.x, rotation.y, rotation.z, rotation.w);
        // Of the two signs that mean one rotation, the one nearer the last key goes the short way round.
        const bool isFar = !channel.values.empty() && glm::dot(channel.values.back(), value) < 0;
        channel.values.push_back(isFar ? -value : value);
    }
    AddImported(std::move(channel), isStepped);
}

void AnimationClip::AddFloat(std::string path, std::string property, std::vector<float> times,
                             const std::vector<float>& values, bool isStepped) {
    AnimationChannel channel{.path = std::move(path), .property = std::move(property), .times = std::move(times)};
    for (const float value : values) channel.values.emplace_back(value);
    AddImported(std::move(channel), isStepped);
}

void AnimationClip::AddImported(AnimationChannel channel, bool isStepped) {
    // Unlike hand-written keys, imported ones may share a time; they only have to be in order.
    if (channel.times.empty() || channel.times.size() != channel.values.size() ||
        !std::ranges::is_sorted(channel.times))
        throw std::invalid_argument("the keys of \"" + channel.path + "\" " + channel.property + " are malformed");
    // Without eases Sample joins the keys by straight lines, so only stepped channels need them.
    if (isStepped) channel.eases.assign(channel.times.size(), Ease::Step);
    AddChannel(std::move(channel));
}

void AnimationClip::AddChannel(AnimationChannel channel) {
    length = std::max(length, channel.times.back());
    channels.push_back(std::move(channel));
}

void AnimationClip::Description::Describe(Fields& fields) {
    fields("curves", curves);
    fields("events", events);
    fields("ease", ease);
}

void AnimationClip::Add(const Description& description) {
    for (const Node::Entry& object : description.curves.Entries())
        for (const Node::Entry& property : object.value.Entries())
            AddChannel(ReadChannel(object.key, property, description.ease));
    for (const Node::Entry& event : description.events.Entries()) {
        const float time = KeyPart(event, 0).AsFloat();
        // Each call in a list becomes an event of its own at the same time.
        for (const Node& call : event.value.IsList() ? event.value.Items() : std::vector{event.value})
            events.push_back({time, call});
        length = std::max(length, time);
    }
    // Stable, so that calls at the same time stay in the order in which they were written.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
}

void AnimationClip::Describe(Fields& fields) {
    authored.Describe(fields);
    fields("length", length);
    fields("loop", loop);
}

void AnimationClip::OnFieldsChanged() {
    // Add stretches `length`, so the authored one is saved first and wins if it is above 0: keys
    // up to 2 s with a length of 1.5 give 1.5. Emptying `authored` keeps a second call from adding
    // the same curves again.
    const float authoredLength = length;
    Add(std::exchange(authored, {}));
    if (authoredLength > 0) length = authoredLength;
}

}  // namespace Engine
