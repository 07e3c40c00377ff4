/*
 * Turns animation clips into writes on scene objects. Bind resolves each channel once to an index
 * into `targets`, and the four poses run parallel to that table, so one index serves them all. A
 * step calls BeginPose, then Lay or a cross-fade for each clip, then WritePose, which is where the
 * scene changes. Bits for the driven elements travel with the numbers and decide what is written,
 * so that values which are no longer driven can go back to rest.
 */
#include "engine/animation/animated_values.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

constexpr unsigned AllElements = 0b1111;

// The quaternion's constructor takes w first, while the vectors here hold it last.
Quaternion ToRotation(Vector4 v) {
    return {v.w, v.x, v.y, v.z};
}
Vector4 ToNumbers(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

// Gives one bit for each element that the channel drives: element 2 gives 0b0100, width 3 gives
// 0b0111. A single number without an element counts for all four, and WritePose trims that to what
// the target has.
unsigned ElementsOf(const AnimationChannel& channel) {
    if (channel.element >= 0) return 1u << channel.element;
    return channel.width == 1 ? AllElements : (1u << channel.width) - 1;
}

Vector4 Merge(Vector4 base, Vector4 other, unsigned elements) {
    for (int i = 0; i < 4; ++i)
        if (elements >> i & 1) base[i] = other[i];
    return base;
}

// The sum or product covers all four elements, but Merge lets through only the channel's own, so a
// channel for y leaves x, z and w as they lie beneath.
Vector4 Combine(const AnimationChannel& channel, Vector4 beneath, Vector4 sample) {
    if (channel.mode == AnimationChannel::Mode::Add) sample += beneath;
    if (channel.mode == AnimationChannel::Mode::Multiply) sample *= beneath;
    return Merge(beneath, sample, ElementsOf(channel));
}

// Add turns the rotation beneath by the sampled angles, with 0 for those not animated. The other
// modes work on the Euler angles of the rotation beneath, so that replacing y alone keeps its x
// and z.
Quaternion CombineEuler(const AnimationChannel& channel, Quaternion beneath, Vector4 sample) {
    if (channel.mode == AnimationChannel::Mode::Add) return beneath * Euler(Merge({}, sample, ElementsOf(channel)));
    return Euler(Combine(channel, Vector4(EulerAngles(beneath), 0), sample));
}

// If the whole path "a/b" fails, "a" is looked up with FindDescendant and the search starts again
// from there with "b". Only that one "a" is tried; there is no going back to another.
Ref<Transform> FindObject(Transform& root, std::string_view path) {
    if (Ref<Transform> found = root.Find(path)) return found;
    const std::size_t slash = path.find('/');
    const Ref<Transform> first = root.FindDescendant(path.substr(0, slash));
    return first && slash != std::string_view::npos ? FindObject(*first, path.substr(slash + 1)) : first;
}

}  // namespace

void AnimatedValues::Bind(const AssetRef<AnimationClip>& clip) {
    if (!clip || boundClips.contains(clip.Get())) return;
    BoundClip bound{clip};
    for (const AnimationChannel& channel : clip->Channels()) {
        const bool isImported = channel.where.empty();
        std::optional<Target> target = FindTarget(channel);
        // A rotation target is 3 wide, so a quaternion counts as 3 despite its four numbers. A
        // single element needs a target that reaches it: z is element 2 and needs a width of 3.
        const int width = channel.isQuaternion ? 3 : std::max(channel.width, channel.element + 1);
        if (target && width <= target->width) {
            // Relies on Position, Rotation and Scale being the first values of Kind.
            target->isBone = isImported && target->kind <= Kind::Scale;
            bound.targets.push_back(AddTarget(*target));
            continue;
        }
        // Apply walks the channels and these indices together, so a channel without a target still
        // takes a place.
        bound.targets.push_back(-1);
        if (!isImported)
            LogError(fmt::format("{}: \"{}\" of \"{}\" below {} {}", channel.where, channel.property, channel.path,
                                 root->GetGameObject()->Path(), target ? "has fewer elements" : "does not exist"));
    }
    boundClips.emplace(clip.Get(), std::move(bound));
}

