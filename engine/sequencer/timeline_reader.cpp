/*
 * Reads the authored clips in two passes. The first splits each item into placing keys and the
 * kind's own keys, expands shorthands, and files every clip under a track shared by kind and
 * binding. The second turns placing into seconds by following references from clip to clip, which
 * may point down the list as well as up. Starts and ends are worked out on demand, kept, and
 * guarded against circles.
 */
#include "engine/sequencer/timeline_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/base/run_wide.h"
#include "engine/sequencer/timeline.h"

namespace Engine {
namespace {

constexpr std::array PlacingKeys{"name", "at", "after", "with", "during", "delay", "length", "until", "extra"};

void AllowOneOf(const Node& placing, std::initializer_list<std::string_view> keys) {
    // `during` appears in both groups the caller checks because it sets both start and end: `at`
    // with `length` passes, `during` with `length` does not.
    if (std::ranges::count_if(keys, [&](std::string_view key) { return placing.Find(key); }) > 1)
        placing.Fail(fmt::format("a clip takes only one of {}", fmt::join(keys, ", ")));
}

float SecondsOf(const Node& placing, std::string_view key) {
    const Node* value = placing.Find(key);
    return value ? value->AsFloat() : 0;
}

bool IsName(const Node& node) {
    // Tells the name of a clip from a number, as `length` takes either. The cast is needed because
    // `isalpha` is undefined for negative values.
    return std::isalpha(static_cast<unsigned char>(node.AsString()[0]));
}

bool LastsToTheEnd(const Node& placing) {
    const Node* until = placing.Find("until");
    return until && until->AsString() == "end";
}

template <class T>
std::shared_ptr<T> Create(const std::string& typeName) {
    // Null when the created object is not a T, which callers take to mean that no such kind
    // exists.
    return std::dynamic_pointer_cast<T>(RunWide<TypeRegistry>().Create(typeName));
}

}  // namespace

TimelineReader::TimelineReader(const Node& clipList) {
    for (const Node& item : clipList.Items()) {
        if (item.Entries().size() != 1) item.Fail("expected one kind with its keys, such as \"Wait: {length: 1}\"");
        const auto& [kind, value] = item.Entries().front();
        Node keys = item.Derive(Node::Map());
        Node placing = keys;
        for (const Node::Entry& entry : value.Entries())
            (std::ranges::find(PlacingKeys, entry.key) == PlacingKeys.end() ? keys : placing)
                .Set(entry.key, entry.value);
        AddEntry(kind, std::move(keys), placing);
    }
    // Resolved only once all entries are in, since a name may refer to a later one. The entries no
    // longer grow here, so references into them hold during the recursion.
    for (int i = 0; i < std::ssize(entries); ++i)
        entries[i].track->clips.push_back({entries[i].asset, StartOf(i), EndOf(i)});
    // Clips with equal starts stay in authored order.
    for (const auto& track : tracks) std::ranges::stable_sort(track->clips, {}, &TimelineClip::start);
}

void TimelineReader::AddEntry(const std::string& kind, Node keys, const Node& placing) {
    AllowOneOf(placing, {"at", "after", "with", "during"});
    AllowOneOf(placing, {"length", "until", "during"});
    // The name and the main line refer to the first clip added below, even when a shorthand adds
    // several.
    const int index = static_cast<int>(entries.size());
    if (const Node* name = placing.Find("name")) {
        const std::string& text = name->AsString();
        // `previous` and `end` have meanings of their own in placing and cannot be names.
        if (!IsName(*name) || text == "previous" || text == "end" || !names.emplace(text, index).second)
            name->Fail(fmt::format("the name \"{}\" is taken or does not start with a letter", text));
    }

    if (const auto shorthand = Create<ClipShorthand>(kind + "Shorthand")) {
        const std::vector<Node::Entry> parts = shorthand->Expand(keys);
        // The expansion must hold at least one part.
        AddClip(parts.front().key, parts.front().value, placing);
        Node beside = placing.Derive(Node::Map());
        beside.Set("during", Node::Scalar("previous"));
        for (const Node::Entry& part : std::span(parts).subspan(1)) {
            AddClip(part.key, part.value, beside);
            // `AddClip` has set the main line's last entry here; the parts must run during the
            // shorthand's first clip instead.
            entries.back().previous = index;
        }
    } else {
        AddClip(kind, keys, placing);
    }
    // Entries placed beside another do not move the main line. With A, then B `with: A`, then a
    // plain C, C follows the end of A however long B is.
    if (!placing.Find("with") && !placing.Find("during")) lastOfMainLine = index;
}

void TimelineReader::AddClip(const std::string& kind, const Node& keys, const Node& placing) {
    TrackAsset* track = FindTrack(kind, keys);
    const std::shared_ptr<ClipAsset> asset = track->NewClip();
    ReadContext context;
    // `bind` belongs to the track and is no field of the clip.
    Fields::Of(*asset).Read(keys, context, {"bind"});
    asset->OnFieldsChanged();
    entries.push_back({.placing = placing, .previous = lastOfMainLine, .track = track, .asset = asset});
}

TrackAsset* TimelineReader::FindTrack(const std::string& kind, const Node& keys) {
    const auto track = Create<TrackAsset>(kind + "Track");
    if (!track) keys.Fail(fmt::format("unknown kind of clip \"{}\"", kind));
    if (const Node* binding = keys.Find("bind")) track->bindingName = *binding;
    // The new track is dropped when one of the same type and binding exists.
    for (const auto& known : tracks)
        if (known->TypeName() == track->TypeName() && known->bindingName.AsString() == track->bindingName.AsString())
            return known.get();
    // The pointer outlives growth of the vector, which moves only the shared pointers.
    return tracks.emplace_back(track).get();
}

int TimelineReader::Find(const Entry& from, const Node& name) const {
    // With no main line above, `previous` falls through to the names, never matches there, and
    // fails as an unknown clip.
    if (name.AsString() == "previous" && from.previous >= 0) return from.previous;
    const auto found = names.find(name.AsString());
    if (found == names.end()) name.Fail(fmt::format("there is no clip \"{}\"", name.AsString()));
    return found->second;
}

float TimelineReader::StartOf(int index) {
    Entry& entry = entries[index];
    const Node& placing = entry.placing;
    if (entry.start) return *entry.start;
    // Set on entry and never cleared: a second visit before the start is known means a circle,
    // such as A after B and B after A.
    if (std::exchange(entry.isFindingStart, true)) placing.Fail("this clip's start depends on itself");

    float anchor = 0;
    if (const Node* at = placing.Find("at"))
        anchor = at->AsFloat();
    else if (const Node* after = placing.Find("after"))
        anchor = EndOf(Find(entry, *after));
    else if (const Node* with = placing.Find("with"))
        anchor = StartOf(Find(entry, *with));
    else if (const Node* during = placing.Find("during"))
        anchor = StartOf(Find(entry, *during));
    else if (entry.previous >= 0)
        anchor = EndOf(entry.previous);

    // A negative delay overlaps: after a clip that ends at 4, a delay of -1 starts at 3.
    entry.start = anchor + SecondsOf(placing, "delay");
    // Written as a negation so that NaN fails too.
    if (!(*entry.start >= 0)) placing.Fail("this clip starts before the timeline");
    return *entry.start;
}

float TimelineReader::EndOf(int index) {
    Entry& entry = entries[index];
    const Node& placing = entry.placing;
    if (entry.end) return *entry.end;
    // Separate from the flag for starts, because finding an end asks for the same clip's start.
    if (std::exchange(entry.isFindingEnd, true)) placing.Fail("this clip's end depends on itself");

    const float start = StartOf(index);
    float end = start + entry.asset->Duration().value_or(Timeline::DefaultClipLength);
    // Checked before `until` is looked up as a name, since no clip can be called `end`.
    if (LastsToTheEnd(placing)) {
        end = EndOfTimeline();
    } else if (const Node* until = placing.Find("until")) {
        end = EndOf(Find(entry, *until));
    } else if (const Node* during = placing.Find("during")) {
        // A delay moves the start but not this end: during a clip from 2 to 6, a delay of 1 gives
        // 3 to 6.
        end = EndOf(Find(entry, *during));
    } else if (const Node* length = placing.Find("length")) {
        const auto lengthOf = [&](int other) { return EndOf(other) - StartOf(other); };
        end = start + (IsName(*length) ? lengthOf(Find(entry, *length)) : length->AsFloat());
    }

    entry.end = end + SecondsOf(placing, "extra");
    if (!(*entry.end >= start)) placing.Fail("this clip ends before it starts");
    return *entry.end;
}

float TimelineReader::EndOfTimeline() {
    float end = 0;
    for (int i = 0; i < std::ssize(entries); ++i)
        if (!LastsToTheEnd(entries[i].placing)) end = std::max(end, EndOf(i));
    return end;
}

}  // namespace Engine