void AnimatedValues::AddBone(const Ref<Transform>& bone) {
    AddTarget({.kind = Kind::Rotation, .component = bone, .width = 3, .isBone = true});
}

std::optional<AnimatedValues::Target> AnimatedValues::FindTarget(const AnimationChannel& channel) const {
    const Ref<Transform> object = FindObject(*root, channel.path);
    if (!object) return std::nullopt;
    const std::string_view property = channel.property;
    if (property == "position") return Target{.kind = Kind::Position, .component = object, .width = 3};
    if (property == "rotation") return Target{.kind = Kind::Rotation, .component = object, .width = 3};
    if (property == "scale") return Target{.kind = Kind::Scale, .component = object, .width = 3};
    if (property == "active") return Target{.kind = Kind::Active, .component = object};

    // Components are tried in their order, so a property without a type name goes to the first one
    // that has it. `enabled` counts only with the type name before it.
    for (const auto& component : object->GetGameObject()->Components()) {
        const std::string prefix = component->TypeName() + ".";
        const bool isNamed = property.starts_with(prefix);
        const std::string_view member = isNamed ? property.substr(prefix.size()) : property;
        if (isNamed && member == "enabled") return Target{.kind = Kind::Enabled, .component = component.get()};
        if (std::optional<Target> target = FindTarget(*component, member)) return target;
    }
    return std::nullopt;
}

std::optional<AnimatedValues::Target> AnimatedValues::FindTarget(Component& component, std::string_view property) {
    const Fields fields = Fields::Of(component);
    const Fields::Field* field = fields.Find(property);
    if (field && field->As<bool>()) return Target{Kind::Bool, &component, field->address};
    if (field && field->As<int>()) return Target{Kind::Int, &component, field->address};
    const std::span<float> floats = field ? field->Floats() : component.FindAnimatedValue(property);
    if (floats.empty()) return std::nullopt;
    return Target{Kind::Floats, &component, floats.data(), std::min(static_cast<int>(floats.size()), 4)};
}

// Gives one value one target however many clips reach it, so that their channels meet in the same
// slot. The value is read only when the target is new; reading it again later could take an
// animated value for the resting one.
int AnimatedValues::AddTarget(const Target& target) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Target& known = targets[i];
        if (known.kind != target.kind || known.address != target.address || known.component != target.component)
            continue;
        known.isBone |= target.isBone;
        return static_cast<int>(i);
    }
    targets.push_back(target);
    rest.push_back({Read(target)});
    for (Pose* scratch : {&pose, &fromPose, &toPose}) scratch->push_back(rest.back());
    return static_cast<int>(targets.size()) - 1;
}

Vector4 AnimatedValues::Read(const Target& target) {
    const Component& component = *target.component;
    switch (target.kind) {
        case Kind::Position: return {component.GetTransform()->LocalPosition(), 0};
        case Kind::Rotation: return ToNumbers(component.GetTransform()->LocalRotation());
        case Kind::Scale: return {component.GetTransform()->LocalScale(), 0};
        case Kind::Active: return {component.GetGameObject()->ActiveSelf(), 0, 0, 0};
        case Kind::Enabled: return {component.Enabled(), 0, 0, 0};
        case Kind::Bool: return {*static_cast<bool*>(target.address), 0, 0, 0};
        case Kind::Int: return {*static_cast<int*>(target.address), 0, 0, 0};
        case Kind::Floats: break;
    }
    Vector4 numbers{};
    for (int i = 0; i < target.width; ++i) numbers[i] = static_cast<float*>(target.address)[i];
    return numbers;
}

void AnimatedValues::Write(const Target& target, Vector4 numbers) {
    Component& component = *target.component;
    // A blended switch flips halfway: 0.49 is off and 0.5 is on. An int rounds to the nearest
    // number instead.
    const bool isOn = numbers.x >= 0.5f;
    switch (target.kind) {
        case Kind::Position: return component.GetTransform()->SetLocalPosition(numbers);
        case Kind::Rotation: return component.GetTransform()->SetLocalRotation(ToRotation(numbers));
        case Kind::Scale: return component.GetTransform()->SetLocalScale(numbers);
        case Kind::Active: return component.GetGameObject()->SetActive(isOn);
        case Kind::Enabled: return component.SetEnabled(isOn);
        case Kind::Bool: *static_cast<bool*>(target.address) = isOn; break;
        case Kind::Int: *static_cast<int*>(target.address) = static_cast<int>(std::lround(numbers.x)); break;
        case Kind::Floats:
            for (int i = 0; i < target.width; ++i) static_cast<float*>(target.address)[i] = numbers[i];
            break;
    }
    // Only values written through their address get here; the setters above have already returned.
    component.OnFieldsChanged();
}

// The clip must have been bound, or `at` throws. Channels apply in order, each on what the earlier
// ones left in `onto`, which is what Add and Multiply build on.
void AnimatedValues::Apply(Moment moment, Pose& onto) const {
    if (!moment.clip) return;
    const std::vector<int>& indices = boundClips.at(moment.clip).targets;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0) continue;
        const AnimationChannel& channel = moment.clip->Channels()[i];
        const Vector4 sample = channel.Sample(moment.time);
        Value& value = onto[indices[i]];
        if (targets[indices[i]].kind == Kind::Rotation) {
            value.numbers =
                channel.isQuaternion ? sample : ToNumbers(CombineEuler(channel, ToRotation(value.numbers), sample));
            // Changing one Euler angle can change all four numbers of the quaternion, so the
            // rotation is driven as a whole.
            value.driven = AllElements;
        } else {
            value.numbers = Combine(channel, value.numbers, sample);
            value.driven |= ElementsOf(channel);
        }
    }
}

void AnimatedValues::Mix(Pose& onto, const Pose& other, float share) const {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Value& value = onto[i];
        const Vector4 goal = other[i].numbers;
        // Joined before the early exit below: a value that is equal in both poses may still be
        // driven by the other one alone.
        value.driven |= other[i].driven;
        if (value.numbers == goal) continue;
        value.numbers = targets[i].kind == Kind::Rotation
                            ? ToNumbers(Slerp(ToRotation(value.numbers), ToRotation(goal), share))
                            : LerpUnclamped(value.numbers, goal, share);
    }
}

void AnimatedValues::BeginPose() {
    pose = rest;
}

// Below full weight this builds the clip in `fromPose`, so it must not come between BeginCrossFade
// and LayCrossFade.
void AnimatedValues::Lay(Moment moment, float weight) {
    if (weight >= 1) return Apply(moment, pose);
    BeginCrossFade(moment);
    LayCrossFade(weight);
}

void AnimatedValues::BeginCrossFade(Moment from) {
    fromPose = pose;
    Apply(from, fromPose);
}

void AnimatedValues::CrossFadeTo(Moment to, float share) {
    toPose = pose;
    Apply(to, toPose);
    Mix(fromPose, toPose, share);
}

void AnimatedValues::LayCrossFade(float weight) {
    if (weight > 0) Mix(pose, fromPose, weight);
}

void AnimatedValues::WritePose(bool keepValues) {
    // By index: activating an object runs its callbacks, which may bind further clips.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Target& target = targets[i];
        // An element that was driven last time but not now is due once more, which writes its
        // resting value. After that its bit is gone, and other code may set the value undisturbed.
        const unsigned released = std::exchange(target.lastDriven, pose[i].driven);
        const unsigned due = target.isBone ? AllElements : pose[i].driven | (keepValues ? 0 : released);
        if (!due || !target.component) continue;
        const Vector4 now = Read(target);
        const unsigned existing = target.kind == Kind::Rotation ? AllElements : (1u << target.width) - 1;
        // Elements that are not due keep their live value, so code can move x while a clip drives
        // y.
        const Vector4 next = Merge(now, pose[i].numbers, due & existing);
        if (next != now) Write(target, next);
    }
}

void AnimatedValues::RestAt(Moment moment) {
    Apply(moment, rest);
    // `rest` must carry no driven bits, since every pose starts as its copy. Moving them to
    // `lastDriven` makes the next WritePose treat these values as released and write them, unless
    // it keeps values.
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i].lastDriven |= std::exchange(rest[i].driven, 0);
}

}  // namespace Engine
